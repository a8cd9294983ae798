/*
 * Checks how a day, a week, a month, a limited event and bought cards or boosts run out, on a
 * clock that the test sets by hand. The fixture gives the calendar the shared profile, data and
 * mail box, so a test writes fields there, calls a calendar method and reads the same objects
 * back. Saved times are encoded strings made with that same clock, and the distance between stamp
 * and clock decides the outcome. A stamp ahead of the clock counts as no time passed and is left
 * where it is.
 */
#include "ui/menu/MenuCalendar.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/Localization.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"

namespace ravude::ui {
namespace {

using services::Clock;
using services::TimeStamp;

// The result of FromCivil is dereferenced without a check, so the arguments must form a real date.
// The noon default serves tests that care about the date alone.
Clock::TimePoint At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return *Clock::FromCivil(y, mo, d, h, mi, s);
}

// A fresh profile, lists and mail box on a clock fixed at a local time, UTC+0.
struct CalendarFixture : ::testing::Test {
    // Members are built in the order they are declared: the world stands before the shared objects
    // are fetched, and the calendar comes last because it takes all the others.
    TestWorld world;
    GameManager& profile = GameManager::Get();
    DataController& data = DataController::Get();
    MailBox& mail = MailBox::Get();
    Clock clock;
    engine::RandomSource random{7};
    services::Localization texts;
    MenuCalendar calendar{profile, data, mail, clock, random, texts};

    CalendarFixture() {
        clock.SetUtcOffset(std::chrono::seconds(0));
        Now(At(2026, 3, 5));
        (void)texts.LoadText("en", R"({"InfoMaterial/info_mat_6": "Wheel ticket",
            "UIText/txt_Small_MonthlyCard": "Small card"})");
        texts.SetLanguage("en");
    }
    void Now(Clock::TimePoint local) { clock.SetFixedLocalNow(local); }
    // Encodes through the fixture's clock, so the stamp carries the same offset the calendar uses
    // when it reads it back.
    std::string Stamp(Clock::TimePoint local) {
        return TimeStamp::Encode({local, services::DateKind::Local}, clock);
    }
};

// The year matters as much as the day. 5 March 2025 and 5 March 2026 share a day of the year, yet
// a new day is due; from 2 January 2027 back to 3 January 2026 that number even rises, yet none
// is.
TEST_F(CalendarFixture, NewDaysAreDecidedByWholeDates) {
    struct Case {
        const char* what;
        Clock::TimePoint lastRefresh, now;
        bool newDay;
    };
    const Case cases[] = {
        {"later the same day", At(2026, 3, 5, 0, 1), At(2026, 3, 5, 23, 59), false},
        {"the next day", At(2026, 3, 5, 23, 59), At(2026, 3, 6, 0, 0), true},
        {"same day of the year, one year later", At(2025, 3, 5), At(2026, 3, 5), true},
        {"clock moved back a day", At(2026, 3, 6), At(2026, 3, 5), false},
        {"clock moved back a year", At(2027, 1, 2), At(2026, 1, 3), false},
    };
    for (const Case& c : cases) {
        // Both saved forms are filled, so the rows where they disagree show that the full date
        // outweighs the day number.
        profile._saveDateDaily = Stamp(c.lastRefresh);
        profile._saveDay = Clock::ToCivil(c.lastRefresh).dayOfYear;
        Now(c.now);
        EXPECT_EQ(calendar.IsNewDay(), c.newDay) << c.what;
    }
}

TEST_F(CalendarFixture, OlderSavesFallBackToTheDayOfTheYear) {
    profile._saveDateDaily.clear();
    profile._saveDay = Clock::ToCivil(At(2026, 3, 5)).dayOfYear;
    EXPECT_FALSE(calendar.IsNewDay());
    // No real date has this day number, so the comparison must find a difference.
    profile._saveDay = -1;  // a brand-new profile
    EXPECT_TRUE(calendar.IsNewDay());
}

