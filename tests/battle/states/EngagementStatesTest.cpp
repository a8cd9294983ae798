// Running in from outside the battlefield and walking after a target.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorEngageBattleState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorMoveToTargetState.h"
#include "battle/actors/states/ActorRageState.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace battletest {
namespace {

using namespace Framework::Character;

float X(Actor* a) {
    return a->CachedTransform()->position().x;
}

TEST(EngagementStates, RunsInFreeOfTheBoundAndHandsOverOnTheFrameItsXReachesTheBound) {
    struct Case {
        float startX;
        float edge;  // the bound's edge the unit crosses
    };
    // The starts lie 2.5 units outside an edge, once per side, so the mirrored case catches a
    // check that looks at one sign alone.
    const Case cases[] = {{-8, -5.5f}, {8, 5.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Runner", {c.startX, 0.5f, 0});
        ASSERT_NE(u, nullptr);
        bw.Frame();
        ASSERT_TRUE(u->IsCurrentState<ActorEngageBattleState>());
        EXPECT_FALSE(u->MovementEngine()->UsingMovementBound());
        auto inside = [&] { return std::abs(X(u)) <= std::abs(c.edge); };
        int frames = 0;
        // The cap of 300 frames turns a unit that does not arrive into a failed assertion instead
        // of an endless loop.
        while (!inside() && frames++ < 300) {
            EXPECT_TRUE(u->IsCurrentState<ActorEngageBattleState>());
            bw.Frame();
        }
        ASSERT_TRUE(inside());
        float reached = X(u);
        EXPECT_NEAR(reached, c.edge, 0.05f) << "it stops at the edge, not deeper in";
        // The hand-over takes a frame of its own: the unit turns idle without another step, so x
        // is what it was on arrival, and the movement bound is back in force.
        bw.Frame();
        EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
        EXPECT_FLOAT_EQ(X(u), reached);
        EXPECT_TRUE(u->MovementEngine()->UsingMovementBound());
        // It ran towards the bound's centre: y moved from 0.5 towards -0.7.
        EXPECT_LT(u->CachedTransform()->position().y, 0.5f);
    }
}

TEST(EngagementStates, AnEnragedRunnerRagesBeforeMoving) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Runner", {-8, 0, 0});
    // The status goes on before the first frame, so the unit's first choice already sees it.
    // Starting at -8 like the runner above, it would otherwise run in; x still at -8 shows that it
    // has not moved.
    ASSERT_NE(u->StatusEngine()->AddStatus(u->gameObject(), 1, bw.world.Template("ai/statuses/Rage"), true),
              nullptr);
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorRageState>());
    EXPECT_FLOAT_EQ(X(u), -8);
}

TEST(EngagementStates, MoveToTargetTracksTheTargetAndGoesIdleWithoutOne) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
    engine::GameObject* mark = bw.world.Create("Mark");
    mark->transform()->SetPosition({2, 0, 0});
    bw.Frame();
    auto* state = u->GetState<ActorMoveToTargetState>();
    state->SetTarget(mark->transform());
    u->ChangeState<ActorMoveToTargetState>();
    bw.world.Seconds(2);
    EXPECT_NEAR(X(u), 2, 0.01f);
    EXPECT_TRUE(u->IsCurrentState<ActorMoveToTargetState>()) << "no arrival test: it keeps tracking";
    // From 2 to -1 is 3 units. After 0.5 s the unit is at 1, so it covers 2 units a second and is
    // still on its way, which is why IsMoving holds.
    mark->transform()->SetPosition({-1, 0, 0});
    bw.world.Seconds(0.5f);
    EXPECT_NEAR(X(u), 1, 0.05f);
    EXPECT_TRUE(u->MovementEngine()->IsMoving());

    bw.world.engine().Destroy(mark);
    bw.Frames(3);  // gone at the end of the next frame, seen by the state, then the switch
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(u->MovementEngine()->IsMoving());
}

}  // namespace
}  // namespace battletest
