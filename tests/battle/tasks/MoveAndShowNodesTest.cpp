// Nodes that move the caster or a part of it (jumps, a path, a wander, teleports, facing), lob thrown
// objects, and change how a skill looks: each lands where its fields say, and settles when stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/MovementEngine.h"
#include "battle/effects/projectiles/ThrownObjects.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/nodes/WanderTasks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using battletest::Actor;

// One unit carries all the skills tried below, and each test picks a node by casting its skill id.
// The frames after the spawn pass before a test touches the unit.
struct MoverWorld {
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
    explicit MoverWorld(engine::Vector3 at = {0, -0.5f, 0}) {
        unit = bw.Spawn("nodes/Mover", at);
        bw.Frames(3);
    }
    Framework::Skills::BaseSkill* Skill(int id) const { return unit->SkillEngine()->GetSkillById(id); }
    engine::Vector3 At() const { return unit->CachedTransform()->position(); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
    // product that comes out a hair under a whole number, as 20.9999 for 0.35 s, still gives 21
    // and not 20.
    void Seconds(float s) { bw.Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Runs the skill until it ends (at most `limit` seconds); the highest point it reached.
    float RunOut(int id, float limit = 3) {
        // Starting from the present height means a skill that has already ended returns where the
        // unit stands.
        float top = At().y;
        // The limit keeps a skill that never ends from hanging the test, 180 frames by default.
        // Running into it is not reported, so callers check IsExecuting themselves.
        for (int i = 0; i < static_cast<int>(limit * 60) && Skill(id)->IsExecuting(); ++i) {
            bw.Frame();
            top = std::max(top, At().y);
        }
        return top;
    }
};

// A hop covers 3 units the way the unit faces. From 0 it lands at 3 or -3; from 4 it would reach
// 7, so the bound cuts it to 5.5.
TEST(JumpNodes, AHopLandsAheadWithinTheBoundAndALeapOnTheTarget) {
    struct Case {
        float startX;
        bool faceLeft;
        float landX;
    } cases[] = {{0, false, 3}, {0, true, -3}, {4, false, 5.5f}};  // the bound ends at 5.5
    for (const Case& c : cases) {
        // Adding 100 tells the two cases that start at 0 apart in a failure message.
        SCOPED_TRACE(c.startX + (c.faceLeft ? 100 : 0));
        MoverWorld w({c.startX, -0.5f, 0});
        ASSERT_TRUE(w.unit && w.Skill(60));
        // The facing is set before the cast because it decides which way the hop goes.
        w.unit->MovementEngine()->SyncGraphicDirection({c.faceLeft ? -1.0f : 1.0f, 0, 0});
        w.Skill(60)->Cast();
        float top = w.RunOut(60);
        EXPECT_FALSE(w.Skill(60)->IsExecuting());
        EXPECT_NEAR(w.At().x, c.landX, 0.02f);
        EXPECT_NEAR(w.At().y, -0.5f, 0.02f);
        EXPECT_GT(top, -0.5f + 0.5f);  // through a peak a unit above the ground
    }
    // The leap takes its landing point from the target and not from the facing. The target stands
    // a unit higher than the start, so both coordinates have to change.
    MoverWorld w({-3, -0.5f, 0});
    Actor* target = w.bw.Spawn("units/Enemy", {2, 0.5f, 0});
    w.bw.Frames(2);
    w.unit->TargetFinder()->SetCurrentTargetEnemy(target);
    w.Skill(61)->Cast();
    w.RunOut(61);
    EXPECT_NEAR(w.At().x, 2, 0.02f);
    EXPECT_NEAR(w.At().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(w.unit->MovementEngine()->DirectionSign(), 1);  // it turned toward where it leapt
}

TEST(JumpNodes, AStoppedHopStaysWhereItWasCut) {
    MoverWorld w;
    w.unit->MovementEngine()->SyncGraphicDirection({1, 0, 0});
    w.Skill(60)->Cast();
    // A quarter of a second must catch the hop in the air. The bounds of 0.5 and 2.5 out of its 3
    // units prove that the stop really cut it midway.
    w.Seconds(0.25f);
    w.Skill(60)->Stop();
    const engine::Vector3 cut = w.At();
    EXPECT_GT(cut.x, 0.5f);
    EXPECT_LT(cut.x, 2.5f);
    w.Seconds(0.5f);
    // Height is checked as well as x: the unit neither drops to the ground nor carries on to its
    // landing point.
    EXPECT_NEAR(w.At().x, cut.x, 1e-4f);
    EXPECT_NEAR(w.At().y, cut.y, 1e-4f);
}

TEST(PathNode, CarriesItsObjectAlongThePathFromWhereItStoodToTheLastPoint) {
    MoverWorld w({-2, -0.5f, 0});
    engine::Transform* marker = w.unit->CachedTransform()->Find("Trail/Path/Marker");
    ASSERT_NE(marker, nullptr);
    // Taken before the cast, since the path is laid from where the marker stands at that moment
    // and the end is measured from here.
    const engine::Vector3 origin = marker->position();
    w.Skill(62)->Cast();
    float top = origin.y;
    for (int i = 0; i < 60 && w.Skill(62)->IsExecuting(); ++i) {
        w.bw.Frame();
        top = std::max(top, marker->position().y);
    }
    EXPECT_FALSE(w.Skill(62)->IsExecuting());
    EXPECT_NEAR(marker->position().x, origin.x + 3, 0.02f);
    EXPECT_NEAR(marker->position().y, origin.y, 0.02f);
    EXPECT_GT(top, origin.y + 0.8f);  // through the raised middle point
}

TEST(WanderNode, WalksToASpotOfItsLocalBoundPausesThereAndCompletes) {
    MoverWorld w({0, -0.5f, 0});
    auto* roam = w.unit->gameObject()->GetComponentInChildren<Framework::Tasks::RandomMovementTask>(true);
    ASSERT_NE(roam, nullptr);
    w.Skill(63)->Cast();
    // The spot can be read straight after the cast, before any frame has run. It lies within 1 of
    // the start in x and 0.5 in y, so the bound is local to the unit.
    const engine::Vector3 spot = roam->Destination();
    EXPECT_LE(std::abs(spot.x), 1 + 1e-4f);
    EXPECT_LE(std::abs(spot.y + 0.5f), 0.5f + 1e-4f);
    float reached = -1;
    for (int i = 0; i < 300 && w.Skill(63)->IsExecuting(); ++i) {
        w.bw.Frame();
        // The distance is squared, so 1e-4 means within 0.01, the same tolerance as the final
        // check. Only the first arrival is kept; -1 means it never got there while the skill ran.
        if (reached < 0 && (w.At() - spot).SqrMagnitude() <= 1e-4f) reached = static_cast<float>(i) / 60;
    }
    ASSERT_GE(reached, 0);
    EXPECT_FALSE(w.Skill(63)->IsExecuting());
    EXPECT_NEAR((w.At() - spot).Magnitude(), 0, 0.01f);
    // The idle animation shows that the unit stopped walking for its pause.
    EXPECT_TRUE(w.unit->AnimationEngine()->IsPlaying("idle"));
}

TEST(TeleportNode, MovesOnTheAnimationCueToItsPointPlusOffsetAndFreesTheCasterAtTheEnd) {
    MoverWorld w({-2, 0, 0});
    w.Skill(64)->Cast();
    w.Seconds(0.1f);  // the cue comes 0.2 s into the animation
    EXPECT_NEAR(w.At().x, -2, 1e-4f);
    EXPECT_TRUE(w.unit->MovementEngine()->BlockMovement());
    // Now 0.3 s in, past the cue at 0.2 s, so the jump has happened. Before it the unit had not
    // moved at all, yet its movement was already blocked.
    w.Seconds(0.2f);
    EXPECT_NEAR(w.At().x, 2.5f, 1e-4f);
    EXPECT_NEAR(w.At().y, -1, 1e-4f);
    w.RunOut(64);
    EXPECT_FALSE(w.Skill(64)->IsExecuting());
    EXPECT_FALSE(w.unit->MovementEngine()->BlockMovement());

    // Without a cue it jumps at once to a random spot of the caster's bound.
    for (int i = 0; i < 5; ++i) {
        // The spot is random, so one cast could land inside the bound by luck; five make a wrong
        // range more likely to show.
        w.Skill(65)->Cast();
        w.bw.Frames(2);
        EXPECT_FALSE(w.Skill(65)->IsExecuting());
        EXPECT_TRUE(w.unit->MovementEngine()->MovementBound().Contains(w.At()));
    }
}

TEST(FacingNode, KeepsTheCasterTurnedToItsTargetAllAlong) {
    MoverWorld w({0, -0.5f, 0});
    Actor* target = w.bw.Spawn("units/Enemy", {-3, -0.5f, 0});
    w.bw.Frames(2);
    w.unit->TargetFinder()->SetCurrentTargetEnemy(target);
    w.unit->MovementEngine()->SyncGraphicDirection({1, 0, 0});
    w.Skill(66)->Cast();
    w.bw.Frames(2);
    EXPECT_FLOAT_EQ(w.unit->MovementEngine()->DirectionSign(), -1);
    // The target crosses from the left side to the right while the skill is still running. Facing
    // it once at the start would leave the caster looking the wrong way.
    target->CachedTransform()->SetPosition({3, -0.5f, 0});
    w.bw.Frames(2);
    EXPECT_FLOAT_EQ(w.unit->MovementEngine()->DirectionSign(), 1);
    EXPECT_TRUE(w.Skill(66)->IsExecuting());
}

TEST(ThrowNode, LobsItsCountOfObjectsIntoItsBoundButNeverBelowTheLane) {
    MoverWorld w({1, 0, 0});
    w.Skill(67)->Cast();
    w.bw.Frame();
    // All six are in flight one frame after the cast, so the count is thrown at once and not one
    // by one.
    auto thrown = w.bw.world.engine().FindObjectsOfType<BrackwynGames::Bullet2D::Throwable2D>();
    ASSERT_EQ(thrown.size(), 6u);
    for (auto* t : thrown) {
        EXPECT_TRUE(t->Flying());
        // A result of 0 from find means the name starts with that word, which leaves room for a
        // suffix on spawned copies.
        EXPECT_TRUE(t->gameObject()->name().find("Pebble") == 0 ||
                    t->gameObject()->name().find("Stone") == 0);
    }
    w.Seconds(2);
    for (auto* t : thrown) {
        EXPECT_FALSE(t->Flying());
        const engine::Vector3 p = t->CachedTransform()->position();
        EXPECT_NEAR(p.y, -2.8f, 0.15f);  // the bound lies below the lane: clamped to its lowest line
        // The caster stands at x = 1 and the bound reaches 1 to each side, so landings fall
        // between 0 and 2, with 0.15 to spare.
        EXPECT_GE(p.x, 1 - 1 - 0.15f);
        EXPECT_LE(p.x, 1 + 1 + 0.15f);
    }
}

TEST(PresentationNodes, OneShotsChangeTheLookAndStay) {
    MoverWorld w;
    // The shake needs a camera in the world, so one is made before the cast.
    auto* camera = w.bw.world.Create("Camera")->AddComponent<engine::FollowCamera>();
    auto* skeleton =
        w.unit->CachedTransform()->Find("Graphic")->gameObject()->GetComponent<engine::SkeletonAnimation>();
    auto* badge =
        w.unit->CachedTransform()->Find("Badge")->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(skeleton && badge);
    w.Skill(68)->Cast();
    w.bw.Frames(6);  // a node a frame
    EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.5f);
    EXPECT_EQ(badge->sprite(), "Ui/Star");
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 0.4f);
    EXPECT_TRUE(camera->shaker()->IsShaking());
    // Going through "run" first makes the return to "idle" a real change. The skill has swapped
    // the clip behind that name, so asking for "idle" plays "rage_idle".
    w.unit->AnimationEngine()->ChangeAnimation("run", true);
    w.unit->AnimationEngine()->ChangeAnimation("idle", true);
    EXPECT_TRUE(w.unit->AnimationEngine()->IsPlaying("rage_idle"));
    w.Seconds(0.3f);
    EXPECT_FALSE(camera->shaker()->IsShaking());  // 0.2 s by default
    // Stopped or run out, nothing is undone.
    w.Skill(68)->Stop();
    EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.5f);
    EXPECT_EQ(badge->sprite(), "Ui/Star");
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 0.4f);
}

