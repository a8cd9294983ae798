// Dodging out of danger areas, keeping distance from the nearest enemy and pursuing the target with a
// dash, with the decisions that send a unit into each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/AIKeepDistanceCooldown.h"
#include "battle/actors/decisions/AISafeDistance.h"
#include "battle/actors/decisions/InsideNegativeArea.h"
#include "battle/actors/decisions/NeedToPursuitTarget.h"
#include "battle/actors/pathfinding/AreaManager.h"
#include "battle/actors/pathfinding/CircleArea.h"
#include "battle/actors/states/ActorDodgeState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorKeepDistanceState.h"
#include "battle/actors/states/ActorPursuitState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::PathFinding::CircleArea;

engine::Vector3 Pos(Actor* a) {
    return a->CachedTransform()->position();
}
// Skill 6 is the dash of these units; tests lock this same id to take the dash away.
Framework::Skills::BaseSkill* Dash(Actor* a) {
    return a->SkillEngine()->GetSkillById(6);
}

// Builds a circular trigger area. A negative score marks danger, and the group tells whose side
// the area is on: 0 is the side of the units tested here, 1 the other. The manager is added only
// when none exists yet, so further areas in the same world share it.
CircleArea* Area(BattleWorld& bw, engine::Vector3 centre, float radius, float score, int group) {
    if (!Framework::PathFinding::AreaManager::DoesInstanceExist())
        bw.world.Create("Areas")->AddComponent<Framework::PathFinding::AreaManager>();
    engine::GameObject* o = bw.world.Create("Area");
    o->transform()->SetPosition(centre);
    auto* collider = o->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    auto* area = o->AddComponent<CircleArea>();
    area->SetScore(score);
    area->SetGroupId(group);
    return area;
}

TEST(EvasionStates, AWeakerUnitFleesMilderDangerAreasOfTheOtherSide) {
    struct Case {
        float health;  // fraction of the maximum
        float score;
        int group;
        bool flees;
    };
    // The limit is -10 times the health fraction, and the score must lie below it: at half health
    // it is -5, so -6 drives the unit off and -4 does not; at full health it is -10, so -6 is
    // tolerated and -11 is not; at a tenth it is -1. The area reaches from x = -2.5 to 1.5, so the
    // unit at 0 stands inside it in all cases.
    const Case cases[] = {
        {0.5f, -6, 1, true},    {0.5f, -4, 1, false},    {1.0f, -6, 1, false},
        {1.0f, -4, 1, false},   {1.0f, -11, 1, true},    {0.5f, -6, 0, false},  // an area of its own side
        {0.1f, -1.5f, 1, true}, {0.1f, -0.5f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " " + std::to_string(c.score) + " g" +
                     std::to_string(c.group));
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
        Area(bw, {-0.5f, 0, 0}, 2, c.score, c.group);
        bw.Frame();
        u->Health()->SetCurrentHealth(u->Health()->MaxHealth() * c.health);
        Framework::AI::InsideNegativeArea decision;
        EXPECT_EQ(decision.Decide(*u), c.flees);
    }
}

TEST(EvasionStates, ThresholdFollowsHealthAndALockOrCooldownSilencesTheDecision) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
    // A score of -20 is below the lowest limit, -10 at full health, so the health changes below
    // cannot flip the decision; what flips it later is the lock or the cooldown.
    Area(bw, {-0.5f, 0, 0}, 2, -20, 1);
    bw.Frame();
    auto* dodge = u->GetState<ActorDodgeState>();
    const float expected[][2] = {{1.0f, -10}, {0.7f, -7}, {0.5f, -5}, {0.1f, -1}};
    for (const auto& e : expected) {
        u->Health()->SetCurrentHealth(u->Health()->MaxHealth() * e[0]);
        EXPECT_NEAR(dodge->DangerousThreshold(), e[1], 1e-4f) << e[0];
    }
    Framework::AI::InsideNegativeArea decision;
    EXPECT_TRUE(decision.Decide(*u));
    dodge->SetLock(true);
    EXPECT_FALSE(decision.Decide(*u));
    dodge->SetLock(false);
    // The state is entered and left by hand, as the cooldown starts with leaving it. It has run
    // out 3.1 s later.
    u->ChangeState<ActorDodgeState>();
    bw.Frames(2);
    u->ChangeState<ActorIdleState>();
    bw.Frame();
    EXPECT_TRUE(dodge->IsCooldowning());
    EXPECT_FALSE(decision.Decide(*u));
    bw.world.Seconds(3.1f);
    EXPECT_TRUE(decision.Decide(*u));
}

