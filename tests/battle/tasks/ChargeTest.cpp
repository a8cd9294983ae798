// A charge at the target over open ground runs on to the edge of the caster's bound; only an obstacle
// ahead would cut it short.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/nodes/ChargeTask.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

TEST(ChargeToTarget, OpenGroundNeverCountsAsAnObstacle) {
    battletest::BattleWorld bw;
    auto* charger = bw.Spawn("talents/units/Charger", {-3, 0, 0});
    auto* target = bw.Spawn("units/Enemy", {3, 0, 0});
    bw.Frames(2);
    ASSERT_TRUE(charger && target);
    charger->TargetFinder()->SetCurrentTargetEnemy(target);
    auto* node = charger->gameObject()->GetComponentInChildren<Framework::Tasks::ChargeToTargetTask>(true);
    auto* rush = charger->SkillEngine()->GetSkillById(90);
    ASSERT_TRUE(node && rush);
    rush->Cast();
    bw.Frames(20);
    EXPECT_FALSE(node->BlockedByObstacle());
    EXPECT_GT(charger->CachedTransform()->position().x, -1.5f);
    for (int i = 0; i < 120 && rush->IsExecuting(); ++i) bw.Frame();
    EXPECT_FALSE(rush->IsExecuting());  // it ran to the edge of its bound
    EXPECT_NEAR(charger->CachedTransform()->position().x, 5.5f, 0.05f);
}

}  // namespace
