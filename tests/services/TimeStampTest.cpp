/*
 * Checks the conversion between time points and saved date stamps, which are 64-bit numbers
 * written as decimal text. The low bits count ticks of 100 ns from year 1, and the top two bits
 * tell whether the date is local, UTC or of no stated kind. The tests fix the clock's offset, and
 * its time where they need now, so the results do not depend on the machine's zone.
 */
#include "services/TimeStamp.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using namespace std::chrono_literals;

// The result of FromCivil is dereferenced unchecked, so callers must pass a real date.
Clock::TimePoint At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *Clock::FromCivil(y, mo, d, h, mi, s);
}

// As the sign bit, it makes local stamps negative, and their text starts with '-'.
constexpr int64_t kLocalBit = INT64_MIN;  // bit 63
constexpr int64_t kUtcBit = int64_t{1} << 62;
constexpr int64_t kTicks20190130Noon = 636'844'464'000'000'000;

TEST(TimeStamp, TicksCountFromYearOne) {
    EXPECT_EQ(TimeStamp::ToTicks(Clock::TimePoint{}), TimeStamp::kUnixEpochTicks);
    EXPECT_EQ(TimeStamp::ToTicks(At(2019, 1, 30, 12)), kTicks20190130Noon);
    // Nanoseconds below one tick are dropped toward the earlier tick, before 1970 too.
    EXPECT_EQ(TimeStamp::ToTicks(Clock::TimePoint{} + 150ns), TimeStamp::kUnixEpochTicks + 1);
    // 50 ns before 1970 is half a tick and must give -1; plain integer division would give 0.
    EXPECT_EQ(TimeStamp::ToTicks(Clock::TimePoint{} - 50ns), TimeStamp::kUnixEpochTicks - 1);

    EXPECT_EQ(TimeStamp::FromTicks(kTicks20190130Noon), At(2019, 1, 30, 12));
    EXPECT_EQ(TimeStamp::FromTicks(TimeStamp::kUnixEpochTicks + 1), Clock::TimePoint{} + 100ns);
    // Year 1 and year 9999 are valid ticks but beyond what a system time point holds.
    EXPECT_FALSE(TimeStamp::FromTicks(0));
    EXPECT_FALSE(TimeStamp::FromTicks(TimeStamp::kMaxTicks));
    EXPECT_FALSE(TimeStamp::FromTicks(-1));
}

TEST(TimeStamp, KindsEncodeInTheTopBits) {
    Clock clock;
    // With a zero offset, local and UTC time are the same, so the three stamps differ in their
    // flag bits alone.
    clock.SetUtcOffset(0h);
    struct Case {
        DateKind kind;
        int64_t binary;
        const char* text;
    };
    const Case cases[] = {
        {DateKind::Unspecified, kTicks20190130Noon, "636844464000000000"},
        {DateKind::Utc, kTicks20190130Noon | kUtcBit, "5248530482427387904"},
        {DateKind::Local, kTicks20190130Noon | kLocalBit, "-8586527572854775808"},
    };
    for (const Case& c : cases) {
        DateValue date{At(2019, 1, 30, 12), c.kind};
        EXPECT_EQ(TimeStamp::ToBinary(date, clock), c.binary);
        EXPECT_EQ(TimeStamp::Encode(date, clock), c.text);
        EXPECT_EQ(TimeStamp::Decode(c.text, clock), date);
    }
}

TEST(TimeStamp, LocalStampsHoldTheUtcInstantAndReadInTheCurrentZone) {
    Clock clock;
    clock.SetUtcOffset(7h);
    clock.SetFixedUtcNow(At(2024, 3, 10, 12));
    std::string stamp = TimeStamp::NowText(clock);  // 19:00 local
    ASSERT_EQ(stamp[0], '-');
    // The stamp holds 12:00 UTC and not the 19:00 shown by the local clock, so a later change of
    // zone cannot move the instant.
    EXPECT_EQ(*TimeStamp::ParseText(stamp), TimeStamp::ToTicks(At(2024, 3, 10, 12)) | kLocalBit);
    EXPECT_EQ(TimeStamp::ReadLocal(stamp, clock), At(2024, 3, 10, 19));

    clock.SetUtcOffset(1h);  // the player moved: the same instant reads in the new zone
    EXPECT_EQ(TimeStamp::ReadLocal(stamp, clock), At(2024, 3, 10, 13));
    auto decoded = TimeStamp::Decode(stamp, clock);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->kind, DateKind::Local);
    EXPECT_EQ(decoded->time, At(2024, 3, 10, 13));
}

TEST(TimeStamp, ReadLocalGivesSpansAgainstLocalNow) {
    Clock clock;
    clock.SetUtcOffset(-5h);
    // 08:00 local at -5 h is 13:00 UTC. The local and UTC stamps hold 13:00 and are shifted back
    // when read, while the plain one holds 08:00 and is read unshifted. After 90 minutes each
    // gives 5400 seconds.
    clock.SetFixedLocalNow(At(2024, 6, 1, 8));
    std::string local = TimeStamp::NowText(clock);
    std::string utc = TimeStamp::Encode({clock.UtcNow(), DateKind::Utc}, clock);
    std::string plain = TimeStamp::Encode({At(2024, 6, 1, 8), DateKind::Unspecified}, clock);
    clock.Advance(90min);
    for (const std::string& stamp : {local, utc, plain})
        EXPECT_EQ(Clock::WholeSeconds(clock.LocalNow() - *TimeStamp::ReadLocal(stamp, clock)), 5400) << stamp;
}

TEST(TimeStamp, MalformedTextReadsAsNone) {
    Clock clock;
    // Spaces, a plus sign, trailing letters and a lone minus are refused, and so are digits that
    // overflow 64 bits.
    const char* refused[] = {"", " 636844464000000000", "636844464000000000 ", "+636844464000000000", "12a",
                             "-", "99999999999999999999", "0x10",
                             // ticks beyond 9999-12-31 without the local flag
                             "4611686018427387903"};
    for (const char* text : refused) EXPECT_FALSE(TimeStamp::Decode(text, clock)) << text;
    // The lowest value must parse, although its digits without the sign are one more than the
    // largest int64_t.
    EXPECT_EQ(TimeStamp::ParseText("-9223372036854775808"), INT64_MIN);
}

}  // namespace
}  // namespace services
