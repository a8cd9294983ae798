// The campaign lobby's rules: map unlocks and reveals, difficulty gates, the stage a window selects,
// the cup chest and the stage information block's lists.
#include <gtest/gtest.h>

#include "game/profile/GameManager.h"
#include "meta/campaign/CampaignRules.h"
#include "support/TestWorld.h"

using namespace campaign;

// Checks functions that turn progress numbers into what the lobby shows, mostly as tables with one
// row per situation. The numbers share one scale: stages run from 0 to 83, twelve to a map, so
// stage 30 lies on map 2 at slot 6, and a progress of 12 means that map 0 is cleared. Progress
// decides which maps are open, and the reveal, the difficulty gates and the stage selection build
// on the same division. Most tests pass plain values; the profile lookups need a TestWorld and a
// filled GameManager.
TEST(CampaignMap, MapsAndIslandOpenByNormalProgress) {
    struct Case {
        int key;
        int lastOpenMap;
        bool island;
    } cases[] = {{0, 0, false}, {11, 0, false}, {12, 1, false}, {17, 1, false},
                 {18, 1, true}, {71, 5, true},  {84, 6, true}};
    for (const Case& c : cases) {
        for (int m = 0; m < kMapCount; ++m)
            EXPECT_EQ(MapOpen(c.key, m), m <= c.lastOpenMap) << c.key << " map " << m;
        EXPECT_EQ(IslandOpen(c.key), c.island) << c.key;
    }
    // 84 / 12 would give map 7, but the last map is 6, so the number has to be refused even with
    // every stage cleared.
    EXPECT_FALSE(MapOpen(84, 7));
}

TEST(CampaignMap, RevealPlaysThePendingMapOnceAndFocusesTheStageComingBack) {
    // unlockMap is the next map still to be revealed, extension turns 1 once the island was shown,
    // and pick is the stage come back from, or -1. With progress 12 and unlockMap 1, map 1 is open
    // and pending: it plays its unlock and the counter goes to 2. Pick 5 lies on map 0, so that
    // map is focused and the counter stays at 1.
    struct Case {
        const char* what;
        int key, unlockMap, extension, pick;
        bool island;
        int map;
        MapShow show;
        int unlockAfter, extensionAfter;
    } cases[] = {
        {"new player", 0, 0, 0, -1, false, 0, MapShow::Unlock, 1, 0},
        {"map 0 seen again", 5, 1, 0, -1, false, 0, MapShow::ShowActive, 1, 0},
        {"map 1 reached", 12, 1, 0, -1, false, 1, MapShow::Unlock, 2, 0},
        {"back from stage 5 keeps map 1 pending", 12, 1, 0, 5, false, 0, MapShow::ShowActive, 1, 0},
        {"first visit past stage 17 reveals the island", 18, 2, 0, -1, true, 0, MapShow::Unlock, 2, 1},
        {"later visits reveal maps again", 18, 2, 1, -1, false, 1, MapShow::ShowActive, 2, 1},
        {"map 6 shows at once and never counts", 72, 6, 1, -1, false, 6, MapShow::NoAnimation, 6, 1},
        {"a cleared campaign shows map 6", 84, 6, 1, -1, false, 6, MapShow::NoAnimation, 6, 1},
    };
    for (const Case& c : cases) {
        const Reveal r = PlanReveal(c.key, c.unlockMap, c.extension, c.pick);
        EXPECT_EQ(r.island, c.island) << c.what;
        EXPECT_EQ(r.map, c.map) << c.what;
        EXPECT_EQ(r.show, c.show) << c.what;
        EXPECT_EQ(r.keyUnlockMap, c.unlockAfter) << c.what;
        EXPECT_EQ(r.keyMapExtension, c.extensionAfter) << c.what;
    }
    // The pending map is the one neither opened nor locked on a visit that focuses another one.
    EXPECT_TRUE(LeftForReveal(1, 12, 1));
    // Map 1 is still closed at progress 11, so nothing is pending. In the next line map 0 lies
    // below the counter and has had its reveal.
    EXPECT_FALSE(LeftForReveal(1, 11, 1));
    EXPECT_FALSE(LeftForReveal(0, 12, 1));
}