TEST(PresentationNodes, AFadeInterruptedByItsSkillsStopEndsOnItsOpacity) {
    MoverWorld w;
    w.Skill(69)->Cast();
    w.Seconds(0.5f);
    // The fade heads for 0.2. A value between 0.25 and 0.95 proves it has begun and not finished,
    // so the stop that follows does interrupt it.
    const float halfway = w.unit->AnimationEngine()->SkeletonAlpha();
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 0.95f);
    w.Skill(69)->Stop();
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 0.2f);
    // A second look later shows that no leftover of the fade goes on changing the opacity after
    // the stop.
    w.Seconds(0.5f);
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 0.2f);
}

// Skill 70 hides the unit and 71 shows it again. The collider tells whether it counts as hidden
// and the opacity how far the fade has come, and the two change at different moments.
TEST(InvisibleNode, HidesAtOnceFadesAndShowsOnlyWhenTheFadeEnds) {
    MoverWorld w;
    auto* body = w.unit->gameObject()->GetInterface<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    w.Skill(70)->Cast();
    w.bw.Frame();
    EXPECT_FALSE(body->enabled()) << "hidden from the first frame";
    w.Seconds(0.25f);
    const float halfway = w.unit->AnimationEngine()->SkeletonAlpha();
    EXPECT_GT(halfway, 0.35f);
    EXPECT_LT(halfway, 0.95f);
    w.Seconds(0.35f);
    EXPECT_NEAR(w.unit->AnimationEngine()->SkeletonAlpha(), 0.3f, 1e-4f);
    // The unit stays hidden after the skill has ended; it takes skill 71 to bring it back.
    w.RunOut(70);
    EXPECT_FALSE(body->enabled());

    w.Skill(71)->Cast();
    w.Seconds(0.25f);
    EXPECT_FALSE(body->enabled()) << "shown only when the fade ends";
    w.RunOut(71);
    EXPECT_TRUE(body->enabled());
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 1) << "the step's end shows it whole";

    // A stop snaps to the node's final state.
    w.Skill(70)->Cast();
    w.Seconds(0.1f);
    // Stopped at 0.1 s, the fade is far from done, yet the opacity must be exactly 0.3 and the
    // collider off, as after a full run.
    w.Skill(70)->Stop();
    EXPECT_FALSE(body->enabled());
    EXPECT_FLOAT_EQ(w.unit->AnimationEngine()->SkeletonAlpha(), 0.3f);
}

