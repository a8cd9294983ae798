// Number cells of the data tables read the same whatever the process locale.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/CSVReader.h"
#include "game/data/InvariantNumber.h"

namespace {

struct IntCase {
    std::string text;
    bool ok;
    int value;
};

TEST(InvariantNumberTest, WholeNumbers) {
    // Blanks, tabs and carriage returns around a number are skipped, but none may stand inside it.
    // A comma is refused here, although the fractional reader accepts it as a group sign. The
    // lowest int has no positive counterpart, so its range has to be judged together with its
    // sign.
    const IntCase cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"  12 ", true, 12},
        {"\t3\r", true, 3},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        auto r = InvariantNumber::ParseInt(c.text);
        EXPECT_EQ(r.Ok(), c.ok) << "'" << c.text << "'";
        // The value is read only after a success, so a wrong refusal is reported by the check
        // above and the loop goes on.
        if (c.ok && r.Ok()) {
            EXPECT_EQ(r.Value(), c.value) << "'" << c.text << "'";
        }
    }
    // The message tells a number that is too large from text that is no number.
    EXPECT_NE(InvariantNumber::ParseInt("2147483648").Message().find("32-bit"), std::string::npos);
}

struct RealCase {
    std::string text;
    bool ok;
    float value;
};

TEST(InvariantNumberTest, FractionalNumbers) {
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, while 1e400 exceeds a double
    // as well. Both are refused instead of turning into infinity.
    const RealCase cases[] = {
        {"1.5", true, 1.5f},    {"-2.25", true, -2.25f}, {"+3", true, 3.0f},
        {" 4.5 ", true, 4.5f},  {".5", true, 0.5f},      {"5.", true, 5.0f},
        {"1e3", true, 1000.0f}, {"2.5E-1", true, 0.25f}, {"1,234.5", true, 1234.5f},
        {"0.1", true, 0.1f},    {"1,5", true, 15.0f},  // "," groups, never a point
        {"", false, 0},         {"abc", false, 0},       {"1.2.3", false, 0},
        {",5", false, 0},       {"nan", false, 0},       {"inf", false, 0},
        {"1e400", false, 0},    {"1e39", false, 0},      {"e5", false, 0},
        {"1.5x", false, 0},
    };
    for (const auto& c : cases) {
        auto r = InvariantNumber::ParseReal(c.text);
        EXPECT_EQ(r.Ok(), c.ok) << "'" << c.text << "'";
        if (c.ok && r.Ok()) {
            EXPECT_FLOAT_EQ(r.Value(), c.value) << "'" << c.text << "'";
        }
    }
}

// Plain digits with or without a point take a shorter road than other numbers: whatever the road, every
// text must read as the general reader (correctly rounded to a double, then to a float) reads it.
TEST(InvariantNumberTest, PlainDigitsReadExactlyAsTheGeneralReaderReadsThem) {
    // The result code of from_chars is not looked at, so the lambda suits only texts such as those
    // below: digits with at most one point and no sign.
    auto general = [](const std::string& text) {
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
        return static_cast<float>(d);
    };
    // Among these, 9007199254740993 is 2^53 + 1, which no double holds exactly, and 16777217 is
    // 2^24 + 1, the first whole number a float cannot hold.
    std::vector<std::string> texts = {"0",
                                      "0.0",
                                      "000000000000001",
                                      "999999999999999.",
                                      "0.000000000000001",
                                      "9007199254740993",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "1.0000001",
                                      "16777217",
                                      "3.4028234",
                                      "0000000000"};
    // Halfway between two floats: only an exact double rounds these to the even neighbour.
    for (int n = 0; n < 500; ++n) {
        // Floats lie 1 apart from 2^23, 2 apart from 2^24 and 4 apart from 2^25, so the three
        // texts are midpoints in their ranges. For n = 0 they are 8388608.5, 16777217.0 and
        // 33554434.000, which round to 8388608, 16777216 and 33554432.
        texts.push_back(std::to_string((1 << 23) + n) + ".5");
        texts.push_back(std::to_string((1 << 24) + 2 * n + 1) + ".0");
        texts.push_back(std::to_string((1 << 25) + 4 * n + 2) + ".000");
    }
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        int digits = 1 + static_cast<int>(rng() % 17);
        std::string t;
        for (int d = 0; d < digits; ++d) t.push_back(static_cast<char>('0' + rng() % 10));
        // About three texts in four get a point, anywhere from before the first digit to after the
        // last, so forms like .5 and 5. occur too.
        if (rng() % 4 != 0) t.insert(t.begin() + static_cast<std::ptrdiff_t>(rng() % (t.size() + 1)), '.');
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        auto r = InvariantNumber::ParseReal(t);
        ASSERT_TRUE(r.Ok()) << "'" << t << "'";
        const float want = general(t), got = r.Value();
        // Comparing the bytes demands the very same float, where EXPECT_FLOAT_EQ would let
        // neighbouring values pass.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "'" << t << "': " << got << " vs " << want;
        auto negative = InvariantNumber::ParseReal("-" + t);
        ASSERT_TRUE(negative.Ok()) << "'-" << t << "'";
        EXPECT_EQ(negative.Value(), -want) << "'-" << t << "'";
        // Ten digits always fit a long long but can exceed an int, so the whole number reader is
        // checked for both acceptance and refusal.
        if (t.find('.') == std::string::npos && t.size() <= 10) {
            long long whole = std::stoll(t);
            auto n = InvariantNumber::ParseInt(t);
            EXPECT_EQ(n.Ok(), whole <= std::numeric_limits<int>::max()) << "'" << t << "'";
            if (n.Ok()) {
                EXPECT_EQ(n.Value(), whole) << "'" << t << "'";
            }
        }
    }
}

// A locale whose decimal point is a comma, as many device languages have.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character with value 3, not the digit, and means groups of three:
    // 1234.5 would be written 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST(InvariantNumberTest, ReadsAPointWhateverTheLocaleAndTheReaderSetsTheInvariantCulture) {
    // The locale owns the new facet and deletes it, so there is no delete here. The global locale
    // belongs to the whole process, which is why the previous one is kept and put back at the end.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_FLOAT_EQ(InvariantNumber::ParseReal("2.5").Value(), 2.5f);

    CSVReader::SetInvariantCulture();
    // A stream takes the global locale when it is constructed, so it has to be made after the
    // culture is set.
    std::ostringstream out;
    out << 1.5;
    EXPECT_EQ(out.str(), "1.5");  // later formatting that names no culture uses the invariant one
    std::locale::global(previous);
}

}  // namespace