TEST(StageWindow, DifficultyGatesNameTheirNotice) {
    // Map m needs 12 * (m + 1) stages on the difficulty before and 12 * m on its own. Hard on map
    // 3 therefore needs 48 normal and 36 hard stages, and 30 hard ones give notice 10. Too few on
    // the difficulty before gives notice 0 for hard and 1 for hell; -1 means no notice.
    struct Case {
        int difficulty, map, easy, hard, hell;
        bool open;
        int notice;
    } cases[] = {
        {0, 6, 0, 0, 0, true, -1},    {1, 0, 11, 0, 0, false, 0},  // map 0 not cleared on normal
        {1, 0, 12, 0, 0, true, -1},    // the hard stages of map 0 need nothing else
        {1, 3, 48, 30, 0, false, 10},  // map 2 not cleared on hard
        {1, 3, 48, 36, 0, true, -1},  {2, 0, 84, 11, 0, false, 1},   {2, 1, 84, 24, 11, false, 10},
        {2, 1, 84, 24, 12, true, -1}, {3, 0, 84, 84, 84, false, -1},  // no such tab: neither open nor refused
    };
    for (const Case& c : cases) {
        const Gate g = DifficultyGate(c.difficulty, c.map, c.easy, c.hard, c.hell);
        EXPECT_EQ(g.open, c.open) << c.difficulty << " map " << c.map;
        EXPECT_EQ(g.notice, c.notice) << c.difficulty << " map " << c.map;
    }
}

TEST(StageWindow, ListSelectsTheStageToPlayOnItsMap) {
    struct Case {
        int pick, map, key, tutorial;
        int stage, slot;
        bool toEnd;
    } cases[] = {
        {-1, 2, 30, 10, 30, 6, true},   // progress inside map 2, second half
        {-1, 2, 40, 10, 24, 0, false},  // map 2 cleared: its first stage
        {-1, 2, 25, 10, 25, 1, false}, {-1, 0, 84, 10, 0, 0, false},
        {5, 0, 30, 10, 5, 5, false},   // a preselected stage on this map wins
        {5, 1, 30, 10, 12, 0, false},  // ...but not on another map
        {-1, 0, 3, 4, 3, 0, false},    // the cup tutorial always selects slot 0
    };
    for (const Case& c : cases) {
        // A preselected stage counts only if it lies on this map, then the progress if it does,
        // and otherwise the map's first stage. With pick 5, map 1 and progress 30 neither fits, so
        // the result is 12.
        const int stage = PickStage(c.pick, c.map, c.key);
        EXPECT_EQ(stage, c.stage) << c.pick << "/" << c.map << "/" << c.key;
        // The slot is the stage less the map's first one, 30 - 24 = 6, and from slot 6 on the list
        // scrolls to its end. Tutorial 4 changes the slot alone: the stage stays 3.
        EXPECT_EQ(SelectedSlot(stage, c.map, c.tutorial), c.slot) << stage;
        EXPECT_EQ(ScrollsToEnd(stage, c.map), c.toEnd) << stage;
    }
}

TEST(StageWindow, CupChestAndChallengeTab) {
    // Five stars make the chest collectable and the flag then marks it as collected. The flag
    // means nothing below five stars, and the cup mark is shown only while the chest still waits.
    EXPECT_EQ(ChestState(4, 0), Chest::NotCollectable);
    EXPECT_EQ(ChestState(4, 1), Chest::NotCollectable);
    EXPECT_EQ(ChestState(5, 0), Chest::Collectable);
    EXPECT_EQ(ChestState(5, 1), Chest::Collected);
    EXPECT_TRUE(CupMark(5, 0));
    EXPECT_FALSE(CupMark(5, 1));
    EXPECT_FALSE(ChallengeTabAllowed(1, 0));
    EXPECT_TRUE(ChallengeTabAllowed(0, 0));
    EXPECT_TRUE(ChallengeTabAllowed(1, 1));
    EXPECT_TRUE(ChallengeTabAllowed(1, 2));
}

