// The side modes' rules with their tables: the lobbies' start order and difficulty gates, the tower's
// floors and rewards, the boss event's levels, health texts and rewards, the dead city's weekdays, and
// the result screens' time texts.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/modes/BossEventRules.h"
#include "meta/modes/DeadCityRules.h"
#include "meta/modes/LobbyStart.h"
#include "meta/modes/SideModeResult.h"
#include "meta/modes/SystemClearGoldDungeon.h"
#include "meta/modes/TowerRules.h"
#include "services/Clock.h"
#include "services/Localization.h"
#include "support/TestWorld.h"
#include "ui/menu/MenuCalendar.h"

namespace modeprobe {
// Hears the mission events with their key, id and amount.
class ModeMissionProbe : public engine::Behaviour {
public:
    // Entries read id x amount, such as 9x1, in the order raised. Both keys write to this one
    // list, so a test can compare the whole sequence.
    std::vector<std::string> heard;
    // A payload that is no number is noted as -1, so it shows up in the comparison and is not
    // dropped.
    void OnEvent(const EventParam& p) {
        heard.push_back(std::to_string(static_cast<int>(EventParam::Number(p.data).value_or(-1))) + "x" +
                        std::to_string(static_cast<int>(EventParam::Number(p.data2).value_or(-1))));
    }
};
}  // namespace modeprobe

ENGINE_COMPONENT(modeprobe::ModeMissionProbe);

namespace {

using side_lobby::Lobby;
using side_lobby::StartStep;

class ModeRulesTest : public testing::Test {
protected:
    // The event manager comes first because the listeners below are registered with it. The team
    // gets hero 0 in its first slot, so a start is not held up by an empty team unless a test
    // clears it.
    void SetUp() override {
        world.Create("Events")->AddComponent<EventManager>();
        probe = world.Create("Probe")->AddComponent<modeprobe::ModeMissionProbe>();
        for (const char* key : {"MissionEvent", "MissionSystem"})
            EventManager::RegisterListener(
                key, EventManager::Listener(probe, &modeprobe::ModeMissionProbe::OnEvent));
        GameManager& p = GameManager::Get();
        p.ravudeBattle = {0, -1, -1, -1};
        // The material lists need their full length before any reward is paid, since rewards are
        // added by index.
        p.MaterialUpgrade.assign(6, 0);
        p.MaterialFragment.assign(3, 0);
        p.MaterialCondition.assign(4, 0);
    }
    TestWorld world;
    // Belongs to the Probe object in the world; the fixture just keeps the pointer to read what
    // was heard.
    modeprobe::ModeMissionProbe* probe = nullptr;
};

TEST_F(ModeRulesTest, AStartChecksTheKeyThenTheTeamThenSpendsRaisesAndNamesTheMode) {
    struct Case {
        Lobby lobby;
        int mode;
        std::vector<std::string> events;  // mission id x amount, in order
    } cases[] = {
        {Lobby::GoldDungeon, 5, {"9x1", "1011x1"}},
        {Lobby::DeadCity, 3, {"7x1", "1010x1"}},
        {Lobby::BossEvent, 8, {}},
    };
    GameManager& p = GameManager::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // KeyOf points into the profile, so the test sets and reads the very count that Start
        // spends. Each lobby in this table has a key; the tower's null pointer is checked apart,
        // below.
        int& key = *side_lobby::KeyOf(p, c.lobby);
        probe->heard.clear();
        p.indexLoading = 0;

        // No key refuses first, even with an empty team; a negative count is no key either.
        p.ravudeBattle = {-1, -1, -1, -1};
        // The team is empty here as well, so the answer NoKey shows that the key is checked before
        // the team. A count of -2 must stay as it is and not sink further.
        for (int none : {0, -2}) {
            key = none;
            EXPECT_EQ(side_lobby::Start(p, c.lobby), StartStep::NoKey);
            EXPECT_EQ(key, none);
        }
        // An empty team with a key left: nothing spent, the picker fills it.
        key = 1;
        // The refusal comes before any change: the key is still there, no mission was raised and
        // no mode was named. The player can fill the team and start again without losing a try.
        EXPECT_EQ(side_lobby::Start(p, c.lobby), StartStep::FillTeam);
        EXPECT_EQ(key, 1);
        EXPECT_TRUE(probe->heard.empty());
        EXPECT_EQ(p.indexLoading, 0);

        // One hero in any slot is enough, here hero 2 in the third.
        p.ravudeBattle = {-1, -1, 2, -1};
        EXPECT_EQ(side_lobby::Start(p, c.lobby), StartStep::Go);
        EXPECT_EQ(key, 0);
        // The gold dungeon and the dead city each raise two missions by one, the second of them a
        // daily one; the boss event raises none.
        EXPECT_EQ(probe->heard, c.events);
        EXPECT_EQ(p.indexLoading, c.mode);
        EXPECT_EQ(side_lobby::Start(p, c.lobby), StartStep::NoKey) << "the same day's next try";
    }
    // The tower is free: no key, no event.
    probe->heard.clear();
    // A null pointer means the mode costs nothing, so a caller must test it before reading a
    // count.
    EXPECT_EQ(side_lobby::KeyOf(p, Lobby::Tower), nullptr);
    // The team is the one left by the loop, hero 2 in the third slot, so the start goes through.
    EXPECT_EQ(side_lobby::Start(p, Lobby::Tower), StartStep::Go);
    EXPECT_EQ(p.indexLoading, 6);
    EXPECT_TRUE(probe->heard.empty());
}