TEST(EvasionStates, DodgeDashesAwayFromTheAreaAndEndsWithTheDash) {
    struct Case {
        const char* name;
        engine::Vector3 unit, area;
        float expectedX;  // sign of the direction's x
    };
    // In the second case the area lies to the left, so fleeing would mean going right, but the
    // dash would cross the bound there. The course is turned round to -1, even though that leads
    // towards the area's centre.
    const Case cases[] = {
        {"away from the centre", {0, -0.5f, 0}, {-0.5f, -0.5f, 0}, 1},
        {"a dash beyond the bound runs the other way", {4.5f, -0.5f, 0}, {3.8f, -0.5f, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Fighter", c.unit);
        Area(bw, c.area, 2, -20, 1);
        bw.Frame();
        u->ChangeState<ActorDodgeState>();
        // One frame to choose the course, one more to start the dash: Direction can be read after
        // the first, while IsExecuting holds after the second.
        bw.Frame();
        auto* dodge = u->GetState<ActorDodgeState>();
        EXPECT_FLOAT_EQ(dodge->Direction().x, c.expectedX);
        EXPECT_FLOAT_EQ(dodge->Direction().z, 0);
        EXPECT_TRUE(dodge->CanDash());
        bw.Frame();
        EXPECT_TRUE(Dash(u)->IsExecuting());
        EXPECT_FLOAT_EQ(u->MovementEngine()->DirectionSign(), c.expectedX) << "stepped the way it dashes";
        bw.world.Seconds(0.3f);  // the dash lasts 0.2 s
        EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
        EXPECT_TRUE(dodge->IsCooldowning());
        bw.world.Seconds(3.0f);
        EXPECT_FALSE(dodge->IsCooldowning());
    }
}

TEST(EvasionStates, DodgeAndPursuitTurnTheirCourseByARandomAngleWithinTheirNoise) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/NoisyDodger", {0, -0.5f, 0});
    // Area, unit and enemy share the same y, so without noise both courses point along +x, at 0
    // degrees. The angle measured below is therefore the noise itself.
    Area(bw, {-0.5f, -0.5f, 0}, 3, -20, 1);
    bw.Spawn("units/Enemy", {4, -0.5f, 0});
    bw.Frames(3);
    u->SkillEngine()->SetLockSkill(6, true);  // no dash: the course stays as drawn
    auto* dodge = u->GetState<ActorDodgeState>();
    auto* pursuit = u->GetState<ActorPursuitState>();
    // Start values outside the 60 degree limit, so the first draw replaces both.
    float lowest = 90, highest = -90;
    for (int i = 0; i < 30; ++i) {
        // Back to the start in each round; otherwise the distance run before would shift the angle
        // that the noise is added to.
        u->MovementEngine()->Teleport({0, -0.5f, 0});
        u->ChangeState<ActorDodgeState>();
        bw.Frame();
        float dodgeAngle = std::atan2(dodge->Direction().y, dodge->Direction().x) * 180 / 3.14159265f;
        EXPECT_LE(std::fabs(dodgeAngle), 60.01f);
        lowest = std::min(lowest, dodgeAngle);
        highest = std::max(highest, dodgeAngle);
        u->ChangeState<ActorPursuitState>();
        bw.Frame();
        float pursuitAngle = std::atan2(pursuit->Direction().y, pursuit->Direction().x) * 180 / 3.14159265f;
        EXPECT_LE(std::fabs(pursuitAngle), 45.01f);
    }
    // The limits checked in the loop would also hold with no noise at all; these two lines ask for
    // a real spread to both sides. If the draws are even over the 120 degrees, the chance that all
    // 30 miss the 40 degrees below -20 is (2/3)^30, about 5 in a million.
    EXPECT_LT(lowest, -20);
    EXPECT_GT(highest, 20);
}

TEST(EvasionStates, ADodgerThatCannotDashRunsAndTurnsOffTheTopEdgeOnceEveryTwoSeconds) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/ShortDasher", {0, 0.6f, 0});
    Area(bw, {0, -0.5f, 0}, 2, -20, 1);  // below the unit: it flees upwards (a short dash stays inside)
    bw.Frame();
    u->SkillEngine()->SetLockSkill(6, true);
    u->ChangeState<ActorDodgeState>();
    bw.Frame();
    auto* dodge = u->GetState<ActorDodgeState>();
    ASSERT_FALSE(dodge->CanDash());
    // Its first step checks the edges: heading up from 0.6 reaches the top (1.4), so the course turns
    // down, and stays so while it runs to the bottom edge, which is not tested again within 2 s.
    EXPECT_LT(dodge->Direction().y, -0.99f);
    // The run from 0.6 to -2.8 is 3.4 units and must be done within 1.85 s. This wait ends short
    // of the 2 s retest, and the 0.2 s after it passes that point, at 2.05 s in total.
    bw.world.Seconds(1.85f);
    EXPECT_FLOAT_EQ(Pos(u).y, -2.8f) << "stopped at the bottom edge";
    EXPECT_LT(dodge->Direction().y, -0.99f);
    bw.world.Seconds(0.2f);
    EXPECT_GT(dodge->Direction().y, 0.99f) << "tested again after 2 s: it turns up";
    EXPECT_TRUE(u->IsCurrentState<ActorDodgeState>());
}