TEST(StageWindow, ProfileLookupsPerDifficultyStayInRange) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    gm.key_stageHard = 7;
    gm.key_starHell.assign(84, 0);
    gm.key_starHell[83] = 5;
    gm.bonusHard.assign(84, 0);
    gm.bonusHard[2] = 1;
    EXPECT_EQ(KeyStage(gm, 1), 7);
    // Difficulties run from 0 to 2. An unknown one gives progress -1 and no stars, and a stage
    // outside 0 to 83 gives no stars either, so callers may pass a stage just past the end.
    EXPECT_EQ(KeyStage(gm, 3), -1);
    EXPECT_EQ(Stars(gm, 2, 83), 5);
    EXPECT_EQ(Stars(gm, 2, 84), 0);
    EXPECT_EQ(Stars(gm, 2, -1), 0);
    EXPECT_EQ(Stars(gm, 5, 83), 0);
    EXPECT_EQ(ChestFlag(gm, 1, 2), 1);
    EXPECT_EQ(MapNameKey(0), "UIText/txt_AUI_MapLightka");
    EXPECT_EQ(MapNameKey(6), "UIText/txt_AUI_MapRorar");
    EXPECT_EQ(MapNameKey(7), "");
}

TEST(StageInformation, EnemyIdsAndMaterialCells) {
    // The number before the underscore is the enemy's id. Order and repeats are kept, so an enemy
    // listed twice comes back twice.
    EXPECT_EQ(EnemyIds("3_4,5_2,3_1"), (std::vector<int>{3, 5, 3}));
    EXPECT_EQ(EnemyIds(""), (std::vector<int>{}));
    EXPECT_EQ(EnemyIds("82_1"), (std::vector<int>{82}));
    EXPECT_EQ(EnemyIds("x_2,4_1"), (std::vector<int>{4}));  // a broken token is skipped

    EXPECT_EQ(MaterialCells({3, 5, 3}, 0), (std::vector<int>{3, 5, 3}));
    // Enemy 82 gets no cell when the second argument is 0, but does when it is 1. The fixed cells
    // are added from 1 on, and 2 adds more of them.
    EXPECT_EQ(MaterialCells({3, 82}, 0), (std::vector<int>{3}));
    EXPECT_EQ(MaterialCells({3, 82}, 1), (std::vector<int>{3, 82, 2000, 100, 101, 102, 1000}));
    EXPECT_EQ(MaterialCells({}, 2), (std::vector<int>{2000, 100, 101, 102, 103, 104, 105, 1000, 1001}));

    struct Code {
        int cell, reward;
    } codes[] = {{0, 200}, {31, 231}, {100, 100}, {105, 105}, {1000, 3}, {1001, 4}, {2000, 9}, {500, -1}};
    // Enemy cells become 200 plus their id, cells 100 and 105 keep their number, and the cells
    // from 1000 on have codes of their own. A cell of no known kind, such as 500, gives -1.
    for (const Code& c : codes) EXPECT_EQ(MaterialRewardCode(c.cell), c.reward) << c.cell;
    EXPECT_EQ(MaterialPicture(2000), "ImageMaterial/Material2000");

    EXPECT_FLOAT_EQ(PortraitScale(83), 1.5f);
    EXPECT_FLOAT_EQ(PortraitScale(82), 1.75f);
    EXPECT_FLOAT_EQ(PortraitScale(85), 1.75f);
    EXPECT_FLOAT_EQ(PortraitScale(80), 2.2f);
    EXPECT_FLOAT_EQ(PortraitScale(3), 2.2f);
}
