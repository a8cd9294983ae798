/*
 * Checks a clock that runs on the system time or on a fixed one, and that converts between UTC,
 * local time, calendar fields and text. Expected times are built with At, which itself goes
 * through FromCivil, so an error there shows up across the suite. Tests that need a certain system
 * zone hold a ZoneScope around a Clock, because the zone belongs to the whole process. Fixed times
 * and offsets live in each test's own Clock and need no cleanup.
 */
#include "services/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace services {
namespace {

using namespace std::chrono_literals;

// Throws when FromCivil refuses the date, so a mistyped constant stops its test instead of
// dereferencing an empty optional.
Clock::TimePoint At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    auto t = Clock::FromCivil(y, mo, d, h, mi, s, ms);
    if (!t) throw std::logic_error("bad test date");
    return *t;
}

// Sets the process time zone for one test and puts the old one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied into a string first, since setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        // An empty optional means TZ was not set at all, which differs from set but empty, so the
        // variable is removed again.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(Clock, FixedTimeAndOffsetGiveLocalNowAcrossMidnight) {
    Clock clock;
    clock.SetFixedUtcNow(At(2024, 3, 10, 12, 0, 0));
    clock.SetUtcOffset(7h);

    EXPECT_EQ(clock.UtcNow(), At(2024, 3, 10, 12, 0, 0));
    EXPECT_EQ(clock.UtcOffset(), 7h);
    Clock::Civil local = Clock::ToCivil(clock.LocalNow());
    // 12:00 plus 7 hours is 19:00 on 10 March; with January's 31 days and leap February's 29 that
    // is day 70, counted from 1.
    EXPECT_EQ(local.hour, 19);
    EXPECT_EQ(local.dayOfYear, 70);

    clock.Advance(5h);  // 17:00 UTC is midnight at UTC+7: a new local day
    local = Clock::ToCivil(clock.LocalNow());
    EXPECT_EQ(local.day, 11);
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.dayOfYear, 71);
    EXPECT_EQ(Clock::ToCivil(clock.UtcNow()).day, 10);
}