// The pairs sit on both sides of each gate: the gold dungeon opens difficulty 1 at team level 24
// and 2 at 41, the dead city at 25 and 38. Difficulties 3 and -1 do not exist and are refused even
// at level 99.
TEST_F(ModeRulesTest, DifficultiesOpenAtTheirTeamLevels) {
    struct Case {
        Lobby lobby;
        int level, difficulty;
        bool chosen;
    } cases[] = {
        {Lobby::GoldDungeon, 23, 1, false}, {Lobby::GoldDungeon, 24, 1, true},
        {Lobby::GoldDungeon, 24, 2, false}, {Lobby::GoldDungeon, 40, 2, false},
        {Lobby::GoldDungeon, 41, 2, true},  {Lobby::DeadCity, 24, 1, false},
        {Lobby::DeadCity, 25, 1, true},     {Lobby::DeadCity, 37, 2, false},
        {Lobby::DeadCity, 38, 2, true},     {Lobby::DeadCity, 1, 0, true},
        {Lobby::DeadCity, 99, 3, false},    {Lobby::GoldDungeon, 99, -1, false},
    };
    GameManager& p = GameManager::Get();
    for (const Case& c : cases) {
        p.levelTeam = c.level;
        // Reset for each case, so that a refused choice can be seen to leave the stored difficulty
        // at 0.
        p.key_EasyHardHelllOtherMode = 0;
        EXPECT_EQ(side_lobby::ChooseDifficulty(p, c.lobby, c.difficulty), c.chosen)
            << "level " << c.level << " difficulty " << c.difficulty;
        EXPECT_EQ(p.key_EasyHardHelllOtherMode, c.chosen ? c.difficulty : 0);
    }
}

