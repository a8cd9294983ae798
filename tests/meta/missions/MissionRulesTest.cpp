// The missions' rules: tiers and their claims, the rewards of each kind and the missions a claim raises,
// the boss missions' fresh tiers, the order of the system and daily lists, their dots, the special
// mission's life and the event missions' claim.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/GameObject.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/AllMissionManager.h"
#include "meta/missions/MissionRules.h"
#include "meta/missions/MissionWorld.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"

namespace {

// Builds one tier of a mission. Several rows with the same id and a rising star form its tiers;
// type2 is the tab in the system list, kind picks the reward and bonus is its amount. Ids from
// 1000 on get a 1 in the third field, which marks them as daily.
DataMission Row(int id, int star, int type2, int kind, int bonus, int target) {
    return DataMission{id, star, id >= 1000 ? 1 : 0, type2, kind, bonus, target, "quest_kill"};
}

class MissionRulesTest : public testing::Test {
protected:
    // The records and the mission manager must exist before a test claims anything, since claims
    // raise other missions. The profile's lists get their full length here because they are read
    // and written by index, and -1 stands for no mission taken.
    void SetUp() override {
        MakeMissionWorld(world);
        DataController& d = DataController::Get();
        for (int id = 0; id < 18; ++id) {
            d.ListHeroInfo.push_back(HeroInfo::Create(id, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0},
                                                      {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                                      0));
        }
        GameManager& p = GameManager::Get();
        p.MaterialCondition.assign(4, 0);
        p.levelHero.assign(18, 0);
        p.idMissionDaily.assign(11, -1);
        p.idMissionSpecial = -1;
        // The time stands still until a test advances it, so the special mission's remaining
        // seconds can be compared exactly.
        clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0));
    }
    // The id serves as the index because MakeMissionWorld appends system missions 0 to 82 in
    // order. The reference reaches the shared record itself, so a change made through it is what
    // the rules read.
    MissionMain& System(int id) { return *DataController::Get().ListMissionSystem[static_cast<size_t>(id)]; }
    // Daily ids start at 1000, so mission 1008 stands at index 8.
    MissionMain& Daily(int id) {
        return *DataController::Get().ListMissionDaily[static_cast<size_t>(id - 1000)];
    }

    TestWorld world;
    services::Clock clock;
};

TEST_F(MissionRulesTest, TiersCompareTheRunningTotalAndAClaimMovesToTheNext) {
    // One mission with three tiers: 100 coins at 10, 20 gems at 50 and 30 stones at 100.
    const std::vector<DataMission> rows = {Row(5, 0, 0, 0, 100, 10), Row(5, 1, 0, 1, 20, 50),
                                           Row(5, 2, 0, 2, 30, 100)};
    MissionMain& m = System(5);
    // A claim does not use progress up: 57 passes the first two targets, so two claims succeed in
    // a row and the third tier still shows 57/100.
    m.progress = 57;
    struct Step {
        bool reached;
        std::string text;
        // Running totals after the step's claim, not the amount of that claim. The third step
        // repeats the second's totals because its claim is refused.
        int coins, gems, stones;
    } steps[] = {{true, "57/10", 100, 0, 0}, {true, "57/50", 100, 20, 0}, {false, "57/100", 100, 20, 0}};
    GameManager& p = GameManager::Get();
    p.totalCoin = p.totalGem = p.totalStone = 0;
    for (const Step& s : steps) {
        const missions::TierView v = missions::ViewOf(m, rows);
        EXPECT_EQ(v.reached, s.reached) << s.text;
        EXPECT_EQ(v.progressText, s.text);
        // Called even when the tier is not reached, to show that Claim checks the target itself
        // and doesn't rely on the caller.
        missions::Claim(p, m, rows, false);
        EXPECT_EQ(p.totalCoin, s.coins) << s.text;
        EXPECT_EQ(p.totalGem, s.gems) << s.text;
        EXPECT_EQ(p.totalStone, s.stones) << s.text;
    }
    // starMission is the index of the tier being worked on, so two paid claims leave it at 2.
    EXPECT_EQ(m.starMission, 2);
    EXPECT_FLOAT_EQ(missions::ViewOf(m, rows).fill, 0.57f);
    m.progress = 100;
    EXPECT_TRUE(missions::Claim(p, m, rows, false).claimed);
    // With the third tier paid no row is left for this mission, and the next claim has nothing to
    // pay although progress still meets the last target.
    EXPECT_TRUE(missions::ViewOf(m, rows).allClaimed);
    EXPECT_FALSE(missions::Claim(p, m, rows, false).claimed);  // nothing left to claim
    EXPECT_EQ(p.totalStone, 30);
    // The coin, gem and stone payments counted on their own missions.
    EXPECT_EQ(System(51).progress, 100);
    // The gem tier was paid once, so its mission stands at exactly 20; refused claims add nothing
    // to these counters.
    EXPECT_EQ(System(52).progress, 20);
    EXPECT_EQ(System(53).progress, 30);
}

