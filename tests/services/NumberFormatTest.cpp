/*
 * Checks how numbers become text: dotted thousands, zero padding, placeholder patterns, rounding
 * and shortest decimals. Two rounding rules live side by side. Thousands and the digit patterns
 * round a half away from zero, while RoundHalfToEven and RoundToIntHalfToEven take it to the even
 * neighbour, so 2.5 gives "03" under "{0:00}" but 2 from RoundHalfToEven.
 */
#include "services/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace services {
namespace {

// The sign must not count as a digit when grouping, or -999 would gain a dot. INT64_MIN is in the
// table because its magnitude does not fit in int64_t, so plain negation would overflow.
TEST(NumberFormat, ThousandsAreSeparatedWithDots) {
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1.000"},
                          {1234567, "1.234.567"},
                          {100000, "100.000"},
                          {-1234, "-1.234"},
                          {-999, "-999"},
                          {INT64_MIN, "-9.223.372.036.854.775.808"}};
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Thousands(c.value), c.text);
    EXPECT_EQ(NumberFormat::Thousands(1234.5), "1.235");
    EXPECT_EQ(NumberFormat::Thousands(-1234.5), "-1.235");
    EXPECT_EQ(NumberFormat::Thousands(999.4), "999");
}

// The width counts digits and not the sign, so -5 at width 2 takes three characters. It is a
// minimum: 123 at width 2 keeps all its digits.
TEST(NumberFormat, ZeroPaddingPutsTheSignFirst) {
    EXPECT_EQ(NumberFormat::ZeroPad(5, 2), "05");
    EXPECT_EQ(NumberFormat::ZeroPad(123, 2), "123");
    EXPECT_EQ(NumberFormat::ZeroPad(-5, 2), "-05");
    EXPECT_EQ(NumberFormat::ZeroPad(0, 3), "000");
    EXPECT_EQ(NumberFormat::ZeroPad(7, 0), "7");
}

// What cannot be filled stays as written: an index past the arguments, an unclosed brace or a name
// instead of a number. An unknown format such as "xyz" falls back to the plain value, a text
// argument ignores a digit format, and doubled braces give single ones.
TEST(NumberFormat, PatternsFillTheirPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* text;
    };
    const Case cases[] = {
        {"{0:00}:{1:00}", {5, 7}, "05:07"},
        {"{0:0}:{1:00}:{2:00}", {1, 2, 3}, "1:02:03"},
        {"{0:000}:{1:00}:{2:00}", {7, 0, 59}, "007:00:59"},
        {"{0:D2}:{1:D2}:{2:D2}", {3, 14, 15}, "03:14:15"},
        {"{0:n0} coins", {1234567}, "1.234.567 coins"},
        {"{0:N0}", {-5000}, "-5.000"},
        {"Level {0} of {1}", {3, std::string("ten")}, "Level 3 of ten"},
        {"{0}", {2.5f}, "2.5"},
        {"{0}", {0.1}, "0.1"},
        {"{0:00}", {2.5}, "03"},  // fractions round half away from zero in digit formats
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"{1} stays", {1}, "{1} stays"},
        {"{0:xyz}", {5}, "5"},
        {"{0:00}", {"text"}, "text"},
        {"open {0", {1}, "open {0"},
        {"{x}", {1}, "{x}"},
        {"", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::FormatList(c.pattern, c.args), c.text) << c.pattern;
    EXPECT_EQ(NumberFormat::Format("{0}/{1}", 1, int64_t{2}), "1/2");
}

// Ties such as 0.125 and 0.375 are exact in binary, so they test the rule itself: at two decimals
// they become 12.5 and 37.5 hundredths, which go to 12 and 38. 1e300 must come back unchanged.
TEST(NumberFormat, RoundingTakesHalvesToEven) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {{2.5, 0, 2},          {3.5, 0, 4},       {-2.5, 0, -2},    {0.5, 0, 0},
                          {2.4999, 0, 2},       {0.2469, 2, 0.25}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
                          {1.23456, 4, 1.2346}, {0.25, 1, 0.2},    {-0.45, 1, -0.4}, {1e300, 2, 1e300}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumberFormat::RoundHalfToEven(c.value, c.decimals), c.rounded) << c.value;
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(1.5), 2);
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(-1.5), -2);
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(24.5), 24);
    // Values beyond int stop at its limits and NaN gives 0, since converting such a double
    // directly to int is undefined in C++.
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(1e20), INT_MAX);
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(-1e20), INT_MIN);
    EXPECT_EQ(NumberFormat::RoundToIntHalfToEven(std::nan("")), 0);
}

TEST(NumberFormat, ShortestDecimals) {
    // The float needs its own shortest form; widened to double first, it would print as
    // 0.10000000149011612.
    EXPECT_EQ(NumberFormat::Shortest(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Shortest(2.0), "2");
    // Negative zero loses its sign, so no "-0" is shown.
    EXPECT_EQ(NumberFormat::Shortest(-0.0), "0");
    EXPECT_EQ(NumberFormat::Shortest(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(NumberFormat::Shortest(NumberFormat::RoundHalfToEven(12.34, 1)), "12.3");
    EXPECT_EQ(NumberFormat::Shortest(std::numeric_limits<double>::infinity()), "Infinity");
}

}  // namespace
}  // namespace services