TEST_F(ModeRulesTest, TowerFloorsShowTheirRulesEnemiesAndRewards) {
    struct Case {
        int floor;
        int rule;
        // Unused places hold -1 and shown counts the used ones. Floor 24 gives 23, 24, 25, while
        // floor 25 has just 24 and 25 left.
        std::array<int, 3> elites;
        int shown;
        std::array<int, 3> numbers;
    } cases[] = {
        {1, 1, {0, 1, 2}, 3, {1, 2, 3}},        {24, 3, {23, 24, 25}, 3, {24, 25, 26}},
        {25, 1, {24, 25, -1}, 2, {25, 26, -1}}, {26, 2, {25, -1, -1}, 1, {26, -1, -1}},
        {27, 6, {26, -1, -1}, 1, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(tower::RuleKey(c.floor), "Notification/RuleArshaTower_" + std::to_string(c.rule));
        const tower::Elites e = tower::ElitesOf(c.floor);
        EXPECT_EQ(e.ids, c.elites);
        EXPECT_EQ(e.shown, c.shown);
        // The number in place i is floor + i as long as it does not pass 26, the last floor: floor
        // 25 gives 25, 26 and -1. Floor 27, the complete tower, shows no number but still has one
        // elite.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tower::FloorNumber(i, c.floor), c.numbers[static_cast<size_t>(i)]);
    }
    // A floor below 1 is shown as the first floor.
    EXPECT_EQ(tower::ShownFloor(0), 1);
    EXPECT_EQ(tower::ShownFloor(-3), 1);

    // The table: floor index, then count × id of its three rewards.
    struct Row {
        // Counted from 0, so it is the floor number less one: index 3 holds the rewards of floor
        // 4.
        int index;
        std::array<tower::Reward, 3> rewards;
    } rows[] = {
        {0, {{{0, 5000}, {4, 25}, {7, 15}}}},     {3, {{{3, 100}, {10, 5}, {13, 1}}}},
        {9, {{{1, 200}, {9, 20}, {15, 1}}}},      {19, {{{3, 500}, {12, 15}, {16, 1}}}},
        {21, {{{0, 30000}, {3, 600}, {11, 20}}}}, {25, {{{0, 30000}, {5, 70}, {12, 20}}}},
    };
    for (const Row& r : rows) {
        const auto got = tower::Rewards(r.index);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(got[k].id, r.rewards[k].id) << "floor index " << r.index << " reward " << k;
            EXPECT_EQ(got[k].count, r.rewards[k].count) << "floor index " << r.index << " reward " << k;
        }
    }
    // Outside 0 to 25 there is no floor, and an id of -1 stands for no reward.
    EXPECT_EQ(tower::Rewards(26)[0].id, -1);
    EXPECT_EQ(tower::Rewards(-1)[0].id, -1);
}

TEST_F(ModeRulesTest, EachTowerRewardIdCreditsItsOwnField) {
    GameManager& p = GameManager::Get();
    SetDataItemsInGame roller;
    struct Case {
        int id;
        // Points straight into the profile. The entries for list elements hold only while the
        // lists keep their storage, so nothing may resize them between this table and the loop.
        int* field;
        bool ingots;
    } cases[] = {
        {0, &p.totalCoin, false},
        {1, &p.totalGem, false},
        {2, &p.totalStone, false},
        {3, &p.totalAncientToken, false},
        {4, &p.MaterialFragment[0], false},
        {6, &p.MaterialFragment[2], false},
        {7, &p.MaterialUpgrade[0], false},
        {9, &p.MaterialUpgrade[2], false},
        {10, &p.MaterialUpgrade[3], true},
        {12, &p.MaterialUpgrade[5], true},
        {13, &p.MaterialCondition[0], false},
        {14, &p.MaterialCondition[1], false},
    };
    // The tested ids run through the lists in blocks: 4 and 6 go to MaterialFragment at id - 4, 7
    // to 12 to MaterialUpgrade at id - 7, and 13 and 14 to MaterialCondition at id - 13. For
    // example, id 12 raises MaterialUpgrade[5].
    for (const Case& c : cases) {
        const int before = *c.field, ingots = p.progressCollectIngotEvent;
        tower::Credit(p, roller, {c.id, 7});
        EXPECT_EQ(*c.field - before, 7) << "id " << c.id;
        // Ids 10 and 12 are ingots and also count towards the ingot event, by the same amount of
        // 7. The other materials leave that counter alone.
        EXPECT_EQ(p.progressCollectIngotEvent - ingots, c.ingots ? 7 : 0) << "id " << c.id;
    }
    const int coins = p.totalCoin;
    tower::Credit(p, roller, {17, 5});
    EXPECT_EQ(p.totalCoin, coins) << "an id outside the table grants nothing";
}