TEST(Clock, LocalAndUtcConvertBothWays) {
    Clock clock;
    // A negative, a zero and a part-hour offset; adding 5:45 to 23:30 also carries the result into
    // the next year.
    for (auto offset : {-9h - 30min, 0min, 5h + 45min}) {
        clock.SetUtcOffset(offset);
        auto utc = At(2023, 12, 31, 23, 30);
        EXPECT_EQ(clock.ToLocal(utc), utc + offset);
        EXPECT_EQ(clock.ToUtc(clock.ToLocal(utc)), utc);
    }
    // The last offset of the loop, 5:45, still applies, so local midnight on 1 January is 18:15
    // UTC the day before.
    clock.SetFixedLocalNow(At(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(clock.LocalNow(), At(2024, 1, 1));
    EXPECT_EQ(clock.UtcNow(), At(2024, 1, 1) - 5h - 45min);
}

TEST(Clock, WithoutOverridesFollowsTheSystemZone) {
    {
        // POSIX zone strings count hours west of Greenwich, so -5:30 here means 5:30 ahead of UTC.
        ZoneScope zone("<+0530>-5:30");
        Clock clock;
        EXPECT_EQ(clock.UtcOffset(), 5h + 30min);
        EXPECT_EQ(clock.UtcOffsetAt(At(2024, 1, 1)), 5h + 30min);
    }
    {
        // Central Europe: +1 in winter, +2 in summer; a local reading converts with the offset of its day.
        ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
        Clock clock;
        EXPECT_EQ(clock.UtcOffsetAt(At(2024, 1, 15, 12)), 1h);
        EXPECT_EQ(clock.UtcOffsetAt(At(2024, 7, 15, 12)), 2h);
        // 14:00 in July and 13:00 in January are both 12:00 UTC: the offset follows the given
        // date, not today's.
        EXPECT_EQ(clock.ToUtc(At(2024, 7, 15, 14)), At(2024, 7, 15, 12));
        EXPECT_EQ(clock.ToUtc(At(2024, 1, 15, 13)), At(2024, 1, 15, 12));
        clock.SetUtcOffset(3h);  // a fixed offset wins over the zone
        EXPECT_EQ(clock.UtcOffsetAt(At(2024, 7, 15, 12)), 3h);
        clock.ClearUtcOffset();
        EXPECT_EQ(clock.UtcOffsetAt(At(2024, 7, 15, 12)), 2h);
    }
}

TEST(Clock, WithoutFixedTimeReadsTheSystemClock) {
    Clock clock;
    auto before = std::chrono::system_clock::now();
    auto now = clock.UtcNow();
    auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    clock.SetFixedUtcNow(At(2000, 1, 1));
    EXPECT_TRUE(clock.HasFixedNow());
    clock.ClearFixedNow();
    EXPECT_GE(clock.UtcNow(), after);
}

TEST(Clock, CivilFieldsOfTimePoints) {
    struct Case {
        Clock::TimePoint t;
        Clock::Civil expected;
    };
    // The last two numbers are the day of the year, from 1, and the day of the week, with Thursday
    // as 4. 1 March 2023 is 31 + 28 + 1 = 60. Half a second before 1970 must round down to
    // 23:59:59.500 of the day before, not toward zero.
    const Case cases[] = {
        {Clock::TimePoint{}, {1970, 1, 1, 0, 0, 0, 0, 1, 4}},
        {At(2024, 12, 31, 23, 59, 59, 999), {2024, 12, 31, 23, 59, 59, 999, 366, 2}},
        {At(2023, 3, 1), {2023, 3, 1, 0, 0, 0, 0, 60, 3}},
        {Clock::TimePoint{} - 500ms, {1969, 12, 31, 23, 59, 59, 500, 365, 3}},
    };
    for (const Case& c : cases) {
        Clock::Civil got = Clock::ToCivil(c.t);
        EXPECT_EQ(got.year, c.expected.year);
        EXPECT_EQ(got.month, c.expected.month);
        EXPECT_EQ(got.day, c.expected.day);
        EXPECT_EQ(got.hour, c.expected.hour);
        EXPECT_EQ(got.minute, c.expected.minute);
        EXPECT_EQ(got.second, c.expected.second);
        EXPECT_EQ(got.millisecond, c.expected.millisecond);
        EXPECT_EQ(got.dayOfYear, c.expected.dayOfYear);
        EXPECT_EQ(got.dayOfWeek, c.expected.dayOfWeek);
    }
}

TEST(Clock, FromCivilRefusesFieldsOutOfRange) {
    EXPECT_TRUE(Clock::FromCivil(2024, 2, 29));
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // The years 1 and 9999 are refused too, although they are valid calendar years.
    const Case refused[] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
                            {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                            {2024, 1, 1, 0, 0, 60}, {1, 1, 1, 0, 0, 0},     {9999, 1, 1, 0, 0, 0}};
    for (const Case& c : refused)
        EXPECT_FALSE(Clock::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.y << "-" << c.mo << "-" << c.d;
}

TEST(Clock, PatternsFormatAndParse) {
    auto t = At(2019, 1, 30, 12, 5, 9, 42);
    EXPECT_EQ(Clock::Format(t, "dd-MM-yyyy HH:mm:ss"), "30-01-2019 12:05:09");
    EXPECT_EQ(Clock::Format(t, "MM-dd-yyyy"), "01-30-2019");
    EXPECT_EQ(Clock::Format(t, "yyyy-MM-ddTHH:mm:ss.fffZ"), "2019-01-30T12:05:09.042Z");

    EXPECT_EQ(Clock::Parse("30-01-2019 12:00:00", "dd-MM-yyyy HH:mm:ss"), At(2019, 1, 30, 12));
    EXPECT_EQ(Clock::Parse("01-30-2019", "MM-dd-yyyy"), At(2019, 1, 30));

    // In order: missing seconds, a one-digit day, wrong separators, a trailing space, a date that
    // does not exist, hour 25, no text and a letter among the digits. Text must match the pattern
    // to its end.
    const char* refused[] = {"30-01-2019 12:00",
                             "3-01-2019 12:00:00",
                             "30/01/2019 12:00:00",
                             "30-01-2019 12:00:00 ",
                             "31-02-2019 12:00:00",
                             "30-01-2019 25:00:00",
                             "",
                             "3a-01-2019 12:00:00"};
    for (const char* text : refused) EXPECT_FALSE(Clock::Parse(text, "dd-MM-yyyy HH:mm:ss")) << text;
}

TEST(Clock, WholeSecondsDropFractionsTowardZero) {
    EXPECT_EQ(Clock::WholeSeconds(1900ms), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(Clock::WholeSeconds(-1500ms), -1);
    EXPECT_EQ(Clock::WholeSeconds(48h + 3h + 2min + 1s + 999ms), 2 * 86400 + 3 * 3600 + 2 * 60 + 1);
    EXPECT_EQ(Clock::WholeSeconds(At(2024, 1, 2) - At(2024, 1, 1, 23, 59, 59, 500)), 0);
}

}  // namespace
}  // namespace services
