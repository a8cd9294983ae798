/*
 * Turns numbers into display text and fills placeholder patterns with them. FormatList scans a
 * pattern once, splits each placeholder into index and format, and lets Formatted choose between
 * padding, thousands grouping and plain text. Two roundings live side by side: the display formats
 * round halves away from zero, while the public half-to-even functions share NearestEven. Nothing
 * here keeps state between calls.
 */
#include "services/NumberFormat.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace services {
namespace {

// Digits of |value|, as unsigned so that the most negative value has one too.
std::string Magnitude(int64_t value) {
    // The subtraction is unsigned because negating INT64_MIN as a signed value would overflow;
    // here it wraps to 9223372036854775808.
    uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(m);
}

// A fractional number rounded half away from zero to an int64 (saturating), for display formats.
int64_t DisplayRound(double value) {
    if (std::isnan(value)) return 0;
    double r = std::round(value);
    // The bound is 2^63, since a double cannot hold INT64_MAX exactly. Converting a double at or
    // beyond it would be undefined, so the limits are returned before the cast.
    if (r >= 9.2233720368547758e18) return INT64_MAX;
    if (r <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// Nearest whole number, ties to the even one, whatever the floating-point rounding mode.
double NearestEven(double v) {
    double below = std::floor(v);
    double rest = v - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    // For -2.5, below is -3 and rest is 0.5; fmod gives -1, so -3 is odd and the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::string PlainText(const FormatArg& arg) {
    const auto& v = arg.Get();
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return NumberFormat::Shortest(*d);
    return std::get<std::string>(v);
}

// The text of one argument under a format spec ("" for none).
std::string Formatted(const FormatArg& arg, std::string_view spec) {
    const auto& v = arg.Get();
    // A text argument ignores its format, which also makes the std::get<double> below valid for
    // whatever is not an int64_t.
    if (spec.empty() || std::holds_alternative<std::string>(v)) return PlainText(arg);
    int64_t whole =
        std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : DisplayRound(std::get<double>(v));

    if (spec.find_first_not_of('0') == std::string_view::npos)  // "0", "00", "000", ...
        return NumberFormat::ZeroPad(whole, static_cast<int>(spec.size()));
    // At most two digits may follow the letter, so the width stays within 99. A bare "D" gives
    // width 0, which pads nothing.
    if ((spec[0] == 'D' || spec[0] == 'd') && spec.size() <= 3) {
        int digits = 0;
        for (char c : spec.substr(1)) {
            if (c < '0' || c > '9') return PlainText(arg);
            digits = digits * 10 + (c - '0');
        }
        return NumberFormat::ZeroPad(whole, digits);
    }
    if (spec == "n0" || spec == "N0") return NumberFormat::Thousands(whole);
    return PlainText(arg);
}

}  // namespace

std::string NumberFormat::Thousands(int64_t value) {
    std::string digits = Magnitude(value);
    std::string out;
    if (value < 0) out += '-';
    size_t lead = digits.size() % 3;
    // Six digits leave remainder 0; a first group of 3 gives "123.456" instead of ".123.456".
    // Seven digits start with a group of one.
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += '.';
        out.append(digits, i, 3);
    }
    return out;
}

std::string NumberFormat::Thousands(double value) {
    return Thousands(DisplayRound(value));
}

std::string NumberFormat::ZeroPad(int64_t value, int digits) {
    std::string m = Magnitude(value);
    std::string out;
    if (value < 0) out += '-';
    // Compared as int so that a negative width pads nothing; compared as unsigned it would become
    // huge.
    if (digits > static_cast<int>(m.size())) out.append(digits - m.size(), '0');
    out += m;
    return out;
}

std::string NumberFormat::Shortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string NumberFormat::Shortest(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char text[64];
    // Converted as a float: widened to double first, 0.1f would print as 0.10000000149011612.
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

double NumberFormat::RoundHalfToEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals <= 0) return NearestEven(value);
    if (decimals > 15) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (std::fabs(scaled) >= 4503599627370496.0) return value;  // 2^52: no fraction left to round
    return NearestEven(scaled) / scale;
}

int NumberFormat::RoundToIntHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    double r = NearestEven(value);
    // Clamping comes before the cast, which is undefined outside the int range. Infinities pass
    // through NearestEven unchanged and end at these limits too.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

std::string NumberFormat::FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as the literal
        // "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // "0:n0" splits into index "0" and spec "n0"; without a colon, find gives npos and the
        // whole inside is the index.
        std::string_view indexText = inside.substr(0, inside.find(':'));
        std::string_view spec = indexText.size() < inside.size() ? inside.substr(indexText.size() + 1) : "";
        size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be digits to its end: "{1x}", "{-1}" and "{}" are all copied through
        // unchanged.
        if (indexText.empty() || error != std::errc{} || end != indexText.data() + indexText.size() ||
            index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));  // left as written
        } else {
            out += Formatted(args[index], spec);
        }
        // Scanning resumes after the placeholder in the pattern, so braces inside an argument's
        // text are not expanded.
        i = close + 1;
    }
    return out;
}

}  // namespace services
