// Forced moves: a black hole draws what stood in its radius at its start and, at its end, leaves each
// pulled unit's locks as they were before the pull.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

TEST(BlackHole, PullsTowardItsCentreAndGivesBackTheLocksItFound) {
    battletest::BattleWorld bw;
    Actor* free = bw.Spawn("talents/units/Hero", {2, 0, 0});
    Actor* held = bw.Spawn("talents/units/Hero", {-2, 0, 0});
    Actor* far = bw.Spawn("talents/units/Hero", {4.5f, 0, 0});
    engine::GameObject* hole = bw.world.Spawn("talents/graphs/Hole");
    bw.Frames(3);
    ASSERT_TRUE(free && held && far && hole);
    held->MovementEngine()->SetBlockMovement(true);  // stunned by something else
    held->SkillEngine()->SetIsLocked(true);
    auto* runner = hole->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    runner->RunTask();
    bw.Frames(20);
    EXPECT_LT(free->CachedTransform()->position().x, 2);   // drawn in
    EXPECT_FLOAT_EQ(far->CachedTransform()->position().x, 4.5f);  // outside the radius
    bw.Frames(30);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_TRUE(held->MovementEngine()->BlockMovement());
    EXPECT_TRUE(held->SkillEngine()->IsLocked());
    EXPECT_FALSE(free->MovementEngine()->BlockMovement());
}

}  // namespace