TEST_F(MissionRulesTest, EachRewardKindPaysItsField) {
    struct Case {
        int kind, amount;
        // A member pointer lets one loop check several plain fields. It is null for kinds 3 and 4,
        // which pay into MaterialCondition, and for kind 9, where just the claim and its fly value
        // are checked.
        int GameManager::*field;
        int conditionIndex;  // for the condition materials
        // Which counter the reward pieces fly to: 0 coins, 1 gems, 2 stones. With -1 there is no
        // such counter, and the missions screen redraws its numbers at once.
        int fly;
    } cases[] = {
        {0, 500, &GameManager::totalCoin, -1, 0},
        {1, 20, &GameManager::totalGem, -1, 1},
        {2, 30, &GameManager::totalStone, -1, 2},
        {3, 4, nullptr, 0, -1},
        {4, 5, nullptr, 1, -1},
        {5, 2, &GameManager::totalTicketRaid, -1, -1},
        {6, 1, &GameManager::totalTicket, -1, -1},
        {9, 7, nullptr, -1, -1},
    };
    for (const Case& c : cases) {
        GameManager& p = GameManager::Get();
        const std::vector<DataMission> rows = {Row(7, 0, 0, c.kind, c.amount, 1)};
        // A fresh record for each kind, with progress 1 against a target of 1, so the tier is
        // reached and the previous case's claim cannot block it.
        MissionMain m = *MissionMain::Create(7, 0, 0, 1, 0);
        // The profile carries over from case to case, so the payment is measured as a difference.
        const int before = c.field ? p.*c.field : 0;
        const int condBefore =
            c.conditionIndex >= 0 ? p.MaterialCondition[static_cast<size_t>(c.conditionIndex)] : 0;
        const missions::Claimed r = missions::Claim(p, m, rows, false);
        EXPECT_TRUE(r.claimed) << c.kind;
        EXPECT_EQ(r.fly, c.fly) << c.kind;
        if (c.field) {
            EXPECT_EQ(p.*c.field - before, c.amount) << c.kind;
        }
        if (c.conditionIndex >= 0) {
            EXPECT_EQ(p.MaterialCondition[static_cast<size_t>(c.conditionIndex)] - condBefore, c.amount)
                << c.kind;
        }
    }
}

TEST_F(MissionRulesTest, ADailyClaimRaisesItsTwoMissionsAndBossMissionsStartTheirNextTierAnew) {
    GameManager& p = GameManager::Get();
    const std::vector<DataMission> daily = {Row(1008, 0, 2, 1, 20, 1)};
    Daily(1008).progress = 1;
    // The last argument marks the claim as one from the daily list. Besides its 20 gems it adds
    // one to system mission 36 and one to daily mission 1014.
    missions::Claim(p, Daily(1008), daily, true);
    EXPECT_EQ(System(36).progress, 1);
    EXPECT_EQ(Daily(1014).progress, 1);
    EXPECT_TRUE(missions::ViewOf(Daily(1008), daily).allClaimed);

    const std::vector<DataMission> boss = {Row(26, 0, 1, 1, 10, 1), Row(26, 1, 1, 1, 10, 1),
                                           Row(26, 2, 1, 1, 10, 1)};
    MissionMain& b = System(26);
    // Starts on the second of three tiers, so this claim still has a tier to move on to.
    b.starMission = 1;
    b.progress = 1;
    b.receive = 1;
    missions::Claim(p, b, boss, false);
    EXPECT_EQ(b.starMission, 2);
    // Unlike mission 5 above, whose 57 carried over from tier to tier, this one must be earned
    // again: progress and receive both return to 0.
    EXPECT_EQ(b.progress, 0);
    EXPECT_EQ(b.receive, 0);
    b.progress = 1;
    b.receive = 1;
    // The reset belongs to the move to a new tier. After the third there is none, so both values
    // stay at 1.
    missions::Claim(p, b, boss, false);  // the last tier keeps what it had
    EXPECT_EQ(b.progress, 1);
    EXPECT_EQ(b.receive, 1);
}

