// The battle set-up context over the game's state: what the battle reads of the profile and the tables,
// and where its loot and experience land.
#include <gtest/gtest.h>

#include <climits>

#include "battle/actors/BattleSetupContext.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Framework::Character::IBattleSetupContext;

// Makes a bag item whose isUse names the hero wearing it, or -1 for nobody.
std::shared_ptr<ItemController> Worn(int id, int wearer) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->isUse = wearer;
    return item;
}

TEST(GameBattleSetup, ReadsModeStageDifficultyAndTheTeamWithLevelsAndWornItems) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    gm.indexLoading = 1;
    gm.stage = 14;
    gm.key_EasyHardHelll = 2;
    // An empty slot is -1. Hero 0 is a real hero, so a test for zero would wrongly drop the second
    // member.
    gm.ravudeBattle = {3, -1, 0, -1};
    gm.levelHero[3] = 27;
    // Items 10 and 13 go to hero 3 in bag order and 12 to hero 0; item 11 is worn by nobody and
    // must reach no member.
    DataController::Get().ItemBags = {Worn(10, 3), Worn(11, -1), Worn(12, 0), Worn(13, 3)};

    IBattleSetupContext& setup = IBattleSetupContext::Current();
    EXPECT_EQ(setup.Mode(), 1);
    EXPECT_EQ(setup.Stage(), 14);
    EXPECT_EQ(setup.Difficulty(), 2);
    auto team = setup.Team();
    ASSERT_EQ(team.size(), 2u);  // empty slots are skipped, the leader stays first
    EXPECT_EQ(team[0].heroId, 3);
    EXPECT_EQ(team[0].level, 27);
    EXPECT_EQ(team[0].itemIds, (std::vector<int>{10, 13}));
    EXPECT_EQ(team[1].heroId, 0);
    EXPECT_EQ(team[1].level, 1);
    EXPECT_EQ(team[1].itemIds, (std::vector<int>{12}));
}

TEST(GameBattleSetup, HandsOverTheMonsterAndWaveRowsOfTheTables) {
    TestWorld world;
    auto stat = std::make_shared<EnemiesStat>();
    stat->id = 40;
    stat->curHP = 900;
    stat->iAtk = 3.5f;
    DataController::Get().ListStatEnemies = {stat};
    auto wave = std::make_shared<SpawnEnemiesStg>();
    wave->id = 7;
    // Only the hard values are set, each to a different number, so difficulty 1 must pick this set
    // and put every value in its own field.
    wave->MonsterlevelHard = 2, wave->MonsterlevelAPHard = 6, wave->MonsterlevelHPHard = 7;
    wave->MonsterlevelArmorHard = 8;
    DataController::Get().ListDataSpawnEnemies = {wave};

    IBattleSetupContext& setup = IBattleSetupContext::Current();
    auto row = setup.MonsterStats(40);
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->curHP, 900);
    EXPECT_FLOAT_EQ(row->iAtk, 3.5f);
    EXPECT_FALSE(setup.MonsterStats(41));
    auto levels = setup.StageLevels(7, 1);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->level, 2);
    EXPECT_EQ(levels->attack, 6);
    EXPECT_EQ(levels->hp, 7);
    EXPECT_EQ(levels->armor, 8);
    EXPECT_EQ(setup.StageLevels(7, 4)->hp, 0);  // an unknown difficulty gives zeros
    // An unknown stage gives no row at all, unlike an unknown difficulty of a known stage, which
    // gives a row of zeros.
    EXPECT_FALSE(setup.StageLevels(8, 1));
}

TEST(GameBattleSetup, LootAndExperienceLandInTheBattleStateAndTheProfile) {
    struct Case {
        const char* name;
        int coinsBefore, coins, coinsAfter;
        int hero, exp, expAfter;  // expAfter of hero 2
    };
    // In the third case the plain sum INT_MAX - 1 + 5 would overflow an int, so the total has to
    // stop at INT_MAX.
    const Case cases[] = {
        {"plain", 10, 5, 15, 2, 40, 40},
        {"negative refused", 10, -5, 10, 2, -40, 0},
        {"sums stop at the largest int", INT_MAX - 1, 5, INT_MAX, 2, INT_MAX, INT_MAX},
        {"unknown hero refused", 0, 0, 0, 99, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so coins and experience of one case do not carry over into
        // the next.
        TestWorld world;
        GameManager& gm = GameManager::Get();
        gm.coinStage = c.coinsBefore;
        IBattleSetupContext& setup = IBattleSetupContext::Current();
        setup.CreditCoins(c.coins);
        setup.CreditExperience(c.hero, c.exp);
        // The first credit brings hero 2 from 0 exactly to INT_MAX; one more point must leave it
        // there.
        if (c.exp == INT_MAX) setup.CreditExperience(c.hero, 1);
        EXPECT_EQ(gm.coinStage, c.coinsAfter);
        // Hero 2 is read even when the credit names hero 99, to show that a refused credit lands
        // on no other hero's total here.
        EXPECT_EQ(gm.expHero[2], c.expAfter);
    }
    TestWorld world;
    IBattleSetupContext::Current().CreditMaterial(4);
    // A negative material id is refused, so the list holds just the 4.
    IBattleSetupContext::Current().CreditMaterial(-1);
    EXPECT_EQ(GameManager::Get().AllDropMaterial, std::vector<int>{4});
}

TEST(GameBattleSetup, WithoutTheGameTheBattleGetsNoRowsAndKeepsItsOwnEnemyList) {
    TestWorld world;
    Framework::Character::BattleSetupSlot slot(world.engine());  // a slot no game context filled
    IBattleSetupContext& setup = slot.Context();
    EXPECT_EQ(setup.Stage(), 0);
    EXPECT_TRUE(setup.Team().empty());
    EXPECT_FALSE(setup.MonsterStats(40));
    EXPECT_FALSE(setup.StageLevels(0, 0));
    // The second call sees the enemy added through the first, so LiveEnemies hands out the
    // context's own list and not a copy. The game's AllEnemies stays empty because this slot's
    // context keeps a separate list.
    setup.LiveEnemies().push_back(world.Create("Enemy"));
    EXPECT_EQ(setup.LiveEnemies().size(), 1u);
    EXPECT_TRUE(GameManager::Get().AllEnemies.empty());
}

}  // namespace
