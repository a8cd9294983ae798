// The reward calendar, its login-day boxes and the login track: which day a collect pays and what it
// credits in each cycle, the doubled collect, the heroes and items of their days, the mission hooks, and
// the refusals that change nothing.
#include <algorithm>

#include "engine/Random.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/MailBox.h"
#include "meta/events/DailyCalendar.h"
#include "meta/events/EventFixture.h"
#include "ui/menu/MenuCalendar.h"

// The probe type is defined in EventFixture.h but registered here, not in that header, which
// EventScreensTest.cpp includes as well.
ENGINE_COMPONENT(eventprobe::MissionHeard);

namespace {

using events::DailyCalendar;
using events::LoginTrack;

// The calendar holds on to the shared profile and data, so a test changes gm() or data() between
// collects and the same calendar sees it. Members are built in the order declared: the roller has
// to stand before the calendar that takes it, and both exist before SetUp fills the record lists.
class DailyCalendarTest : public EventFixture {
protected:
    // Days 0 to collected-1 collected, then `open` days open.
    void Days(int collected, int open) {
        // Every day is first locked again, so nothing carries over from an earlier case. The loop
        // writes without a bounds check, so collected plus open must not exceed kDays.
        gm().BonusDailyRewards.assign(DailyCalendar::kDays, 0);
        // A day is 0 while locked, 1 when open and 2 once collected: Days(3, 2) gives 2, 2, 2, 1,
        // 1 and then zeros.
        for (int i = 0; i < collected + open; ++i)
            gm().BonusDailyRewards[static_cast<size_t>(i)] = i < collected ? 2 : 1;
    }
    SetDataItemsInGame roller;
    DailyCalendar calendar{gm(), data(), roller};
};

TEST_F(DailyCalendarTest, EachCycleHasItsTableAndACollectPaysTheEarliestOpenDayWithItsMissionEvent) {
    // Days count from 0 here, so day 31 is the 32nd box. The member pointer lets one loop check
    // gems, coins and stones alike.
    struct Case {
        int countMonth, day;
        int GameManager::*field;
        int gain;
        int mission;  // -1: none
    } cases[] = {
        {0, 0, &GameManager::totalGem, 100, 52},   {0, 3, &GameManager::totalCoin, 2000, 51},
        {0, 5, &GameManager::totalStone, 100, 53}, {0, 31, &GameManager::totalCoin, 10000, 51},
        {1, 0, &GameManager::totalGem, 20, 52},    {1, 1, &GameManager::totalCoin, 2500, 51},
        {3, 33, &GameManager::totalGem, 150, 52},  {1, 29, &GameManager::totalCoin, 5000, 51},
    };
    for (const Case& c : cases) {
        gm().countMonth = c.countMonth;
        // Two open days prove that a collect takes just the earlier one. Day 33 is the highest a
        // case can use, since its second open day already fills index 34, the last.
        Days(c.day, 2);
        const int before = gm().*c.field;
        // Without this the events of earlier cases would remain, and the comparison with a single
        // pair below would fail.
        probe->heard.clear();
        auto grant = calendar.Collect();
        ASSERT_TRUE(grant) << "cycle " << c.countMonth << " day " << c.day;
        EXPECT_EQ(grant->day, c.day);
        EXPECT_EQ(gm().*c.field - before, c.gain) << "cycle " << c.countMonth << " day " << c.day;
        EXPECT_EQ(gm().BonusDailyRewards[static_cast<size_t>(c.day)], 2);
        EXPECT_EQ(gm().BonusDailyRewards[static_cast<size_t>(c.day) + 1], 1) << "the next open day waits";
        EXPECT_EQ(probe->heard, (std::vector<std::pair<int, int>>{{c.mission, c.gain}}));
    }
}

TEST_F(DailyCalendarTest, MaterialsPayTheirCountAndTheDoubledCollectPaysTwice) {
    // An index from 100 up selects MaterialUpgrade after taking 100 off, so 105 is its element 5;
    // lower ones index MaterialCondition as they are.
    struct Case {
        int countMonth, day, times;
        size_t conditionIndex;  // MaterialCondition or, from 100, MaterialUpgrade
        int gain;
    } cases[] = {
        {0, 4, 1, 0, 1},    // day 5 of the first cycle: condition material 3, exactly 1
        {0, 18, 2, 0, 4},   // day 19: two of condition material 3, doubled
        {0, 32, 1, 1, 2},   // day 33: condition material 4
        {1, 4, 2, 100, 6},  // day 5 of a later cycle: upgrade material 100, 3 doubled
        {1, 32, 1, 105, 3},
    };
    for (const Case& c : cases) {
        gm().countMonth = c.countMonth;
        Days(c.day, 1);
        // The reference points at the counter itself, so reading it after the collect shows the
        // new amount, provided the collect credits in place and does not resize the list.
        int& counter = c.conditionIndex >= 100 ? gm().MaterialUpgrade[c.conditionIndex - 100]
                                               : gm().MaterialCondition[c.conditionIndex];
        const int before = counter;
        auto grant = calendar.Collect(c.times);
        ASSERT_TRUE(grant);
        EXPECT_EQ(counter - before, c.gain) << "day " << c.day << " cycle " << c.countMonth;
        // The returned reward has to carry the multiplied count, 3 times 2 being 6, and not the
        // table's single amount.
        EXPECT_EQ(grant->reward.count, c.gain);
    }
    gm().countMonth = 0;
    Days(7, 1);
    const int gems = gm().totalGem;
    calendar.Collect(2);
    EXPECT_EQ(gm().totalGem - gems, 300) << "day 8's 150 gems, doubled";
}

TEST_F(DailyCalendarTest, AHeroDayMakesTheHeroOwnedOrGivesItASoul) {
    gm().countMonth = 0;
    // Every hero starts unowned, so the first collect of a hero day has to take the ownership
    // branch.
    gm().levelHero.assign(18, 0);
    const int souls = data().GetHeroByID(11)->soul;
    Days(29, 1);
    ASSERT_TRUE(calendar.Collect());
    EXPECT_EQ(gm().levelHero[11], 1) << "not owned: owned at level 1";
    EXPECT_EQ(data().GetHeroByID(11)->soul, souls);

    // The same day is opened again while the hero stays owned from the collect above, which leads
    // to the soul branch.
    Days(29, 1);
    ASSERT_TRUE(calendar.Collect());
    EXPECT_EQ(gm().levelHero[11], 1);
    EXPECT_EQ(data().GetHeroByID(11)->soul, souls + 1) << "owned: one soul more";

    gm().levelHero[3] = 0;
    const int souls3 = data().GetHeroByID(3)->soul;
    Days(8, 1);
    // The two payments are decided one after the other: the first makes the hero owned, and the
    // second then finds it owned. A single decision for both would miss the soul.
    ASSERT_TRUE(calendar.Collect(2));
    EXPECT_EQ(gm().levelHero[3], 1);
    EXPECT_EQ(data().GetHeroByID(3)->soul, souls3 + 1) << "doubled: owned, then a soul";
}

TEST_F(DailyCalendarTest, ARandomItemDayPutsAnItemOfItsWeekBandInTheBag) {
    gm().countMonth = 0;
    // These are the last days of the five weeks, and the level is the day divided by seven: 13 / 7
    // is 1 and 34 / 7 is 4.
    struct Case {
        int day, itemType, levelId;
    } cases[] = {{6, 0, 0}, {13, 7, 1}, {20, 4, 2}, {27, 3, 3}, {34, 8, 4}};
    for (const Case& c : cases) {
        Days(c.day, 1);
        const size_t bag = data().ItemBags.size();
        // The counter supplies the next item's ID and has to move on by one for each item made, or
        // two items would share an ID.
        const int next = gm().countList;
        auto grant = calendar.Collect();
        ASSERT_TRUE(grant);
        // This has to stop the test on failure, because back() below would otherwise read an old
        // item or an empty bag.
        ASSERT_EQ(data().ItemBags.size(), bag + 1) << "day " << c.day + 1;
        const auto& item = data().ItemBags.back();
        EXPECT_EQ(item->type, c.itemType);
        EXPECT_EQ(item->levelID, c.levelId);
        EXPECT_EQ(item->colour, 2);
        EXPECT_EQ(item->ItemID, next);
        EXPECT_EQ(item->isUse, -1);
        EXPECT_EQ(gm().countList, next + 1);
    }
    Days(6, 1);
    const size_t bag = data().ItemBags.size();
    calendar.Collect(2);
    EXPECT_EQ(data().ItemBags.size(), bag + 2) << "the doubled collect makes two items";
}

TEST_F(DailyCalendarTest, NothingIsPaidWithoutAnOpenDayAndTheLoginMissionOnlyRises) {
    // Three days are collected and the fourth is still locked, so there is no open day to pay.
    Days(3, 0);
    const int gems = gm().totalGem, coins = gm().totalCoin;
    EXPECT_FALSE(calendar.CanCollect());
    EXPECT_FALSE(calendar.Collect());
    Days(35, 0);
    // With the whole cycle collected the day returned is 35, one past the last index, so it must
    // not be used to index the list unchecked.
    EXPECT_EQ(calendar.CollectDay(), 35);
    EXPECT_FALSE(calendar.Collect());
    EXPECT_EQ(gm().totalGem, gems);
    EXPECT_EQ(gm().totalCoin, coins);
    EXPECT_TRUE(probe->heard.empty());

    // Mission 37 follows the number of days collected, including the one just paid: 2 + 1 is 3 and
    // leaves 10 alone, while 12 + 1 raises it to 13.
    auto mission = data().GetMissionMainByID(37);
    ASSERT_TRUE(mission);
    mission->progress = 10;
    Days(2, 1);
    calendar.Collect();
    EXPECT_EQ(mission->progress, 10) << "three days collected do not lower ten";
    Days(12, 1);
    calendar.Collect();
    EXPECT_EQ(mission->progress, 13);
}

TEST_F(DailyCalendarTest, ThreeMissedDaysOpenOneDayAndAFullCycleRestartsOnTheLaterTable) {
    // The menu works on the same profile as the fixture's calendar, so a day it opens can be
    // collected there at once.
    ravude::ui::MenuCalendar menu(gm(), data(), MailBox::Get(), clock(), engine::Random::Source(),
                                  services::Platform::Get().localization());
    gm().countMonth = 0;
    Days(4, 0);
    // A stamp four days old leaves three whole days without a visit, yet the count goes from 4 to
    // 5 and not to 8.
    gm()._saveDateDaily = StampAgo(4 * 86400);
    ASSERT_TRUE(menu.RefreshNewDay());
    EXPECT_EQ(calendar.OpenedDays(), 5) << "a return after days away opens one day";
    EXPECT_TRUE(calendar.Collect());
    EXPECT_FALSE(calendar.Collect());

    // All 35 days are collected, so the next new day has none left to open: the refresh raises the
    // cycle and opens the first day again. That day pays 20 gems, where the first cycle's table
    // would pay 100.
    Days(35, 0);
    gm()._saveDateDaily = StampAgo(86400);
    ASSERT_TRUE(menu.RefreshNewDay());
    EXPECT_EQ(gm().countMonth, 1);
    const int gems = gm().totalGem;
    ASSERT_TRUE(calendar.Collect());
    EXPECT_EQ(gm().totalGem - gems, 20) << "day 1 of a later cycle";
}

TEST_F(DailyCalendarTest, LoginBoxesAreEachGivenOnceEvenWhenTheirWindowWasMissed) {
    auto hero = data().GetHeroByID(1);
    struct Case {
        int loginDays;
        std::vector<int> before, given;
    } cases[] = {
        {1, {0, 0, 0, 0, 0}, {}},
        {2, {0, 0, 0, 0, 0}, {0}},
        {5, {1, 0, 0, 0, 0}, {1}},
        {6, {1, 0, 0, 0, 0}, {1, 2}},  // box 1's window (4 and 5) passed unopened: still given
        {23, {1, 1, 1, 1, 1}, {}},
        {40, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        gm()._saveLoginEvent = c.loginDays;
        // The flags are what keeps a box from being given twice: a box already marked 1 is skipped
        // however many login days have passed, as the row with 23 days shows.
        gm().BonusEvent = c.before;
        const int souls = hero->soul;
        EXPECT_EQ(calendar.GiveLoginBoxes(), c.given) << "login days " << c.loginDays;
        // Each of these boxes holds two souls of hero 1, so the two boxes given at 6 days add
        // four.
        EXPECT_EQ(hero->soul - souls, 2 * static_cast<int>(c.given.size()));
        EXPECT_TRUE(calendar.GiveLoginBoxes().empty()) << "a second opening gives nothing";
    }
    EXPECT_EQ(DailyCalendar::LoginDaysShown(23), 10);
    EXPECT_EQ(DailyCalendar::LoginDaysShown(7), 7);
}

TEST_F(DailyCalendarTest, TheLoginTrackPaysEachOpenDayOnceInAnyOrder) {
    gm().BonusLoginEvent.assign(LoginTrack::kDays, 0);
    for (int i = 0; i <= 4; ++i) gm().BonusLoginEvent[static_cast<size_t>(i)] = 1;
    const int ingots = gm().MaterialUpgrade[3], progress = gm().progressCollectIngotEvent;
    // Days 0 to 3 are still open at this point. Unlike the calendar, the track pays the day asked
    // for and not the earliest one.
    EXPECT_TRUE(LoginTrack::Collect(gm(), 4));
    EXPECT_EQ(gm().MaterialUpgrade[3] - ingots, 20);
    EXPECT_EQ(gm().progressCollectIngotEvent - progress, 20) << "ingots count toward the monthly event";
    EXPECT_FALSE(LoginTrack::Collect(gm(), 4)) << "collected";
    EXPECT_FALSE(LoginTrack::Collect(gm(), 5)) << "locked";
    EXPECT_FALSE(LoginTrack::Collect(gm(), 14)) << "no such day";
    // Comparing the whole list shows that the refused days 5 and 14 changed no flag and that the
    // earlier open days still wait.
    EXPECT_EQ(gm().BonusLoginEvent, (std::vector<int>{1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    struct Case {
        int day;
        int GameManager::*field;
        int gain;
    } cases[] = {{0, &GameManager::totalCoin, 10000},    {1, &GameManager::totalEnergy, 50},
                 {3, &GameManager::totalTicket, 30},     {7, &GameManager::totalAncientToken, 100},
                 {9, &GameManager::totalTicketRaid, 20}, {12, &GameManager::totalGem, 400}};
    for (const Case& c : cases) {
        // Days after 4 are still locked from the setup above, so each case opens its own day
        // first.
        gm().BonusLoginEvent[static_cast<size_t>(c.day)] = 1;
        const int before = gm().*c.field;
        EXPECT_TRUE(LoginTrack::Collect(gm(), c.day));
        EXPECT_EQ(gm().*c.field - before, c.gain) << "day " << c.day;
    }
}

}  // namespace
