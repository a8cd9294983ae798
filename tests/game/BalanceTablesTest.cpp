// The constant balance tables, spot-checked against the game's design figures.
#include <gtest/gtest.h>

#include <string>

#include "game/profile/BalanceTables.h"

namespace {

using T = BalanceTables;

// The hero id is the index into four parallel tables, so a hero added to or moved in one must be
// added or moved in all. The name, the word and the template cannot be derived from each other:
// hero 13 is "Shimon" in the first two, but his template is "Hero_Simon".
TEST(HeroBalanceTablesTest, HeroIdentities) {
    struct Case {
        int id;
        std::string name, word, templ;
        int medal;
    };
    const Case cases[] = {
        {0, "Voruziri", "Knight", "Hero_Voruziri", 1}, {5, "Piwi", "Doctor", "Hero_Piwi", 2},
        {9, "Dire Dice", "Dice", "Hero_DireDice", 0},  {13, "Shimon", "Shimon", "Hero_Simon", 1},
        {16, "Chiu", "Chiu", "Hero_Chiu", 2},          {17, "Wuku", "Wuku", "Hero_Wuku", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(T::nameAllheroes[c.id], c.name);
        EXPECT_EQ(T::nameHeroI2[c.id], c.word);
        EXPECT_EQ(T::nameLoadResourceRavude[c.id], c.templ);
        // A medal number alone would not tell which hero failed, so the id goes into the message.
        EXPECT_EQ(T::idMedalRavude[c.id], c.medal) << c.id;
    }
}

// Levels count from 1 and the tables from 0, so level L sits at index L - 1: level 45 reads
// maxExpLevelHero[44] and must give 10000000.
TEST(HeroBalanceTablesTest, LevelThresholds) {
    struct Case {
        int level;
        float hero;
    };
    // Case is spelled out in each element because the loop has to deduce an initializer_list from
    // them; bare braces would have no type.
    for (const Case& c :
         {Case{1, 70}, Case{12, 3488}, Case{26, 40500}, Case{37, 1002000}, Case{45, 10000000}}) {
        EXPECT_FLOAT_EQ(T::maxExpLevelHero[c.level - 1], c.hero) << c.level;
    }
    for (const Case& c :
         {Case{1, 4}, Case{29, 1001}, Case{44, 4183}, Case{60, 6313}, Case{69, 130430}, Case{70, 150000}}) {
        // Case is reused here, so its hero field holds the expected team threshold.
        EXPECT_FLOAT_EQ(T::maxExpLevelTeam[c.level - 1], c.hero) << c.level;
    }
}

// The first index is the skill slot, the second a zero-based position in that slot's row. Slots 0
// to 2 start at level 1 and slot 3 at level 3, so a hero below level 3 does not yet meet slot 3's
// first requirement.
TEST(HeroBalanceTablesTest, SkillLevelRequirements) {
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(T::levelRequiedSkill[slot][0], 1);
    EXPECT_EQ(T::levelRequiedSkill[3][0], 3);
    EXPECT_EQ(T::levelRequiedSkill[0][9], 49);
    EXPECT_EQ(T::levelRequiedSkill[2][8], 43);
    EXPECT_EQ(T::levelRequiedSkill[4][4], 24);
    EXPECT_EQ(T::levelRequiedSkill[5][6], 32);
}

// The five price tables share the index pair [quality][step], and one awakening step is paid from
// the same cell of each. A price of 0 means that the step does not ask for that currency.
TEST(HeroBalanceTablesTest, AwakeningCosts) {
    // Quality 1, step 5: the last step of the quality.
    EXPECT_EQ(T::priceGoldUp[1][5], 13998);
    EXPECT_EQ(T::priceSoulStone[1][5], 1020);
    EXPECT_EQ(T::priceFragment[1][5], 50);
    EXPECT_EQ(T::priceSoulRavude[1][5], 50);
    EXPECT_EQ(T::priceAncientToken[1][5], 0);
    struct Case {
        int quality, step, gold, token, stone, fragment, soul;
    };
    // Both ends of a quality are sampled where the prices differ in kind: quality 2 asks for no
    // own souls at step 0, but for 150 at step 10, its last.
    const Case cases[] = {{0, 0, 300, 0, 10, 0, 0},          {0, 5, 4448, 0, 200, 8, 10},
                          {2, 0, 7899, 133, 509, 31, 0},     {2, 10, 128055, 1372, 2400, 480, 150},
                          {3, 4, 93017, 1042, 1968, 390, 0}, {3, 10, 257274, 3358, 6338, 2910, 320}};
    for (const auto& c : cases) {
        EXPECT_EQ(T::priceGoldUp[c.quality][c.step], c.gold);
        EXPECT_EQ(T::priceAncientToken[c.quality][c.step], c.token);
        EXPECT_EQ(T::priceSoulStone[c.quality][c.step], c.stone);
        EXPECT_EQ(T::priceFragment[c.quality][c.step], c.fragment);
        EXPECT_EQ(T::priceSoulRavude[c.quality][c.step], c.soul);
    }
    // Steps per quality, tokens only from quality 2, own souls only on a quality's last step.
    for (int q = 0; q < 4; ++q) {
        // LastAwakeningStep gives an index, not a count, hence the + 1: quality 2 ends at step 10
        // and needs 11 entries per table.
        size_t steps = static_cast<size_t>(T::LastAwakeningStep(q)) + 1;
        // The loop takes pointers to avoid copying the tables, and deducing the list needs all
        // five to have one type. Equal row lengths are what lets one step index serve every table.
        for (const auto* table : {&T::priceGoldUp, &T::priceAncientToken, &T::priceSoulStone,
                                  &T::priceFragment, &T::priceSoulRavude}) {
            EXPECT_EQ((*table)[q].size(), steps);
        }
        for (size_t s = 0; s < steps; ++s) {
            if (q < 2) {
                EXPECT_EQ(T::priceAncientToken[q][s], 0);
            }
            // This leaves out the last step only. For quality 1 there are 6 steps, so steps 0 to 4
            // must cost no own souls, while step 5 costs the 50 checked above.
            if (s + 1 < steps) {
                EXPECT_EQ(T::priceSoulRavude[q][s], 0);
            }
        }
    }
    // Quality 4 lies past the rows walked above, yet the function must still answer for it: it has
    // step 0 and nothing after.
    EXPECT_EQ(T::LastAwakeningStep(4), 0);
}

TEST(ItemBalanceTablesTest, TypeNamesAndUpgradeChances) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(T::nameItemType[1], "RedItem");
    EXPECT_STREQ(T::nameItemType[8], "Shoes");
    struct Case {
        int colour, level, chance;
    };
    // The row is picked by colour and the entry by level. For colour 0 the chance goes from 100 at
    // level 0 to 20 at level 9 and 0 at level 10; for colour 1 the 0 comes at level 12.
    for (const Case& c : {Case{0, 0, 100}, Case{0, 9, 20}, Case{0, 10, 0}, Case{1, 11, 10}, Case{1, 12, 0},
                          Case{2, 0, 50}, Case{2, 12, 5}, Case{2, 14, 1}, Case{3, 7, 30}}) {
        EXPECT_EQ(T::percent[c.colour][c.level], c.chance);
    }
}

// Finding a cost takes two lookups whose indices run in opposite order:
// idMaterialItem[colour][type] gives the material, conditionMaterial[type][colour][level] the
// number of pieces. Swapping them can still land on a valid cell and give a wrong price.
TEST(ItemBalanceTablesTest, UpgradeMaterials) {
    // A colour-1 ring from level 5 takes 4 of upgrade material 2; at colour 2, 4 of material 5.
    EXPECT_EQ(T::idMaterialItem[1][4], 2);
    EXPECT_EQ(T::conditionMaterial[4][1][5], 4);
    EXPECT_EQ(T::idMaterialItem[2][4], 5);
    EXPECT_EQ(T::conditionMaterial[4][2][5], 4);
    EXPECT_EQ(T::idMaterialItem[2][0], 3);
    struct Case {
        int type, colour, level, count;
    };
    // The count does not rise at each level: a type 0 item of colour 1 takes 3 pieces at level 3,
    // 9 at level 8 and still 9 at level 12.
    for (const Case& c : {Case{0, 1, 3, 3}, Case{0, 1, 8, 9}, Case{0, 1, 12, 9}, Case{0, 2, 15, 12},
                          Case{3, 1, 12, 3}, Case{3, 2, 13, 4}, Case{6, 2, 12, 8}, Case{8, 1, 4, 2}}) {
        EXPECT_EQ(T::conditionMaterial[c.type][c.colour][c.level], c.count);
    }
    // Row lengths by type and colour.
    const size_t lengths[9][4] = {{11, 13, 16, 9}, {10, 12, 15, 9}, {10, 12, 15, 9},
                                  {11, 13, 16, 9}, {10, 13, 16, 9}, {11, 13, 16, 9},
                                  {11, 13, 16, 9}, {11, 13, 16, 9}, {10, 13, 16, 9}};
    for (int type = 0; type < 9; ++type) {
        for (int colour = 0; colour < 4; ++colour) {
            // The length bounds the levels that may be looked up. A type 4 item has 10 entries at
            // colour 0, so levels 0 to 9, while a type 0 item has 11.
            EXPECT_EQ(T::conditionMaterial[type][colour].size(), lengths[type][colour])
                << type << "/" << colour;
            // Red items and artifacts, and colours 0 and 3, never consume materials.
            if (type == 1 || type == 2 || colour == 0 || colour == 3) {
                // Items that need no material still have full rows of zeros, so a lookup by level
                // works for them without a special case: type 1 at colour 2 holds 15 zeros.
                for (int count : T::conditionMaterial[type][colour]) EXPECT_EQ(count, 0);
            }
        }
    }
}

TEST(ItemBalanceTablesTest, AwakeningAndArtifacts) {
    for (int colour = 0; colour < 3; ++colour) {
        // The row has an entry for level 0 as well as for the highest level, hence the + 1.
        EXPECT_EQ(T::maxExpItemAwaken[colour].size(), static_cast<size_t>(T::MaxAwakenLevel(colour)) + 1);
    }
    EXPECT_EQ(T::maxExpItemAwaken[0][10], 400);
    EXPECT_EQ(T::maxExpItemAwaken[1][13], 1134);
    EXPECT_EQ(T::maxExpItemAwaken[2][30], 40000);
    // Unlike the experience table, the percentages have no colour index; one list by awakening
    // level serves all colours.
    EXPECT_FLOAT_EQ(T::percentItemAwaken[0], 0);
    EXPECT_FLOAT_EQ(T::percentItemAwaken[22], 18.6f);
    EXPECT_FLOAT_EQ(T::percentItemAwaken[30], 36.4f);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(T::levelConditionArtifact, (std::array<int, 6>{1, 3, 5, 7, 9, 10}));
    // An artifact at level 4 has slots 0 and 1 open and not slot 2.
    EXPECT_LE(T::levelConditionArtifact[1], 4);
    EXPECT_GT(T::levelConditionArtifact[2], 4);
    for (int hero = 0; hero < 18; ++hero) {
        // Heroes 16 and 17 have one effect fewer, so code that walks the effects must use the
        // row's own size; a fixed 12 would run past the end for these two.
        EXPECT_EQ(T::attributeEffectArtfact[hero].size(), hero < 16 ? 12u : 11u) << hero;
    }
    EXPECT_FLOAT_EQ(T::attributeEffectArtfact[2][7], 15.5f);
    EXPECT_FLOAT_EQ(T::attributeEffectArtfact[4][10], 354);
    EXPECT_FLOAT_EQ(T::attributeEffectArtfact[16][0], 124);
    EXPECT_FLOAT_EQ(T::attributeEffectArtfact[17][9], 22);
}

// Set 0 has a triple of its own. From set 1 on, odd sets repeat the triple of set 1 and even sets
// that of set 2, so set 11 gives {4, 1, 5} and set 12 gives {3, 6, 0}.
TEST(ItemBalanceTablesTest, SetBonuses) {
    EXPECT_EQ(T::idCsSet[0], (std::array<int, 3>{4, 1, 0}));
    EXPECT_EQ(T::idCsSet[11], (std::array<int, 3>{4, 1, 5}));
    EXPECT_EQ(T::idCsSet[12], (std::array<int, 3>{3, 6, 0}));
    // After set 0 the percentages come in pairs, sets 1 and 2 at 3 up to sets 11 and 12 at 15. The
    // last pair jumps from 11 to 15, so a formula adding 2 per pair would miss it.
    const float percents[13] = {1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 15, 15};
    for (int set = 0; set < 13; ++set) {
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(T::CsSetItem[set][k], percents[set]);
        if (set > 0) {
            EXPECT_EQ(T::idCsSet[set], set % 2 ? T::idCsSet[1] : T::idCsSet[2]);
        }
    }
}

// Five tables share the stage index. Within a row, position m joins a mission's kind to its two
// conditions: the third mission of stage 41 is kind 17 with 30 and 80. The two challenges are
// joined to their parameters the same way.
TEST(StageMissionTablesTest, RowsOfTheStageTable) {
    struct Case {
        int stage;
        std::array<int, 3> kinds, first, second;
        std::array<int, 2> challenges, parameters;
    };
    const Case cases[] = {
        {0, {1, 2, 7}, {2, 0, 0}, {0, 0, 0}, {0, 1}, {20, 0}},
        {12, {0, 4, 6}, {5, 50, 0}, {30, 0, 0}, {9, 10}, {0, 0}},
        {21, {10, 21, 23}, {15, 180, 30}, {0, 0, 80}, {11, 9}, {20, 0}},
        {41, {6, 9, 17}, {3, 4, 30}, {0, 0, 80}, {8, 4}, {60, 10}},
        {56, {2, 17, 26}, {0, 30, 2}, {0, 90, 0}, {8, 9}, {60, 0}},
        {75, {9, 17, 21}, {11, 30, 240}, {0, 80, 0}, {12, 2}, {0, 5}},
        {83, {9, 17, 21}, {5, 20, 180}, {0, 70, 0}, {13, 5}, {5, 20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::idMission[c.stage], c.kinds) << c.stage;
        EXPECT_EQ(T::conditionMission[c.stage], c.first) << c.stage;
        EXPECT_EQ(T::condition2Mission[c.stage], c.second) << c.stage;
        EXPECT_EQ(T::idChallenge[c.stage], c.challenges) << c.stage;
        EXPECT_EQ(T::conditionChallenge[c.stage], c.parameters) << c.stage;
    }
    for (int stage = 0; stage < T::kStageCount; ++stage) {
        // Every stage is walked here, not just the samples, so that a kind number past the known
        // kinds cannot hide in an unsampled row.
        for (int kind : T::idMission[stage]) EXPECT_LT(kind, T::kMissionKinds);
        for (int kind : T::idChallenge[stage]) EXPECT_LT(kind, T::kChallengeKinds);
    }
}

TEST(StageMissionTablesTest, EventKeysAndParameterlessHandicaps) {
    EXPECT_STREQ(T::missionEventKey[0], "TimeEnemyKiller");
    // The key is pinned letter for letter, odd spelling included, so a change to it in the table
    // has to be made here too.
    EXPECT_STREQ(T::missionEventKey[14], "NoHitDonus");
    EXPECT_STREQ(T::missionEventKey[21], "FinishStageWithTime");
    EXPECT_STREQ(T::missionEventKey[29], "NoSkillBoss5");
    for (int kind = 0; kind < T::kChallengeKinds; ++kind) {
        // These six kinds take no parameter. The stored number does not tell them apart, since
        // stage 83 holds 20 beside kind 5; ask ChallengeTakesParameter instead of testing for 0.
        bool none = kind == 1 || kind == 5 || kind == 6 || kind == 9 || kind == 10 || kind == 12;
        EXPECT_EQ(T::ChallengeTakesParameter(kind), !none) << kind;
    }
}

TEST(EventMilestoneTablesTest, Targets) {
    EXPECT_EQ(T::maxprogressEvent[0], 300);
    EXPECT_EQ(T::maxprogressEvent[4], 15);
    for (int id = 8; id < 14; ++id) EXPECT_EQ(T::maxprogressEvent[id], 1);
    // Summon progress 30 reaches milestones 0 and 1 only.
    EXPECT_LE(T::maxProgressSummonEvent[1], 30);
    // A milestone counts as reached when its target is at most the progress, so the pair of checks
    // pins 30 between the targets of milestones 1 and 2.
    EXPECT_GT(T::maxProgressSummonEvent[2], 30);
    EXPECT_EQ(T::maxProgressSpendingGem, (std::array<int, 4>{3000, 8000, 17000, 30000}));
    EXPECT_EQ(T::maxProgressCollectIngot, (std::array<int, 4>{50, 100, 150, 200}));
    EXPECT_EQ(T::maxProgressMissionSpecial, (std::array<int, 4>{5, 10, 15, 25}));
}

}  // namespace
