// Movement engines: steps inside the bound, facing, tweened moves, obstacles, paths and the stuck check.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleWorld.h"
#include "battle/actors/BaseMovementEngine.h"
#include "battle/actors/MovementEngine.h"
#include "battle/actors/PathFinder.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace battletest {
namespace {

using namespace Framework::Character;

// Walks units across the field by single steps, by tweens and by path finding, and checks where
// they end up and which way they face. MoveTo and MoveDirection make one step per call, so the
// loops call them once a frame and then run the frame. The battlefield/GridField template brings
// the path grid and a rock around (0, -0.5); tests that do not spawn it move in the open. Facing
// is read from the graphic's yaw, 180 for right and 0 for left, brought into one turn and rounded
// so that -180 also reads as 180.
float GraphicYaw(Actor* a) {
    float y = a->GraphicTransform()->localEulerAngles().y;
    return std::fabs(y) < 1e-3f ? 0.0f : std::round(std::fmod(y + 360.0f, 360.0f));
}

TEST(Movement, StepsStayInsideTheBoundAndTinyStepsAreRefused) {
    BattleWorld bw;
    Actor* u = BattleWorld::OnManualEngine(bw.Spawn("units/Unit", {4, 0, 0}));
    bw.Frame();
    IMovementEngine* m = u->MovementEngine();
    ASSERT_FLOAT_EQ(m->Speed(), 2);  // from the "speed" attribute
    // The target is 0.005 away, too short for a step: the call is refused and the unit does not
    // count as moving.
    EXPECT_FALSE(m->MoveTo({4.005f, 0, 0}));
    EXPECT_FALSE(m->IsMoving());
    // The target lies beyond the bound, so the unit ends in the bound's corner at (5.5, 1.4).
    // Steps are still accepted there, so it is the count of 200 that ends the loop.
    for (int i = 0; i < 200 && m->MoveTo({10, 5, 0}); ++i) bw.Frame();
    engine::Vector3 p = u->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 5.5f);
    EXPECT_FLOAT_EQ(p.y, 1.4f);
    EXPECT_TRUE(m->ReachBoundRight());
    EXPECT_TRUE(m->ReachBound());
    // At the clamped point a straight step is still a step; it has no direction and faces right.
    EXPECT_TRUE(m->MoveTo({10, 5, 0}));
    EXPECT_EQ(m->CurrentDirection(), engine::Vector3{});
    EXPECT_EQ(m->DirectionSign(), 1);
    // A block refuses both kinds of step, even towards a point well inside the bound.
    m->SetBlockMovement(true);
    EXPECT_FALSE(m->MoveTo({0, 0, 0}));
    EXPECT_FALSE(m->MoveDirection({-1, 0, 0}));
}

TEST(Movement, FacingTurnsTheGraphicAHalfTurnToTheRight) {
    struct Case {
        engine::Vector3 dir;
        float sign, yaw;
    };
    // The sign of x alone decides: -0.001 already faces left however large y is, and an x of 0
    // faces right.
    const Case cases[] = {
        {{1, 0, 0}, 1, 180}, {{0, 0, 0}, 1, 180}, {{-0.001f, 5, 0}, -1, 0}, {{-3, 0, 0}, -1, 0}};
    BattleWorld bw;
    Actor* u = BattleWorld::OnManualEngine(bw.Spawn("units/Unit"));
    EXPECT_EQ(GraphicYaw(u), 180);  // starts facing right
    for (const Case& c : cases) {
        u->MovementEngine()->SyncGraphicDirection(c.dir);
        EXPECT_EQ(u->MovementEngine()->DirectionSign(), c.sign);
        EXPECT_EQ(GraphicYaw(u), c.yaw);
        EXPECT_EQ(u->MovementEngine()->FacingDirection(), (engine::Vector3{c.sign, 0, 0}));
    }
    // The last case left the unit facing left, so the flip turns it right again.
    u->MovementEngine()->FlipGraphicDirection();
    EXPECT_EQ(u->MovementEngine()->DirectionSign(), 1);
    EXPECT_EQ(GraphicYaw(u), 180);
    u->MovementEngine()->LookAt({-4, 1, 0});
    EXPECT_EQ(u->MovementEngine()->DirectionSign(), -1);
    // Stopping makes the current direction the facing one, here left after the LookAt.
    u->MovementEngine()->SetIsMoving(false);
    EXPECT_EQ(u->MovementEngine()->CurrentDirection(), (engine::Vector3{-1, 0, 0}));

    Actor* locked = BattleWorld::OnManualEngine(bw.Spawn("units/LockedFacing", {1, 0, 0}));
    bw.Frame();
    // An upward direction is set first so that any of the three turning calls below would show if
    // it overwrote it.
    locked->MovementEngine()->SetCurrentDirection({0, 1, 0});
    locked->MovementEngine()->SyncGraphicDirection({-1, 0, 0});
    locked->MovementEngine()->FlipGraphicDirection();
    locked->MovementEngine()->LookAt({-5, 0, 0});
    EXPECT_EQ(locked->MovementEngine()->DirectionSign(), 1);
    EXPECT_EQ(locked->MovementEngine()->CurrentDirection(), (engine::Vector3{0, 1, 0}));
    for (int i = 0; i < 10; ++i) {
        locked->MovementEngine()->MoveTo({-5, 0, 0});
        bw.Frame();
    }
    EXPECT_LT(locked->transform()->position().x, 1);  // it still moves, facing the way it faced
    EXPECT_EQ(GraphicYaw(locked), 180);
}