TEST_F(CalendarFixture, NewDayResetsTheDailyFieldsOnceAndPostsTheTicketMail) {
    profile._saveDay = -1;
    profile.key_dailyDungeon = 0;
    profile.key_goldDungeon = 0;
    profile.countResetKeyArena = 0;
    profile.countDailyCollect = 500;
    profile._listNewFriends = {"a"};
    // A 2 in all 35 slots leaves nothing to open, so the refresh starts the list over: slot 0
    // becomes 1, slot 1 goes back to 0 and the month count rises by one.
    profile.BonusDailyRewards.assign(35, 2);
    const int months = profile.countMonth;
    // One mail is there beforehand so that the ticket's id has to come from the count, 1, and
    // cannot pass by being a default 0.
    mail.listMail.push_back(std::make_shared<MailSystem>());
    // Starts with star 1 and progress 9, so the zeros below prove a reset.
    data.ListMissionDaily.push_back(MissionMain::Create(1002, 1, 1, 9, 1));

    ASSERT_TRUE(calendar.RefreshNewDay());
    EXPECT_EQ(profile.key_dailyDungeon, 2);
    EXPECT_EQ(profile.key_goldDungeon, 1);
    EXPECT_EQ(profile.countResetKeyArena, 3);
    EXPECT_EQ(profile.countDailyCollect, 0);
    EXPECT_TRUE(profile._listNewFriends.empty());
    EXPECT_EQ(profile.countMonth, months + 1);  // the full calendar rolled over and day 1 opened
    EXPECT_EQ(profile.BonusDailyRewards[0], 1);
    EXPECT_EQ(profile.BonusDailyRewards[1], 0);
    EXPECT_EQ(profile.idMissionEvent, (std::vector<int>{7, 8, 9, 12, 13}));
    EXPECT_EQ(data.ListMissionDaily[0]->progress, 0);
    EXPECT_EQ(data.ListMissionDaily[0]->starMission, 0);
    EXPECT_TRUE(profile.isNewArena && profile.isNewDeadCake && profile.isNewChaosGate);
    // Comparing with a vector of the same length checks each element without fixing how many there
    // are.
    EXPECT_EQ(profile.limitBuyEvent, std::vector<int>(profile.limitBuyEvent.size(), 4));

    ASSERT_EQ(mail.listMail.size(), 2u);
    const MailSystem& ticket = *mail.listMail[1];
    EXPECT_EQ(ticket.id, 1);  // the count of device mails before it
    EXPECT_EQ(ticket._title, "Wheel ticket");
    EXPECT_EQ(ticket._time, "03-05-2026");
    EXPECT_EQ(ticket.idReward, std::vector<int>{6});
    EXPECT_EQ(ticket.countReward, std::vector<int>{1});

    // Six hours later on the same date: no reset and, above all, no second ticket.
    Now(At(2026, 3, 5, 18));
    EXPECT_FALSE(calendar.RefreshNewDay());
    EXPECT_EQ(mail.listMail.size(), 2u);
    // The clock moved back: nothing resets again, and the stamp does not follow it back.
    const std::string stamp = profile._saveDateDaily;
    Now(At(2026, 3, 1));
    EXPECT_FALSE(calendar.RefreshNewDay());
    EXPECT_EQ(profile._saveDateDaily, stamp);
    EXPECT_EQ(mail.listMail.size(), 2u);
}

