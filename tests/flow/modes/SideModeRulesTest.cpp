// The side modes' numbers: the chaos gate's round levels, elites and coins, the dead city's tower health
// and levels, the gold dungeon's chest values and what of a hit counts toward the world boss's damage.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "flow/modes/DeadCityGamePlay.h"
#include "flow/modes/SpawnEnemiesChaoGate.h"
#include "flow/modes/SpawnEnemiesDeadCity.h"
#include "flow/modes/SpawnEnemiesGoldDungeon.h"
#include "flow/modes/UIWorldBoss.h"

namespace {

using Levels = SideModeSpawn::Levels;

// In the expected rows the three levels climb by a step that grows after rounds 10 and 20: (3, 5,
// 2) up to round 10, (7, 15, 4) up to round 20, then (15, 25, 6). Round 30 has 132 + 9 * 15 = 267
// as its first level. Rows on both sides of each change reveal a step chosen one round too early
// or too late.
TEST(ChaosGateRules, RoundsAreFoughtAtRisingLevelsWithAnEliteEveryTenth) {
    struct Case {
        int round;
        Levels levels;
        bool elite;
    };
    const Case cases[] = {
        {1, {20, 30, 10}, false},   {2, {23, 35, 12}, false},    {9, {44, 70, 26}, false},
        {10, {47, 75, 28}, true},   {11, {54, 90, 32}, false},   {19, {110, 210, 64}, false},
        {20, {117, 225, 68}, true}, {21, {132, 250, 74}, false}, {30, {267, 475, 128}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(SpawnEnemiesChaoGate::LevelsOfRound(c.round), c.levels);
        EXPECT_EQ(SpawnEnemiesChaoGate::EliteRound(c.round), c.elite);
    }
}

TEST(ChaosGateRules, RoundEndsPayEightCoinsInTen) {
    // The index is the number of rounds cleared: 2 coins after a third or sixth round of ten, 4
    // after the tenth. Index 0 must pay nothing, although 0 is also a multiple of ten.
    const int paid[] = {0, 0, 0, 2, 0, 0, 2, 0, 0, 0, 4, 0, 0, 2, 0, 0, 2, 0, 0, 0, 4};
    for (int cleared = 0; cleared <= 20; ++cleared)
        EXPECT_EQ(SpawnEnemiesChaoGate::CoinsAfter(cleared), paid[cleared]) << cleared;
    int ten = 0;
    // Rounds 33, 36 and 40 pay 2 + 2 + 4, so the pattern has to go on beyond the rounds listed
    // above.
    for (int cleared = 31; cleared <= 40; ++cleared) ten += SpawnEnemiesChaoGate::CoinsAfter(cleared);
    EXPECT_EQ(ten, 8);
}

TEST(ChaosGateRules, FamiliesHoldTheTwentySixMonstersOnce) {
    std::set<int> seen;
    size_t total = 0;
    for (const auto& family : SpawnEnemiesChaoGate::Families()) {
        total += family.size();
        seen.insert(family.begin(), family.end());
    }
    // A monster listed twice would leave the set smaller than the total. With 26 distinct whole
    // numbers between 0 and 25, no id can be missing either.
    EXPECT_EQ(total, 26u);
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 25);
}

TEST(DeadCityRules, TowerHealthAndLevelsFollowTheDifficulty) {
    struct Case {
        int difficulty;
        float tower;
        Levels monsters, elite;
    };
    const Case cases[] = {
        {0, 4500, {1, 1, 1}, {1, 1, 1}},
        {1, 12000, {3, 40, 5}, {2, 8, 2}},
        {2, 25000, {5, 100, 13}, {4, 18, 4}},
        {3, 777, {0, 0, 0}, {0, 0, 0}},  // unknown: the tower keeps what it held, no levels
        {-1, 777, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The second argument is the health the tower already holds. 777 equals none of the three
        // real values, so a known difficulty that wrongly kept it would show.
        EXPECT_FLOAT_EQ(DeadCityGamePlay::TowerHealthFor(c.difficulty, 777), c.tower);
        EXPECT_EQ(SpawnEnemiesDeadCity::RoundLevels(c.difficulty), c.monsters);
        EXPECT_EQ(SpawnEnemiesDeadCity::EliteLevels(c.difficulty), c.elite);
    }
}

TEST(GoldDungeonRules, ChestsPayByTheDifficulty) {
    struct Case {
        int difficulty;
        Levels monsters;
        int gold;
    };
    // Difficulty 5 is unknown and must give zero levels and zero gold, not the values of the
    // nearest known difficulty.
    const Case cases[] = {
        {0, {1, 1, 1}, 18}, {1, {15, 120, 14}, 45}, {2, {27, 800, 25}, 95}, {5, {0, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(SpawnEnemiesGoldDungeon::MonsterLevels(c.difficulty), c.monsters);
        EXPECT_EQ(SpawnEnemiesGoldDungeon::GoldValue(c.difficulty), c.gold);
    }
    // 95 gold a drop and 950 a chest fix the drops at ten, so changing either number alone fails
    // here.
    EXPECT_EQ(SpawnEnemiesGoldDungeon::GoldValue(2) * SpawnEnemiesGoldDungeon::kDropsPerChest, 950);
}

TEST(WorldBossRules, OnlyTheBattlesHitsOnTheBossCount) {
    struct Case {
        const char* name;
        float dmg;
        bool known, invincible;
        int team, id;
        float health;
        bool decided;
        float counted;
    };
    // NaN fails every ordered comparison, and infinity would pass a "more than 1" check and then
    // be capped to the boss's whole health. Both have to count as 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Apart from the damage, a refused row differs from the first one in at most one input, so a
    // failure points at the condition that broke. The damage must be above 1, not equal to it, and
    // the id at least 1000.
    const Case cases[] = {
        {"a hit on the boss", 2.5f, true, false, 1, 1000, 5e7f, false, 2.5f},
        {"another boss", 40, true, false, 1, 1002, 5e7f, false, 40},
        {"a hit of 1 or less", 0.8f, true, false, 1, 1000, 5e7f, false, 0},
        {"exactly 1", 1, true, false, 1, 1000, 5e7f, false, 0},
        {"an invincible boss", 50, true, true, 1, 1000, 5e7f, false, 0},
        {"an enemy below id 1000", 50, true, false, 1, 999, 5e7f, false, 0},
        {"a hero", 50, true, false, 0, 1000, 5e7f, false, 0},
        {"no defender", 50, false, false, 1, 1000, 5e7f, false, 0},
        {"after the end", 50, true, false, 1, 1000, 5e7f, true, 0},
        {"more than the boss has left", 900, true, false, 1, 1000, 300, false, 300},
        {"not a number", nan, true, false, 1, 1000, 5e7f, false, 0},
        {"endless", inf, true, false, 1, 1000, 5e7f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(
            UIWorldBoss::CountedDamage(c.dmg, c.known, c.invincible, c.team, c.id, c.health, c.decided),
            c.counted);
    }
}

}  // namespace
