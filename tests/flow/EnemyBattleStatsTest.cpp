// The enemy stat calculator on hand-made monster rows: levels grow attack, health and armour apart,
// bosses take the fixed table of their difficulty, speed and anti-magic are held to their limits.
#include <gtest/gtest.h>

#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "game/data/DataController.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<EnemiesStat> Row(int id, float speed, float antiMagic) {
    // attack 20 + 3 a level, hp 200 + 40, armor 5 + 1.5; dodge 8, attack time 2.2, move chance 40
    return EnemiesStat::Create(id, 20, 200, 5, 0, speed, 7, 8, 0, 0, antiMagic, 3, 40, 1.5f, 0, 0, 0, 0, 0, 0,
                               2.2f, 40);
}

class EnemyStatsTest : public testing::Test {
protected:
    void SetUp() override {
        for (int id : {3, 86, 87}) DataController::Get().ListStatEnemies.push_back(Row(id, 220, 10));
        DataController::Get().ListStatEnemies.push_back(Row(9, 440, 150));
        calc = world.Create("Calculator")->AddComponent<SetDataEnemiesGamePlay>();
    }
    TestWorld world;
    SetDataEnemiesGamePlay* calc = nullptr;
};

TEST_F(EnemyStatsTest, LevelsGrowAttackHealthAndArmourApart) {
    struct Case {
        int ap, hp, armor;
        int wantAtk, wantArmor;
        float wantHp;
    };
    const Case cases[] = {
        {1, 1, 1, 20, 5, 200},
        {10, 1, 1, 20 + 27, 5, 200},
        {1, 10, 1, 20, 5, 200 + 360},
        {1, 1, 4, 20, 9, 200},  // 5 + 4.5, cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ap << "/" << c.hp << "/" << c.armor);
        ASSERT_TRUE(calc->SetDataInfo(3, c.ap, c.hp, c.armor));
        EXPECT_EQ(calc->atk, c.wantAtk);
        EXPECT_FLOAT_EQ(calc->hp, c.wantHp);
        EXPECT_EQ(calc->armor, c.wantArmor);
        EXPECT_FLOAT_EQ(calc->crit, 0) << "the row's crit is not read";
        EXPECT_FLOAT_EQ(calc->dodge, 8);
        EXPECT_FLOAT_EQ(calc->timeAtk, 2.2f);
        EXPECT_FLOAT_EQ(calc->percentMove, 40);
        EXPECT_FLOAT_EQ(calc->speedTrust, 2);
    }
}

TEST_F(EnemyStatsTest, BossesTakeTheirDifficultysTableWhateverTheLevels) {
    const float hp[3] = {533000, 1125000, 3490000};
    const int atk[3] = {674, 784, 976}, armor[3] = {288, 476, 732};
    for (int d = 0; d < 3; ++d) {
        calc->difficulty = d;
        ASSERT_TRUE(calc->SetDataInfo(86, 40, 50, 60));
        EXPECT_FLOAT_EQ(calc->hp, hp[d]);
        EXPECT_EQ(calc->atk, atk[d]);
        EXPECT_EQ(calc->armor, armor[d]);
    }
    // Past the seven boss rows an id is computed from its own row instead of reading past the table.
    calc->difficulty = 2;
    ASSERT_TRUE(calc->SetDataInfo(87, 1, 1, 1));
    EXPECT_FLOAT_EQ(calc->hp, 200);
    EXPECT_EQ(calc->atk, 20);
}

TEST_F(EnemyStatsTest, SpeedStopsAtThreeAndMagicResistanceBelowOne) {
    ASSERT_TRUE(calc->SetDataInfo(9, 1, 1, 1));
    EXPECT_FLOAT_EQ(calc->speedTrust, 3);
    EXPECT_FLOAT_EQ(calc->antiMagic, 150);
    EXPECT_LT(calc->AntiMagicFraction(), 1);
    ASSERT_TRUE(calc->SetDataInfo(3, 1, 1, 1));
    EXPECT_FLOAT_EQ(calc->AntiMagicFraction(), 0.1f);
    EXPECT_FALSE(calc->SetDataInfo(42, 1, 1, 1)) << "no row, no monster";
    EXPECT_FLOAT_EQ(calc->hp, 0);
}

}  // namespace