TEST_F(MissionRulesTest, ASystemTabListsReachedMissionsFirstAndCountsItsDots) {
    // Tab 2: A (reached), B (open), C (reached), D (every tier claimed), in table order; tab 3: E reached.
    const std::vector<DataMission> table = {
        Row(10, 0, 2, 0, 1, 5), Row(10, 1, 2, 0, 1, 9), Row(11, 0, 2, 0, 1, 5),  Row(12, 0, 2, 0, 1, 5),
        Row(13, 0, 2, 0, 1, 5), Row(14, 0, 3, 0, 1, 1), Row(1002, 0, 2, 0, 1, 1)};
    // 5 meets mission 10's current target of 5; its second tier, at 9, does not matter yet. Two
    // rows in the table still make one entry in the list.
    System(10).progress = 5;
    System(12).progress = 100;
    // Star 1 lies past mission 13's single tier, so it counts as claimed, and its progress of 100
    // must not make it look reached.
    System(13).starMission = 1;
    System(13).progress = 100;
    System(14).progress = 1;
    // Reached missions come first, later rows ahead of earlier ones: 12, then 10. The open 11
    // follows and the claimed 13 closes the list. Row 1002 also names tab 2 but is a daily
    // mission, so it is left out.
    EXPECT_EQ(missions::SystemTabOrder(DataController::Get(), table, 2), (std::vector<int>{12, 10, 11, 13}));
    const auto dots = missions::SystemTabDots(DataController::Get(), table);
    // The index is the tab: two reached missions, 10 and 12, in tab 2 and one, 14, in tab 3.
    // SystemReady is their sum, 3.
    EXPECT_EQ(dots, (std::array<int, 6>{0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(missions::SystemReady(DataController::Get(), table), 3);
    // Claiming the last reached tier of a tab clears its dot; the mission counts once whatever its progress.
    System(14).starMission = 1;
    EXPECT_EQ(missions::SystemTabDots(DataController::Get(), table)[3], 0);
}

TEST_F(MissionRulesTest, TheDailyListPutsClaimableFirstAndClaimedLastAndItsDotIgnoresOtherDays) {
    GameManager& p = GameManager::Get();
    std::vector<DataMission> table;
    for (int id = 1000; id <= 1014; ++id) table.push_back(Row(id, 0, 0, 0, 10, 2));
    // Today's list has eleven places and -1 marks an empty one, which must be skipped and not
    // looked up as a mission.
    p.idMissionDaily = {1002, 1005, 1008, 1013, -1, -1, -1, -1, -1, -1, -1};
    Daily(1002).progress = 2;
    Daily(1002).starMission = 1;  // claimed
    Daily(1008).progress = 2;     // reached
    Daily(1013).progress = 5;     // reached
    Daily(1011).progress = 9;     // reached, but not today's
    // 1008 and 1013 are claimable and appear in reverse order, then the open 1005, then the
    // claimed 1002.
    EXPECT_EQ(missions::DailyOrder(p, DataController::Get(), table),
              (std::vector<int>{1013, 1008, 1005, 1002}));
    // Mission 1011 has reached its target but is not in today's list, and 1002 is already claimed,
    // which leaves two.
    EXPECT_EQ(missions::DailyReady(p, DataController::Get(), table), 2);
}

TEST_F(MissionRulesTest, TheSpecialMissionRunsTwoHoursAndPaysOneSoul) {
    GameManager& p = GameManager::Get();
    // A level above 0 makes a hero owned, so Take has two candidates, heroes 2 and 5.
    p.levelHero[2] = 1;
    p.levelHero[5] = 3;
    DataController::Get().ListMissionSpecial[5]->progress = 77;  // a former mission's count
    missions::SpecialMission special(p, DataController::Get(), clock);
    EXPECT_EQ(special.State(), missions::SpecialState::None);
    // The function passed in replaces the random draw: it gets the number of candidates, 2, and
    // returns index 1, which is hero 5. Taking the mission also clears the 77 left in that hero's
    // record.
    ASSERT_TRUE(special.Take([](int n) { return n - 1; }));  // the last owned hero
    EXPECT_EQ(p.idMissionSpecial, 5);
    EXPECT_EQ(special.Progress(), 0);
    EXPECT_EQ(special.Target(), 20000);
    EXPECT_EQ(special.SecondsLeft(), 7200);
    EXPECT_FALSE(special.Collect());
    clock.Advance(std::chrono::minutes(90));
    // 90 of the 120 minutes have passed, so 1800 seconds remain.
    EXPECT_EQ(missions::Clock3(special.SecondsLeft()), "0:30:00");
    // Progress arrives by the same event the game raises. The manager made in SetUp writes it to
    // the hero's record, and the special mission reads it from there.
    EventManager::TriggerEvent("MissionSpecial", 5, 20000);
    EXPECT_EQ(special.State(), missions::SpecialState::Reached);
    EXPECT_TRUE(special.Collect());
    // The second call must fail, or the soul and the event's counter below would both read 2.
    EXPECT_FALSE(special.Collect());
    EXPECT_EQ(DataController::Get().GetHeroByID(5)->soul, 1);
    EXPECT_EQ(p.progressMissionSpecialEvent, 1);
    EXPECT_EQ(special.State(), missions::SpecialState::Collected);
    // 90 + 31 minutes is one minute past the two hours; the time left stops at 0 and does not go
    // to -60.
    clock.Advance(std::chrono::minutes(31));
    special.MarkOverIfDue();
    EXPECT_EQ(special.State(), missions::SpecialState::Over);
    EXPECT_EQ(special.SecondsLeft(), 0);
}

TEST_F(MissionRulesTest, AnEventMissionPaysOneSnowmanOnce) {
    GameManager& p = GameManager::Get();
    // The fourth argument is the progress: 12 is past this mission's target of 10, while the open
    // one below stops at 299, one short of 300.
    MissionMain m = *MissionMain::Create(1, 3, 0, 12, 0);  // target 10
    EXPECT_TRUE(missions::ClaimEvent(p, m));
    EXPECT_FALSE(missions::ClaimEvent(p, m));
    MissionMain open = *MissionMain::Create(0, 3, 0, 299, 0);  // target 300
    EXPECT_FALSE(missions::ClaimEvent(p, open));
    EXPECT_EQ(p.numberSnowman, 1);
}

}  // namespace