TEST(Movement, TweenedMovesObeyTheirOwnRefusals) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = bw.Spawn("units/Unit", {-3, 0, 0});
    bw.Frame();
    IMovementEngine* m = u->MovementEngine();
    m->SetBlockMovement(true);
    // -1 means refused; a started tween returns a number above 0.
    EXPECT_EQ(m->MoveTweening({-2, 0, 0}, 0.2f, nullptr), -1);
    bool done = false;
    // The forced move ignores the block that stopped the plain one. The target's z of 3 is not
    // taken over: the unit ends at z 0. The callback writes to a local variable, so the tween has
    // to finish before the test does.
    EXPECT_GT(m->ForceMoveTweening(
                  {-2, 0.5f, 3}, 0.2f, [&] { done = true; }, true, true, 1),
              0);
    bw.world.Seconds(0.3f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(u->transform()->position().x, -2, 1e-4f);
    EXPECT_FLOAT_EQ(u->transform()->position().z, 0);
    m->SetBlockMovement(false);
    // Static works the other way round from the block: it refuses the forced move, while the plain
    // tween after it is accepted.
    m->SetStatic(true);
    EXPECT_EQ(m->ForceMoveTweening({-1, 0, 0}, 0.2f, nullptr, false, false, 0), -1);
    EXPECT_GT(m->MoveTweening({-2.5f, 0, 0}, 0.2f, nullptr), 0);
    EXPECT_EQ(m->MoveTweening({0, -0.5f, 0}, 0.2f, nullptr), -1);  // inside the rock: not available
    EXPECT_EQ(m->MoveTweening({9, 0, 0}, 0.2f, nullptr), -1);      // outside the bound
}

TEST(Movement, ManualEngineStopsInFrontOfAnObstacle) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = BattleWorld::OnManualEngine(bw.Spawn("units/Walker", {-2.5f, -0.5f, 0}));
    bw.Frame();
    // Shifting 1 by the layer number makes a mask with that layer's bit alone, so the unit's own
    // collider cannot be returned.
    auto* box = engine::Physics2D::OverlapPoint({0, -0.5f}, 1 << BattleLayers::kObstacle);
    ASSERT_NE(box, nullptr);
    // 120 frames at speed 2 would cover 4 units, from -2.5 to 1.5 and so through the rock, if
    // nothing stopped the walker. The check inside the loop catches a single frame spent in the
    // rock, which the end position would not show.
    for (int i = 0; i < 120; ++i) {
        u->MovementEngine()->MoveDirection({1, 0, 0});
        bw.Frame();
        ASSERT_FALSE(box->OverlapPoint(u->transform()->position())) << "frame " << i;
    }
    EXPECT_GT(u->transform()->position().x, -1.0f);
    EXPECT_LT(u->transform()->position().x, -0.5f);
}

TEST(Movement, PathFinderWalksAroundAnObstacleToItsTarget) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = bw.Spawn("units/Walker", {-3, -0.5f, 0});
    bw.Frame();
    auto* ai = u->gameObject()->GetComponent<PathFinder>();
    ASSERT_NE(ai->Grid(), nullptr);
    auto* box = engine::Physics2D::OverlapPoint({0, -0.5f}, 1 << BattleLayers::kObstacle);
    ASSERT_NE(box, nullptr);
    // The target has the same y as the start, with the rock on the straight line between them, so
    // a detour is needed.
    const engine::Vector3 target{3, -0.5f, 0};
    bool avoided = false;
    int frames = 0;
    // The squared distance of 0.01 means within 0.1 units. The straight 6 units would take 180
    // frames, so 600 leaves room for the detour.
    for (; frames < 600 && (u->transform()->position() - target).SqrMagnitude() > 0.01f; ++frames) {
        ai->MoveTo(target);
        // The unit avoids the obstacle for part of the way only, so the flag is collected every
        // frame and kept once it was true.
        avoided = avoided || ai->AvoidingObstacle();
        bw.Frame();
        ASSERT_FALSE(box->OverlapPoint(u->transform()->position())) << "frame " << frames;
    }
    EXPECT_TRUE(avoided);
    EXPECT_LT(frames, 600);
}