TEST_F(ModeRulesTest, AWonFloorPaysOnceAndOpensTheNext) {
    GameManager& p = GameManager::Get();
    SetDataItemsInGame roller;
    p.key_floorsTower = 4;
    // Floor 4 reads index 3 of the table: 100 of id 3, 5 of id 10 and 1 of id 13. These are the
    // three amounts checked below, and the next floor, 5, opens.
    tower::WinFloor(p, roller, 4);
    EXPECT_EQ(p.totalAncientToken, 100);
    EXPECT_EQ(p.MaterialUpgrade[3], 5);
    EXPECT_EQ(p.MaterialCondition[0], 1);
    EXPECT_EQ(p.key_floorsTower, 5);

    p.key_floorsTower = 26;
    // Winning the last floor moves the key to kComplete, the mark of a finished tower, which
    // WinFloor must then leave untouched.
    tower::WinFloor(p, roller, 26);
    EXPECT_EQ(p.key_floorsTower, tower::kComplete);
    const int coins = p.totalCoin;
    tower::WinFloor(p, roller, tower::kComplete);
    EXPECT_EQ(p.totalCoin, coins) << "past the last floor nothing is paid";
    EXPECT_EQ(p.key_floorsTower, tower::kComplete) << "and nothing opens";
}

TEST_F(ModeRulesTest, TheTowerStartRefusesACompleteTowerAndAFullBagBeforeTheTwoTaps) {
    GameManager& p = GameManager::Get();
    auto& bag = DataController::Get().ItemBags;
    p.totalSlotBag = 40;
    for (int i = 0; i < 40; ++i) {
        bag.push_back(std::make_shared<ItemController>());
        // Any isUse other than -1 means the item is worn. Worn items take no slot, so 40 items
        // fill 39 of the 40 slots.
        bag.back()->isUse = i == 0 ? 3 : -1;  // one worn: 39 unworn
    }
    p.key_floorsTower = 5;
    // The second argument is the number of taps so far: the first tap shows the hero picker, the
    // second starts the floor.
    EXPECT_EQ(tower::Start(p, 0), tower::StartCheck::ShowPicker);
    p.ravudeBattle = {-1, -1, -1, -1};
    EXPECT_EQ(tower::Start(p, 1), tower::StartCheck::FillTeam);
    p.ravudeBattle = {1, -1, -1, -1};
    p.indexLoading = 0;
    // One free slot is enough to start. As in the other lobbies, it is at this point that the mode
    // number, 6, is stored.
    EXPECT_EQ(tower::Start(p, 1), tower::StartCheck::Go);
    EXPECT_EQ(p.indexLoading, 6);

    // Taking the worn item off fills the last slot, and the same call that just started the floor
    // is now refused.
    bag.front()->isUse = -1;  // 40 unworn of 40 slots
    p.indexLoading = 0;
    EXPECT_EQ(tower::Start(p, 1), tower::StartCheck::BagFull);
    // The bag is still full, so the answer Complete shows that the finished tower is checked ahead
    // of the bag.
    p.key_floorsTower = tower::kComplete;
    EXPECT_EQ(tower::Start(p, 1), tower::StartCheck::Complete);
    // Neither refusal may name a mode: the value reset to 0 above is unchanged.
    EXPECT_EQ(p.indexLoading, 0);
}

