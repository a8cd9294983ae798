// Decisions loaded as data assets from a brain drive a unit's states.
#include <gtest/gtest.h>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorHurtState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorPursuitState.h"

namespace battletest {
namespace {

using namespace Framework::Character;

TEST(BrainAssets, ABrainOfDecisionAssetsPursuesHurtsAndKills) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Brained", {-4, 0, 0});
    bw.Spawn("units/Enemy", {0, 0, 0});
    bw.Frames(3);
    ASSERT_NE(u->Brain(), nullptr);
    // The target is 4 away (16 >= 6): the global transition sends it after the target.
    bw.world.Seconds(1.0f);  // the dash is over; the pursuit cools down for 3 s
    EXPECT_GT(u->CachedTransform()->position().x, -4) << "it pursued";
    EXPECT_TRUE(u->GetState<ActorPursuitState>()->IsCoodowning());
    u->IsHurt = true;
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorHurtState>());
    bw.world.Seconds(0.5f);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    u->Health()->SetCurrentHealth(0);
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorDeathState>());
    EXPECT_TRUE(u->Die());
    EXPECT_FALSE(u->EnableAI());
}

}  // namespace
}  // namespace battletest