TEST(EvasionStates, ADodgeWithoutAnAreaOrWhoseAreaVanishesReturnsToDefault) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
    bw.Frame();
    u->ChangeState<ActorDodgeState>();
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());

    CircleArea* area = Area(bw, {0.5f, 0, 0}, 2, -20, 1);
    bw.Frame();
    // With the dash unlocked, the dodge would end by itself together with the dash. Locked, the
    // unit stays in the state, so what ends it is the area going away.
    u->SkillEngine()->SetLockSkill(6, true);
    u->ChangeState<ActorDodgeState>();
    bw.Frames(3);
    ASSERT_TRUE(u->IsCurrentState<ActorDodgeState>());
    area->gameObject()->SetActive(false);
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
}

TEST(EvasionStates, SafeDistanceFindsAndStoresTheNearestThreat) {
    struct Case {
        const char* name;
        float enemyX[2];  // two enemies (NAN: none)
        float threatX;    // NAN: no threat
        bool safe;
    };
    // The limit is 3 and the comparison is strict: an enemy at exactly 3 is safe, one at 2.5 is
    // not. The nearest enemy is stored as the threat even when it is far enough away, as at 3.5.
    const Case cases[] = {
        {"no enemy", {NAN, NAN}, NAN, true},
        {"one close enemy", {2, NAN}, 2, false},
        {"the nearer of two", {-4, 2.5f}, 2.5f, false},
        {"nearest far enough", {3.5f, -4}, 3.5f, true},
        {"exactly at the distance", {3, NAN}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Fighter", {0, 0, 0});
        // A unit that does not count as an enemy is planted as the threat, so the decision has to
        // overwrite it: with the nearest enemy, or with null when there is none.
        Actor* stale = bw.Spawn("units/Unit", {-5, 1, 0});
        for (float x : c.enemyX)
            if (!std::isnan(x)) bw.Spawn("units/Enemy", {x, 0, 0});
        bw.Frames(3);
        auto* keep = u->GetState<ActorKeepDistanceState>();
        keep->SetCurrentThreat(stale);
        Framework::AI::AISafeDistance decision;
        EXPECT_EQ(decision.Decide(*u), c.safe);
        if (std::isnan(c.threatX)) {
            EXPECT_EQ(keep->CurrentThreat(), nullptr);
        } else {
            ASSERT_NE(keep->CurrentThreat(), nullptr);
            EXPECT_FLOAT_EQ(Pos(keep->CurrentThreat()).x, c.threatX);
        }
    }
}

TEST(EvasionStates, KeepDistanceBacksAwayForAtMostTwoSecondsThenCoolsDown) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {0, -0.5f, 0});
    Actor* enemy = bw.Spawn("units/Enemy", {-1, -0.5f, 0});
    bw.Frames(3);
    Framework::AI::AISafeDistance safe;
    Framework::AI::AIKeepDistanceCooldown cooling;
    ASSERT_FALSE(safe.Decide(*u));
    auto* keep = u->GetState<ActorKeepDistanceState>();
    EXPECT_EQ(keep->CurrentThreat(), enemy);
    u->ChangeState<ActorKeepDistanceState>();
    bw.Frame();
    EXPECT_FLOAT_EQ(keep->CurrentDirection().x, 1);
    bw.world.Seconds(1.0f);
    EXPECT_GT(Pos(u).x, 1.5f);
    EXPECT_TRUE(u->IsCurrentState<ActorKeepDistanceState>());
    enemy->MovementEngine()->Teleport(Pos(u) - engine::Vector3{0.5f, 0, 0});  // still close
    // 1.0 s and 1.05 s make 2.05 s, just over the limit of 2 s, so about 0.05 s of the cooldown
    // have passed here. After 2.8 s more it is 2.85 s, still cooling; 0.3 s later it is 3.15 s and
    // the cooldown of 3 s is over.
    bw.world.Seconds(1.05f);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>()) << "the duration limit ends it";
    EXPECT_FALSE(u->MovementEngine()->IsMoving());
    EXPECT_TRUE(cooling.Decide(*u));
    EXPECT_TRUE(safe.Decide(*u)) << "never unsafe while cooling down";
    bw.world.Seconds(2.8f);
    EXPECT_TRUE(cooling.Decide(*u));
    bw.world.Seconds(0.3f);
    EXPECT_FALSE(cooling.Decide(*u));
    EXPECT_FALSE(safe.Decide(*u));
}