TEST_F(ModeRulesTest, BossLevelsPayTheirRewardsAndRise) {
    struct Case {
        int boss, level;
        std::vector<std::pair<int, int>> rewards;  // code, count
        int portrait;
    } cases[] = {
        {0, 0, {{0, 10000}, {2, 420}}, 5},
        {0, 4, {{0, 104100}, {2, 2911}}, 1},
        {0, 3, {{0, 60200}, {2, 1833}}, 0},
        {1, 0, {{150, 35}, {151, 35}, {152, 35}}, 8},
        {1, 4, {{150, 341}, {151, 341}, {152, 341}}, 2},
        {2, 0, {{103, 10}, {104, 10}, {105, 10}}, 7},
        {2, 3, {{103, 30}, {104, 30}, {105, 30}}, 14},
    };
    GameManager& p = GameManager::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boss) + " at level " + std::to_string(c.level));
        EXPECT_EQ(boss_event::Portrait(c.boss, c.level), c.portrait);
        p.totalCoin = p.totalStone = p.progressCollectIngotEvent = 0;
        p.MaterialUpgrade.assign(6, 0);
        p.MaterialFragment.assign(3, 0);
        p.typeBossEvent = c.boss;
        // The three bosses start at the same level, so a win credited to the wrong one would show
        // in the comparison of the others below.
        p.levelBossEvent1 = p.levelBossEvent2 = p.levelBossEvent3 = c.level;
        std::vector<std::pair<int, int>> paid;
        // The rewards are those of the level before the win: boss 0 at level 4 pays 104100 coins
        // and then rises to 5. The returned list is what was paid, and the balances below must
        // agree with it.
        for (const auto& r : boss_event::CreditWin(p)) paid.emplace_back(r.code, r.count);
        EXPECT_EQ(paid, c.rewards);
        const int n = c.rewards[0].second;
        if (c.boss == 0) {
            EXPECT_EQ(p.totalCoin, n);
            EXPECT_EQ(p.totalStone, c.rewards[1].second);
        } else if (c.boss == 1) {
            // Codes 150 to 152 fill the three fragments, one each, with the same count.
            EXPECT_EQ(p.MaterialFragment, (std::vector<int>{n, n, n}));
        } else {
            // Codes 103 to 105 are the ingots in places 3 to 5. They also count for the ingot
            // event, so three rewards of 10 add 30.
            EXPECT_EQ(p.MaterialUpgrade, (std::vector<int>{0, 0, 0, n, n, n}));
            EXPECT_EQ(p.progressCollectIngotEvent, 3 * n);
        }
        EXPECT_EQ(boss_event::Level(p, c.boss), c.level + 1);
        for (int other = 0; other < boss_event::kBosses; ++other) {
            if (other == c.boss) continue;
            EXPECT_EQ(boss_event::Level(p, other), c.level);
        }
    }
    // Beaten five times: its button goes, a further win pays nothing but still counts.
    p.totalCoin = 0;
    p.typeBossEvent = 0;
    // Level 4 is the last that pays. The first win below pays it and reaches 5, where the boss is
    // no longer available; the second returns an empty list and still raises the level to 6.
    p.levelBossEvent1 = 4;
    boss_event::CreditWin(p);
    EXPECT_FALSE(boss_event::Available(p, 0));
    EXPECT_TRUE(boss_event::Available(p, 1));
    EXPECT_TRUE(boss_event::CreditWin(p).empty());
    EXPECT_EQ(p.levelBossEvent1, 6);
    // The coins of the first win alone, since the second added none.
    EXPECT_EQ(p.totalCoin, 104100);
    // Another boss number changes nothing.
    p.typeBossEvent = 3;
    EXPECT_TRUE(boss_event::CreditWin(p).empty());
}

TEST_F(ModeRulesTest, ADefeatPaysThreeHundredCoinsWhateverTheBoss) {
    GameManager& p = GameManager::Get();
    for (int boss : {0, 1, 2}) {
        p.typeBossEvent = boss;
        // A level above 0 shows two things at once: the consolation does not grow with the level,
        // and a defeat does not change the level.
        p.levelBossEvent1 = p.levelBossEvent2 = p.levelBossEvent3 = 2;
        const int coins = p.totalCoin;
        const boss_event::Reward r = boss_event::CreditLose(p);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(p.totalCoin - coins, 300);
        EXPECT_EQ(boss_event::Level(p, boss), 2);
    }
}

// The share is the health over the level's full health: at level 2 that is 9000000, so 4500000
// gives 50%. The text never falls below 1% in these cases, even at 0 health, while the bar's fill
// does go down to 0.
TEST_F(ModeRulesTest, TheBossHealthReadsAsARoundedPercentage) {
    struct Case {
        int health, level;
        const char* text;
        float fill;
    } cases[] = {
        {4500000, 2, "50%", 0.5f}, {10000, 2, "1%", 10000.0f / 9000000},
        {1700000, 0, "100%", 1},   {0, 4, "1%", 0},
        {225000, 3, "2%", 0.015f},  // 1.5 rounds to the even 2
        {375000, 3, "2%", 0.025f},  // 2.5 rounds to the even 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boss_event::PercentText(c.health, c.level), c.text) << c.health;
        // The fill is not rounded to whole percents as the text is: 225000 at level 3 fills 0.015
        // of the bar but reads 2%.
        EXPECT_NEAR(boss_event::Fill(c.health, c.level), c.fill, 1e-6) << c.health;
    }
}