TEST_F(CalendarFixture, DailyMissionsKeepTheFixedSlotsAndDrawFiveDifferentOnes) {
    // Repetition is the point: one rebuild uses five of the eight candidates, so a pool that was
    // not refilled would have three left for the second.
    for (int rebuild = 0; rebuild < 20; ++rebuild) {
        calendar.RefreshNewMission();
        const std::vector<int>& ids = profile.idMissionDaily;
        ASSERT_EQ(ids.size(), 11u);
        EXPECT_EQ(ids[0], 1002);
        EXPECT_EQ(ids[2], 1004);
        EXPECT_EQ(ids[3], 1005);
        EXPECT_EQ(ids[5], 1006);
        EXPECT_EQ(ids[7], 1008);
        EXPECT_EQ(ids[10], 1014);
        std::set<int> drawn;
        for (int slot : {1, 4, 6, 8, 9}) {
            EXPECT_TRUE(std::set<int>({1000, 1001, 1003, 1007, 1010, 1011, 1012, 1013}).count(ids[slot]))
                << ids[slot];
            drawn.insert(ids[slot]);
        }
        // A set drops duplicates, so a size of five means no mission was drawn twice.
        EXPECT_EQ(drawn.size(), 5u);  // every rebuild draws from the full pool
    }
}

TEST_F(CalendarFixture, PeriodsEndAtTheirLengthAndStampsNeverMoveBack) {
    struct Case {
        int64_t agoSeconds;
        bool resets;
    };
    // A week is 7 * 86400 = 604800 seconds and ends on that very second, not one later. The
    // negative row puts the stamp a day ahead of the clock.
    const Case cases[] = {{604799, false}, {604800, true}, {604801, true}, {-86400, false}};
    for (const Case& c : cases) {
        const Clock::TimePoint now = At(2026, 3, 5);
        Now(now);
        const std::string stamp = Stamp(now - std::chrono::seconds(c.agoSeconds));
        profile._saveTimeEventWeek = stamp;
        EXPECT_EQ(calendar.CheckEventWeek(), c.resets) << c.agoSeconds;
        // The stamp must change exactly when the period resets; moving it without a reset would
        // prolong the running week.
        EXPECT_EQ(profile._saveTimeEventWeek == stamp, !c.resets) << c.agoSeconds;
    }
}

TEST_F(CalendarFixture, WeeklyEventsAlternateAndTheBonusChanceFollowsEverySecondWeek) {
    profile.typeEventWeek = 0;
    profile.typeBonusChanceWeek = 0;
    std::vector<std::pair<int, int>> seen;
    Clock::TimePoint now = At(2026, 3, 5);
    for (int week = 0; week < 4; ++week) {
        // Stamped before the clock moves on, so exactly one week has passed at each check.
        profile._saveTimeEventWeek = Stamp(now);
        now += std::chrono::seconds(MenuCalendar::kWeekSeconds);
        Now(now);
        ASSERT_TRUE(calendar.CheckEventWeek());
        seen.emplace_back(profile.typeEventWeek, profile.typeBonusChanceWeek);
        EXPECT_TRUE(profile.idHeroSummonEvent == 9 || profile.idHeroSummonEvent == 6);
    }
    // The bonus flips when the event type returns to 0. From (0, 0) that gives (1, 0), (0, 1), (1,
    // 1) and (0, 0), a cycle of four weeks.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {0, 0}}));
}

TEST_F(CalendarFixture, MonthAndLimitedEventEndAfterTheirSeconds) {
    profile._saveTimeEventMonth = Stamp(At(2026, 3, 5) - std::chrono::seconds(MenuCalendar::kMonthSeconds));
    profile.levelBossEvent2 = 4;
    profile.HPBossEvent3 = {1, 1, 1, 1, 1};
    profile.progressSpendGemEvent = 900;
    EXPECT_TRUE(calendar.CheckEventMonth());
    EXPECT_EQ(profile.levelBossEvent2, 0);
    EXPECT_EQ(profile.HPBossEvent3, (std::vector<int>{1700000, 4500000, 9000000, 15000000, 30000000}));
    EXPECT_EQ(profile.progressSpendGemEvent, 0);
    // The first call moved the stamp up to the clock, so a second call at the same moment finds no
    // time passed.
    EXPECT_FALSE(calendar.CheckEventMonth());

    profile.isEvent = 1;
    // One second short of the full length, so the event must still run.
    profile._saveTimeEvent = Stamp(At(2026, 3, 5) - std::chrono::seconds(MenuCalendar::kEventSeconds - 1));
    EXPECT_FALSE(calendar.CheckEventSpecial());
    EXPECT_EQ(profile.isEvent, 1);
    profile._saveTimeEvent = Stamp(At(2026, 3, 5) - std::chrono::seconds(MenuCalendar::kEventSeconds));
    EXPECT_TRUE(calendar.CheckEventSpecial());
    EXPECT_EQ(profile.isEvent, 0);
}

