#include "game/data/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Nearly every number in the tables is a few plain digits, perhaps with a point. Up to 15 digits the
// digits make an exact double and so does the power of ten, and one division of the two rounds exactly
// as reading the text does; anything else (an exponent, more digits, no digit) is left to the reader.
bool PlainDecimal(std::string_view t, double& value) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (char c : t) {
        if (IsDigit(c)) {
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            decimals += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    value = static_cast<double>(mantissa) / kPow10[decimals];
    return true;
}

}  // namespace

services::Result<int> InvariantNumber::ParseInt(std::string_view text) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || !IsDigit(t.front())) {
        return services::Status::Failure(Quoted(text) + " is not a whole number");
    }
    // Up to nine digits cannot leave 32 bits.
    if (t.size() <= 9) {
        int small = 0;
        bool plain = true;
        for (char c : t) {
            if (!IsDigit(c)) {
                plain = false;
                break;
            }
            small = small * 10 + (c - '0');
        }
        if (plain) return negative ? -small : small;
    }
    // Parse the magnitude as 64 bits so that -2147483648 is accepted and larger values are reported as such.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        return services::Status::Failure(Quoted(text) + " does not fit a 32-bit whole number");
    }
    if (error != std::errc() || end != t.data() + t.size()) {
        return services::Status::Failure(Quoted(text) + " is not a whole number");
    }
    long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return services::Status::Failure(Quoted(text) + " does not fit a 32-bit whole number");
    }
    return static_cast<int>(value);
}

services::Result<float> InvariantNumber::ParseReal(std::string_view text) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Drop the group separators of the integral part ("12,345.5"); each must follow a digit. Without any,
    // the text is parsed where it stands.
    std::string grouped;
    std::string_view digits = t;
    if (t.find(',') != std::string_view::npos) {
        grouped.reserve(t.size());
        size_t i = 0;
        for (; i < t.size() && t[i] != '.' && t[i] != 'e' && t[i] != 'E'; ++i) {
            if (t[i] == ',') {
                if (grouped.empty()) return services::Status::Failure(Quoted(text) + " is not a number");
                continue;
            }
            grouped.push_back(t[i]);
        }
        grouped.append(t.substr(i));
        digits = grouped;
    }
    bool hasDigit = false;
    for (char c : digits) {
        if (c == 'e' || c == 'E') break;
        if (IsDigit(c)) hasDigit = true;
    }
    if (!hasDigit) return services::Status::Failure(Quoted(text) + " is not a number");
    double value = 0;
    if (!PlainDecimal(digits, value)) {
        auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            return services::Status::Failure(Quoted(text) + " is out of range");
        }
        if (error != std::errc() || end != digits.data() + digits.size()) {
            return services::Status::Failure(Quoted(text) + " is not a number");
        }
    }
    if (negative) value = -value;
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return services::Status::Failure(Quoted(text) + " is out of range");
    }
    return static_cast<float>(value);
}