TEST_F(ModeRulesTest, TheDeadCityPaysTheWeekdaysMaterialsBySundayAndDifficulty) {
    // The weekday picks the material: Monday and Thursday place 0, Tuesday and Friday place 1,
    // Wednesday and Saturday place 2, Sunday all three. Hell moves three places up, to the ingots.
    // A win gives 4, 7 or 5 of each by difficulty and a defeat gives 1, so a Hell defeat on
    // Wednesday adds 1 to place 5.
    struct Case {
        int weekday, difficulty;
        bool win;
        std::vector<int> upgrades;  // MaterialUpgrade[0..5] after
        int ingots;
    } cases[] = {
        {2, 0, true, {0, 4, 0, 0, 0, 0}, 0},   // Tuesday, Normal
        {4, 0, true, {4, 0, 0, 0, 0, 0}, 0},   // Thursday
        {6, 1, true, {0, 0, 7, 0, 0, 0}, 0},   // Saturday, Hard
        {0, 2, true, {0, 0, 0, 5, 5, 5}, 15},  // Sunday, Hell
        {0, 1, true, {7, 7, 7, 0, 0, 0}, 0},   // Sunday, Hard
        {5, 1, false, {0, 1, 0, 0, 0, 0}, 0},  // Friday, a Hard defeat
        {3, 2, false, {0, 0, 0, 0, 0, 1}, 1},  // Wednesday, a Hell defeat
        {1, 3, true, {0, 0, 0, 0, 0, 0}, 0},   // no such difficulty
    };
    GameManager& p = GameManager::Get();
    for (const Case& c : cases) {
        p.MaterialUpgrade.assign(6, 0);
        p.progressCollectIngotEvent = 0;
        dead_city::Credit(p, c.weekday, c.difficulty, c.win);
        EXPECT_EQ(p.MaterialUpgrade, c.upgrades) << "weekday " << c.weekday << " difficulty " << c.difficulty;
        // The ingot event counts every ingot paid: a Hell win on Sunday pays 5 of three kinds, 15
        // together. An unknown difficulty pays nothing and counts nothing.
        EXPECT_EQ(p.progressCollectIngotEvent, c.ingots) << "weekday " << c.weekday;
    }
    // The preview of the weekday buttons: Monday's and Thursday's slot 0, Sunday's all three.
    const auto sunday = dead_city::Preview(0, 1);
    ASSERT_EQ(sunday.size(), 3u);
    EXPECT_EQ(sunday[2].count, 7);
    const auto thursday = dead_city::Preview(4, 2);
    ASSERT_EQ(thursday.size(), 1u);
    // Thursday's place 0 at difficulty 2 becomes place 3, which has code 103; the count of 5 is
    // that of a Hell win.
    EXPECT_EQ(thursday[0].code, 103);
    EXPECT_EQ(thursday[0].count, 5);
    // Weekdays count from Sunday as 0, while idDay counts from Monday as 0, so Sunday becomes 6
    // and Thursday, 4, becomes 3.
    EXPECT_EQ(dead_city::DayOf(0).idDay, 6);
    EXPECT_EQ(dead_city::DayOf(4).idDay, 3);
}

TEST_F(ModeRulesTest, TheDeadCityReadsTheWeekdayOnTheDevicesLocalClock) {
    services::Clock clock;
    // The offset is what tells the two readings apart: 00:01 on Sunday local time is still 22:01
    // on Saturday in UTC, so a rule that read UTC would stay at 6.
    clock.SetUtcOffset(std::chrono::hours(2));
    // Saturday 23:30 local, then half an hour later Sunday.
    clock.SetFixedLocalNow(*services::Clock::FromCivil(2027, 1, 2, 23, 30));
    EXPECT_EQ(dead_city::Today(clock), 6);
    clock.Advance(std::chrono::minutes(31));
    EXPECT_EQ(dead_city::Today(clock), 0);
}

