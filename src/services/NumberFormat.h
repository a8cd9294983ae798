#pragma once
// NumberFormat: the one place where numbers the player sees become text: thousands with dots
// (1234567 -> "1.234.567"), zero-padded clock parts, shortest decimals, half-to-even rounding, and the
// "{0}", "{0:00}", "{0:n0}" placeholders of display patterns.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace services {

// One argument of a display pattern: a whole number, a fractional number or a text.
class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
        : value_(static_cast<int64_t>(v)) {}                       // NOLINT: arguments convert implicitly
    FormatArg(double v) : value_(v) {}                             // NOLINT
    FormatArg(float v) : value_(static_cast<double>(v)) {}         // NOLINT
    FormatArg(std::string v) : value_(std::move(v)) {}             // NOLINT
    FormatArg(std::string_view v) : value_(std::string(v)) {}      // NOLINT
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT

    const std::variant<int64_t, double, std::string>& Get() const { return value_; }

private:
    std::variant<int64_t, double, std::string> value_;
};

class NumberFormat {
public:
    // Dots between thousands: 1234567 -> "1.234.567", -1234 -> "-1.234".
    static std::string Thousands(int64_t value);
    // A fractional number rounded to a whole one (halves away from zero), then with dots.
    static std::string Thousands(double value);

    // At least `digits` digits, zeros in front; the sign comes first: (5, 2) -> "05", (-5, 2) -> "-05".
    static std::string ZeroPad(int64_t value, int digits);

    // The shortest decimal that reads back as the same number: 0.1f -> "0.1", 2.0 -> "2", 1e21 -> "1E+21".
    static std::string Shortest(double value);
    static std::string Shortest(float value);

    // Rounding with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2; 0.125 to 2 places -> 0.12). To
    // `decimals` places the value is scaled by 10^decimals, rounded and scaled back, so the tie is judged
    // on the scaled binary value (0.2469 -> 0.25).
    static double RoundHalfToEven(double value, int decimals = 0);
    // Whole number, halves to even; clamped to the int range (NaN gives 0).
    static int RoundToIntHalfToEven(double value);

    // Fills a display pattern. Placeholders: "{i}" argument i as is (numbers as Shortest); "{i:0}",
    // "{i:00}", ... at least that many digits; "{i:D2}" the same as "{i:00}"; "{i:n0}" or "{i:N0}" with
    // thousands dots. Fractional numbers given to a digit format are rounded to whole (halves away from
    // zero, as display formats round). "{{" and "}}" write single braces. A placeholder with an index
    // beyond the arguments, or a format it does not know, is written as the argument's plain text or,
    // without an argument, left as written.
    static std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);
    template <class... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
    }
};

}  // namespace services
