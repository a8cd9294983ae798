// Ranged shots: pooled projectiles from the node's fire point carry the caster's layers and the node's
// damage to the enemy.
#include <gtest/gtest.h>

#include "battle/actors/BattleWorld.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"

namespace {

// "Shoot" (id 7) fires one "Bolt" at once, with the node's 10 raw damage instead of the bolt's own 1.
TEST(RangeTask, FiresAPooledProjectileThatCarriesTheNodesDamage) {
    battletest::BattleWorld bw;
    battletest::Actor* caster = bw.Spawn("skills/units/Caster", {0, 0, 0});
    battletest::Actor* enemy = bw.Spawn("units/Enemy", {1.5f, 0, 0});
    ASSERT_TRUE(caster && enemy);
    bw.Frames(2);
    float before = enemy->Health()->CurrentHealth();
    ASSERT_TRUE(caster->SkillEngine()->CastSkillById(7));
    bw.Frames(40);
    EXPECT_FLOAT_EQ(before - enemy->Health()->CurrentHealth(), 10.0f);
    EXPECT_FALSE(caster->SkillEngine()->GetSkillById(7)->IsExecuting());
}

}  // namespace