TEST(Movement, APathFinderHeldOffItsWaypointsStillWalksOn) {
    // Something (another unit's body) pushes the walker back a little every frame, so it is never quite
    // on a waypoint when it looks: it still goes round the obstacle and reaches its target.
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = bw.Spawn("units/Walker", {-3, -0.5f, 0});
    bw.Frame();
    auto* ai = u->gameObject()->GetComponent<PathFinder>();
    ASSERT_NE(ai->Grid(), nullptr);
    const engine::Vector3 target{3, -0.5f, 0};
    bool avoided = false;
    int frames = 0;
    // Arrival is looser here, 0.2 units, and the cap is higher, because the walker loses ground on
    // every step.
    for (; frames < 1500 && (u->transform()->position() - target).SqrMagnitude() > 0.04f; ++frames) {
        const engine::Vector3 before = u->transform()->position();
        ai->MoveTo(target);
        avoided = avoided || ai->AvoidingObstacle();
        bw.Frame();
        const engine::Vector3 moved = u->transform()->position() - before;
        // A frame without movement has no direction to push against, so it is skipped. Otherwise a
        // step of about 0.033 loses 0.015, which leaves roughly 0.018 of progress.
        if (moved.SqrMagnitude() > 1e-8f)
            u->transform()->SetPosition(u->transform()->position() - moved.Normalized() * 0.015f);
    }
    EXPECT_TRUE(avoided);
    EXPECT_LT(frames, 1500);
}

// A path finder walks straight while its cell and the cell ahead are free, step by step at its speed;
// once the cell ahead is an obstacle's, it looks for the way round.
TEST(Movement, APathFinderWalksStraightOnlyWhileItsCellAndTheOneAheadAreFree) {
    struct Case {
        const char* name;
        engine::Vector3 start;
        bool straight;  // all the first frames (else: it goes round within them)
    };
    // The first start lies well below the rock's middle, and 40 frames cover about 1.3 units, from
    // -4.5 to about -3.2. The second starts 1.6 units from the rock's middle and heads straight
    // for it.
    const Case cases[] = {
        {"the way ahead free", {-4.5f, -2.0f, 0}, true},
        {"the rock ahead", {-1.6f, -0.5f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        bw.world.Spawn("battlefield/GridField");
        Actor* u = bw.Spawn("units/Walker", c.start);
        bw.Frame();
        auto* ai = u->gameObject()->GetComponent<PathFinder>();
        ASSERT_NE(ai->Grid(), nullptr);
        // The target takes the unit's own y, so a straight walk is purely horizontal and any
        // change in y is a detour.
        const engine::Vector3 target{3, u->transform()->position().y, 0};
        bool wentRound = false;
        for (int frame = 0; frame < 40 && !wentRound; ++frame) {
            const engine::Vector3 from = u->transform()->position();
            ai->MoveTo(target);
            // Waiting for a path counts as going round too, since the unit has already given up
            // the straight line by then.
            wentRound = ai->AvoidingObstacle() || ai->WaitingForPath();
            if (c.straight) {
                ASSERT_FALSE(wentRound) << "frame " << frame;
                // The step happens inside MoveTo, so it is measured before the frame runs: speed 2
                // at 60 frames a second makes 2/60 a call.
                ASSERT_NEAR(u->transform()->position().x, from.x + 2 / 60.0f, 1e-4f) << "frame " << frame;
                ASSERT_FLOAT_EQ(u->transform()->position().y, from.y) << "frame " << frame;
            }
            bw.Frame();
        }
        EXPECT_EQ(wentRound, !c.straight);
    }
}

TEST(Movement, PathFinderWithoutAGridWalksStraight) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Walker", {-3, 0, 0});
    bw.Frame();
    auto* ai = u->gameObject()->GetComponent<PathFinder>();
    // Without a grid each call must still succeed: 30 steps of 2/60 make 1 unit, from -3 to -2.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(ai->MoveTo({3, 0, 0}));
        bw.Frame();
    }
    EXPECT_NEAR(u->transform()->position().x, -3 + 2 * 30 / 60.0f, 0.05f);
    EXPECT_FLOAT_EQ(u->transform()->position().y, 0);
}

TEST(Movement, AUnitStuckInAnObstacleIsFreedOnTheFirstFullSecond) {
    BattleWorld bw;
    bw.world.Spawn("battlefield/GridField");
    Actor* u = BattleWorld::OnManualEngine(bw.Spawn("units/Walker", {0, -0.5f, 0}));  // inside the rock
    bw.Frame();
    IMovementEngine* m = u->MovementEngine();
    // With the check off, even more than a second inside the rock leaves the unit where it is.
    bw.world.Seconds(1.5f);
    EXPECT_FLOAT_EQ(u->transform()->position().x, 0);  // the check is off
    m->SetUsingUnstuck(true);
    // One frame short of a full second nothing may happen yet; the two frames after it take the
    // count to 61, which leaves room for rounding in the summed frame times.
    bw.Frames(59);
    EXPECT_FLOAT_EQ(u->transform()->position().x, 0);
    bw.Frames(2);
    // The unit is put on the right edge of the bound at half its height, (-2.8 + 1.4) / 2 = -0.7.
    EXPECT_FLOAT_EQ(u->transform()->position().x, 5.5f);
    EXPECT_FLOAT_EQ(u->transform()->position().y, (-2.8f + 1.4f) / 2);
}

}  // namespace
}  // namespace battletest