// The time used is the limit less what is left: 90 - 1 is 89 seconds, shown as 01:29. If more is
// left than the limit, as with 95 of 90, the result stops at 00:00 and does not turn negative.
TEST_F(ModeRulesTest, ResultTimesAreTheClockUsedAsMinutesAndSeconds) {
    struct Case {
        int limit, left;
        const char* text;
    } cases[] = {
        {90, 1, "01:29"},   {90, 0, "01:30"},  {120, 0, "02:00"}, {90, 30, "01:00"},
        {120, 75, "00:45"}, {90, 90, "00:00"}, {90, 95, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(SideModeResult::TimeText(c.limit, c.left), c.text) << c.left;
}

TEST_F(ModeRulesTest, TheCoinPetsBonusIsATenthOfTheGoldPickedUp) {
    // Pet 5 is the one that pays. The tenth is cut to a whole number, so 1234 gives 123 and 9
    // gives 0, and a negative amount gives 0, not a loss.
    EXPECT_EQ(SystemClearGoldDungeon::PetBonus(1234, 5), 123);
    EXPECT_EQ(SystemClearGoldDungeon::PetBonus(1234, 4), 0);
    EXPECT_EQ(SystemClearGoldDungeon::PetBonus(9, 5), 0);
    EXPECT_EQ(SystemClearGoldDungeon::PetBonus(-50, 5), 0);
}

}  // namespace

namespace {

// The day's tries come from the menu's new day, decided on whole local dates: a clock set back and forth
// gives no second day's keys, and only the next real date refills them.
TEST_F(ModeRulesTest, AClockMovedBackAndForthGivesNoSecondDaysTries) {
    using services::Clock;
    GameManager& p = GameManager::Get();
    Clock clock;
    clock.SetUtcOffset(std::chrono::seconds(0));
    // A fixed seed makes the calendar's draws the same on every run.
    engine::RandomSource random{3};
    services::Localization texts;
    ravude::ui::MenuCalendar calendar{p, DataController::Get(), MailBox::Get(), clock, random, texts};
    // Sets the local time to an hour of a day in January 2027, forwards or backwards.
    auto at = [&](int day, int hour) { clock.SetFixedLocalNow(*Clock::FromCivil(2027, 1, day, hour)); };

    at(4, 9);
    // The first refresh of the profile counts as a new day and hands out one gold dungeon key and
    // two for the dead city. The three starts below use them up.
    ASSERT_TRUE(calendar.RefreshNewDay());
    EXPECT_EQ(p.key_goldDungeon, 1);
    EXPECT_EQ(p.key_dailyDungeon, 2);
    ASSERT_EQ(side_lobby::Start(p, Lobby::GoldDungeon), StartStep::Go);
    ASSERT_EQ(side_lobby::Start(p, Lobby::DeadCity), StartStep::Go);
    ASSERT_EQ(side_lobby::Start(p, Lobby::DeadCity), StartStep::Go);

    // The 3rd and the 1st lie before the last refreshed date and the 4th is that date, so none
    // refills. Midnight of the 5th does, although it comes just an hour after the step before.
    // Going back to the 4th and on to the 5th again gives nothing more.
    struct Step {
        int day, hour;
        bool refills;
    } steps[] = {{3, 9, false}, {1, 20, false}, {4, 23, false}, {5, 0, true}, {4, 10, false}, {5, 12, false}};
    for (const Step& s : steps) {
        at(s.day, s.hour);
        // Emptied before each refresh, so a start can go through only if this very step refilled
        // the key. SetUp's team of hero 0 keeps an empty team from being the reason for a refusal.
        p.key_goldDungeon = 0;
        p.key_dailyDungeon = 0;
        EXPECT_EQ(calendar.RefreshNewDay(), s.refills) << "January " << s.day << " " << s.hour << ":00";
        EXPECT_EQ(side_lobby::Start(p, Lobby::GoldDungeon) == StartStep::Go, s.refills) << s.day;
    }
}

}  // namespace