// The _saveDay field holds the card's start and _saveTime the moment up to which it has paid.
// Payment moves the latter by whole days, not to the current time, so spare hours are kept for the
// next day.
TEST_F(CalendarFixture, MonthlyCardPaysEachFullDayOnceByMail) {
    profile._saveDayMiniCard = Stamp(At(2026, 3, 1, 10));
    profile._saveTimeMiniCard = profile._saveDayMiniCard;

    Now(At(2026, 3, 2, 11));
    EXPECT_EQ(calendar.CheckMiniCardRewared(), 1);
    ASSERT_EQ(mail.listMail.size(), 1u);
    EXPECT_EQ(mail.listMail[0]->_time, "03-02-2026");
    EXPECT_EQ(mail.listMail[0]->countReward, std::vector<int>{40});
    EXPECT_EQ(mail.listMail[0]->_title, "Small card");

    Now(At(2026, 3, 3, 9));  // 23 h after the last paid time
    EXPECT_EQ(calendar.CheckMiniCardRewared(), 0);
    // Paid up to 2 March 10:00, so 50 hours have passed: two full days are paid, the time moves to
    // 4 March 10:00 and two hours remain.
    Now(At(2026, 3, 4, 12));
    EXPECT_EQ(calendar.CheckMiniCardRewared(), 2);
    EXPECT_EQ(mail.listMail[2]->_time, "03-04-2026");
    EXPECT_EQ(*TimeStamp::ReadLocal(profile._saveTimeMiniCard, clock), At(2026, 3, 4, 10));
    EXPECT_EQ(mail.listMail[2]->id, 2);

    // A clock moved back pays nothing and leaves the paid-up-to time where it was.
    const std::string paid = profile._saveTimeMiniCard;
    Now(At(2026, 3, 2, 12));
    EXPECT_EQ(calendar.CheckMiniCardRewared(), 0);
    EXPECT_EQ(profile._saveTimeMiniCard, paid);
}

TEST_F(CalendarFixture, MonthlyCardStopsAfterItsDaysAndWithoutStamps) {
    // 31 days after its start the card pays nothing, not even for days that were never collected,
    // and the paid-up-to time stays.
    profile._saveDayBigCard = Stamp(At(2026, 3, 5) - std::chrono::hours(24 * 31));
    profile._saveTimeBigCard = profile._saveDayBigCard;
    EXPECT_EQ(calendar.CheckBigCardRewared(), 0);
    EXPECT_EQ(profile._saveTimeBigCard, profile._saveDayBigCard);
    profile._saveDayBigCard.clear();
    EXPECT_EQ(calendar.CheckBigCardRewared(), 0);
    EXPECT_TRUE(mail.listMail.empty());
}

// Here _saveDay is the number of days bought and _saveTime the start. With 3 days bought, 2 days
// and 23 hours keep the boost, while exactly 72 hours set its days to 0.
TEST_F(CalendarFixture, BoostsEndWhenTheirBoughtDaysHavePassed) {
    const Clock::TimePoint now = At(2026, 3, 5);
    profile._saveDayDoubleGold = 3;
    profile._saveTimeDoubleGold = Stamp(now - std::chrono::hours(24 * 2 + 23));
    profile._saveDayDoubleExp = 3;
    profile._saveTimeDoubleExp = Stamp(now - std::chrono::hours(24 * 3));
    calendar.SetExpGold();
    EXPECT_EQ(profile._saveDayDoubleGold, 3);
    EXPECT_EQ(profile._saveDayDoubleExp, 0);
}

}  // namespace
}  // namespace ravude::ui