TEST(EvasionStates, AThreatOnTheUnitsOwnPositionGivesNoDirection) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {1, -0.5f, 0});
    Actor* enemy = bw.Spawn("units/Enemy", {1, -0.5f, 0});
    bw.Frames(3);
    auto* keep = u->GetState<ActorKeepDistanceState>();
    keep->SetCurrentThreat(enemy);
    // Puts both on exactly the same point, so the difference has no length to normalise. The
    // direction must come out as zero rather than NaN, which would fail the comparison below, and
    // the unit stays where it is.
    enemy->MovementEngine()->Teleport(Pos(u));
    engine::Vector3 at = Pos(u);
    u->ChangeState<ActorKeepDistanceState>();
    bw.Frames(10);
    EXPECT_FLOAT_EQ(keep->CurrentDirection().SqrMagnitude(), 0);
    EXPECT_FLOAT_EQ(Pos(u).x, at.x);
}

TEST(EvasionStates, PursuitRangeComparesTheSquaredDistanceWithTheRangeItself) {
    struct Case {
        float distance;
        bool pursue;
    };
    // The squared distance is held against the unsquared range: 2.5 * 2.5 = 6.25 is beyond it and
    // 2.4 * 2.4 = 5.76 is not, so this unit's range lies between those two numbers. Whoever tunes
    // it has to think in squares: a range of 9 would start pursuits beyond 3 units.
    const Case cases[] = {{2.5f, true}, {2.4f, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        BattleWorld bw;
        Actor* u = bw.Spawn("ai/units/Fighter", {-2, 0, 0});
        bw.Spawn("units/Enemy", {-2 + c.distance, 0, 0});
        bw.Frames(3);
        ASSERT_NE(u->TargetFinder()->CurrentTargetEnemy(), nullptr);
        Framework::AI::NeedToPursuitTarget decision;
        EXPECT_EQ(decision.Decide(*u), c.pursue);
    }
    BattleWorld bw;
    Actor* plain = bw.Spawn("units/Unit", {-2, 0, 0});
    bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frames(3);
    EXPECT_FALSE(Framework::AI::NeedToPursuitTarget().Decide(*plain)) << "no pursuit state";
}

TEST(EvasionStates, PursuitDashesAtTheTargetThenCoolsDown) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {-3, 0, 0});
    bw.Spawn("units/Enemy", {1, 0, 0});
    bw.Frames(3);
    auto* pursuit = u->GetState<ActorPursuitState>();
    Framework::AI::NeedToPursuitTarget decision;
    ASSERT_TRUE(decision.Decide(*u));
    u->ChangeState<ActorPursuitState>();
    bw.Frame();
    EXPECT_FLOAT_EQ(pursuit->Direction().x, 1);
    bw.Frame();
    EXPECT_TRUE(Dash(u)->IsExecuting());
    bw.world.Seconds(0.3f);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_TRUE(pursuit->IsCoodowning());
    // A second pursuit 1 s later is refused by the cooldown; 3 s after the exit it is allowed again.
    bw.world.Seconds(1.0f);
    EXPECT_FALSE(decision.Decide(*u));
    // Counting the 0.1 s or so left over after the dash, about 1.1 s have passed at the refusal
    // above and 3.2 s once this wait is done.
    bw.world.Seconds(2.1f);
    EXPECT_TRUE(decision.Decide(*u));
    // A locked dash also holds the pursuit back.
    u->SkillEngine()->SetLockSkill(6, true);
    EXPECT_FALSE(decision.Decide(*u));
}

TEST(EvasionStates, PursuitIsRefusedWhenTheClampedDashBringsTheUnitNoCloser) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Fighter", {1, 0, 0});
    bw.Spawn("units/Enemy", {4, 0, 0});
    bw.Frames(3);
    // With the bound shrunk, a dash towards the enemy at 4 is clamped at x = 1, where the unit
    // already is. The distance stays at 3, so the state gives up without dashing.
    u->MovementEngine()->MovementBound().Set(-1, 1, -1, 1);  // the unit stands on the right edge
    u->ChangeState<ActorPursuitState>();
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(Dash(u)->IsExecuting());
    EXPECT_TRUE(u->GetState<ActorPursuitState>()->IsCoodowning()) << "a refused start still cools down";
}

}  // namespace
}  // namespace battletest