// Both engines must share one bound and not hold equal copies. A copy would pass the first check
// but miss the source's later change to 4.
TEST(MovementBoundNode, TheTargetKeepsToTheSourcesVeryBound) {
    MoverWorld w;
    auto* source = w.unit->CachedTransform()
                       ->Find("Shadow")
                       ->gameObject()
                       ->GetComponent<Framework::Character::MovementEngine>();
    auto* target = w.unit->CachedTransform()
                       ->Find("Follower")
                       ->gameObject()
                       ->GetComponent<Framework::Character::MovementEngine>();
    ASSERT_TRUE(source && target);
    source->SetMovementBound({-1, 1, -2, 2});
    w.Skill(72)->Cast();
    w.bw.Frames(2);
    EXPECT_FLOAT_EQ(target->MovementBound().XHigh, 1);
    source->SetMovementBound({-3, 4, -2, 2});  // later changes show in both
    EXPECT_FLOAT_EQ(target->MovementBound().XHigh, 4);
    // Written through the target this time, to show that the sharing works both ways.
    target->MovementBound().XLow = -5;
    EXPECT_FLOAT_EQ(source->MovementBound().XLow, -5);
}

TEST(MultipleSkeletonsNode, CompletesWhenTheSlowestSkeletonHasFinished) {
    MoverWorld w;
    auto* twin =
        w.unit->CachedTransform()->Find("Twin")->gameObject()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(twin, nullptr);
    w.Skill(73)->Cast();
    w.Seconds(0.6f);  // the main skeleton's 0.4 s are over, the twin at half speed has 0.8 s
    EXPECT_TRUE(w.Skill(73)->IsExecuting());
    EXPECT_TRUE(twin->IsPlaying("attack"));
    // 0.95 s in all, past the 0.8 s of the slower twin. Completing with the main skeleton alone
    // would already have failed the check at 0.6 s.
    w.Seconds(0.35f);
    EXPECT_FALSE(w.Skill(73)->IsExecuting());
}

}  // namespace
