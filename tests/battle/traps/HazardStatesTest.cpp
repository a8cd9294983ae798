// The states of hazard units: a trap unit that springs on an enemy at its height, a surface whose
// status lasts while a unit stands on it, a struck unit sliding into the first enemy in its path, and a
// destructible obstacle.
#include <gtest/gtest.h>

#include <string>

#include "../capture/CaptureHelpers.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/traps/ObstacleDestructionState.h"
#include "battle/actors/traps/SlidingState.h"
#include "battle/actors/traps/StatusSurfaceIdleState.h"
#include "battle/actors/traps/TrapIdleState.h"
#include "battle/actors/traps/TrapTriggerState.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/StatusTag.h"
#include "engine/Reflection.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/Constants.h"

namespace battletest {

// Counts the slide's template events.
class SlideProbe : public engine::Behaviour {
public:
    int hits = 0, reached = 0;
    void OnHit() { ++hits; }
    void OnReach() { ++reached; }
};

}  // namespace battletest

ENGINE_COMPONENT(battletest::SlideProbe);
ENGINE_METHOD(battletest::SlideProbe, OnHit);
ENGINE_METHOD(battletest::SlideProbe, OnReach);

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Both victims share the x offset of 0.05 and differ only in height, so the result depends on dy
// alone: 0.05 springs the trap, 0.3 does not.
TEST(TrapUnit, AnEnemyAtItsHeightBecomesItsTargetAndSpringsIt) {
    struct Case {
        float dy;
        bool springs;
    };
    for (Case c : {Case{0.05f, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(c.dy);
        BattleWorld bw;
        auto* trap = dynamic_cast<LifeTimeActor*>(bw.Spawn("capture/traps/TrapUnit"));
        ASSERT_NE(trap, nullptr);
        bw.Frames(2);
        EXPECT_TRUE(trap->IsCurrentState<TrapIdleState>());
        EXPECT_EQ(Playing(trap), "start");
        Actor* victim = bw.Spawn("units/Unit", {0.05f, c.dy, 0});
        bw.Frames(3);
        EXPECT_EQ(trap->IsCurrentState<TrapTriggerState>(), c.springs);
        EXPECT_EQ(trap->TargetFinder()->CurrentTargetEnemy() == victim, c.springs);
    }
}

// Members are initialised in the order they are declared, so bw must stay first and puddle must
// come before surface, which is read from it. Wet() counts on the walker only statuses whose
// source is the puddle's game object, so a status from elsewhere does not disturb the tests.
struct SurfaceScene {
    BattleWorld bw;
    Actor* puddle = bw.Spawn("capture/traps/Puddle");
    StatusSurfaceIdleState* surface = puddle->GetState<StatusSurfaceIdleState>();
    Actor* walker = bw.Spawn("units/Unit", {0.2f, 0, 0});
    int Source() const { return puddle->gameObject()->GetInstanceID(); }
    int Wet() const { return walker->StatusEngine()->CountStatus<Framework::Status::BaseStatus>(Source()); }
};

TEST(StatusSurface, AUnitOnTheSurfaceCarriesItsStatusOnceUntilItStepsOff) {
    SurfaceScene s;
    s.bw.Frames(3);
    EXPECT_EQ(s.puddle->gameObject()->layer(), Constants::LAYER_LOS());
    EXPECT_EQ(s.surface->Mask(), s.puddle->EnemyLayerMask());
    EXPECT_EQ(s.Wet(), 1);
    // The status's own 0.5 s do not count while the unit stands there, and it is given only once.
    s.bw.Frames(90);
    // 90 frames are 1.5 s, three times the status's own length; a count of 1 rules out both expiry
    // and stacking.
    EXPECT_EQ(s.Wet(), 1);
    EXPECT_EQ(s.surface->Recorded(), 1u);

    s.walker->MovementEngine()->Teleport({3, 0, 0});
    s.bw.Frames(3);
    EXPECT_EQ(s.Wet(), 0);
    EXPECT_EQ(s.surface->Recorded(), 0u);

    // Stepping back on must give the status anew, so the first visit may leave nothing behind that
    // blocks a second one.
    s.walker->MovementEngine()->Teleport({0, 0.2f, 0});
    s.bw.Frames(3);
    EXPECT_EQ(s.Wet(), 1);
}

TEST(StatusSurface, ARefusedStatusIsTriedAgainAndLeavingTheStateTakesEveryStatusBack) {
    SurfaceScene s;
    s.walker->StatusEngine()->SetImmune(Framework::Status::StatusTag::CC, true);
    s.bw.Frames(5);
    EXPECT_EQ(s.Wet(), 0);
    // A refused unit must not count as served. The walker stays in place while its immunity is
    // lifted, so the status it gets next can only come from the surface trying again.
    EXPECT_EQ(s.surface->Recorded(), 0u);
    s.walker->StatusEngine()->SetImmune(Framework::Status::StatusTag::CC, false);
    s.bw.Frames(3);
    EXPECT_EQ(s.Wet(), 1);

    // The walker has not moved, so here the status goes because the surface left its state, not
    // because the unit stepped off.
    s.puddle->ChangeState<ActorIdleState>();
    s.bw.Frames(2);
    EXPECT_EQ(s.Wet(), 0);
    EXPECT_EQ(s.surface->Recorded(), 0u);
}

TEST(StatusSurface, TakingBackLeavesAPooledStatusThatAlreadyServesAnotherUnit) {
    SurfaceScene s;
    engine::GameObject* wet = s.bw.world.Template("capture/statuses/Wet");
    // Warmed before the first frame, so that the puddle's status can come from the pool and the
    // cleanse can put it back there for the other unit to receive.
    PoolFactory::WarmPool(wet, 1);
    Actor* other = s.bw.Spawn("units/Unit", {4, 0, 0});
    s.bw.Frames(3);
    ASSERT_EQ(s.Wet(), 1);
    s.walker->StatusEngine()->ClearAllStatus(true);  // a cleanse while on the puddle
    // No frame runs between the cleanse and this call, so the puddle has no chance to give the
    // status again first. Source id 5 marks this one as separate from the puddle's.
    Framework::Status::BaseStatus* reused =
        other->StatusEngine()->AddStatus(other->gameObject(), 5, wet, false);
    ASSERT_NE(reused, nullptr);
    s.walker->MovementEngine()->Teleport({-3, 0, 0});
    s.bw.Frames(3);
    // The walker has left, so the surface takes back what it gave; the instance it once handed out
    // must keep running on its new owner.
    EXPECT_TRUE(reused->IsRunning());
    EXPECT_TRUE(other->StatusEngine()->HasStatus(5));
}

TEST(SlidingState, AStruckUnitSlidesAlongTheBlowAndHitsTheFirstEnemyInItsPathOnce) {
    struct Case {
        const char* name;
        const char* slider;
        bool enemyInPath;
        bool hits;
    };
    const Case cases[] = {
        {"an enemy in the path", "capture/units/Slider", true, true},
        {"an empty path", "capture/units/Slider", false, false},
        {"an enemy without the filtered tag", "capture/units/TaggedSlider", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* slider = bw.Spawn(c.slider, {0, 0, 0});
        Actor* striker = bw.Spawn("units/Unit", {-1.5f, 0, 0});
        Actor* victim = c.enemyInPath ? bw.Spawn("units/Unit", {1, 0, 0}) : nullptr;
        auto* probe = slider->gameObject()->GetComponent<SlideProbe>();
        bw.Frames(2);
        // The blow has to come before the state change, since the slide follows its direction: a
        // striker at x = -1.5 sends the slider towards positive x.
        BattleEvents::TryHit(striker, slider->gameObject(), -1);  // a basic attack from the left
        slider->ChangeState<SlidingState>();
        bw.Frames(45);
        EXPECT_EQ(probe->hits, c.hits ? 1 : 0);
        EXPECT_EQ(probe->reached, c.hits ? 0 : 1);
        EXPECT_EQ(slider->Die(), c.hits);
        const float x = slider->CachedTransform()->position().x;
        if (c.hits) {
            EXPECT_LT(x, 1.0f);
            EXPECT_FLOAT_EQ(victim->Health()->CurrentHealth(), 80);
        } else {
            EXPECT_FLOAT_EQ(x, 2.0f);
            // This is the tag filter case: the victim at x = 1 is passed over, the slider goes on
            // to 2 and the victim keeps its full health.
            if (victim) {
                EXPECT_FLOAT_EQ(victim->Health()->CurrentHealth(), 100);
            }
        }
    }
}

TEST(ObstacleDestruction, ShowsItsEffectCastsSkillZeroAndMayGiveItselfBack) {
    for (bool despawn : {false, true}) {
        SCOPED_TRACE(despawn ? "given back" : "stays");
        BattleWorld bw;
        engine::GameObject* puff = bw.world.Template("capture/effects/Puff");
        const char* path = despawn ? "capture/units/CrateGone" : "capture/units/Crate";
        // With a warmed pool the crate that gives itself back is kept inactive instead of
        // destroyed, so its pointer can still be read below.
        PoolFactory::WarmPool(bw.world.Template(path), 1);
        // With exactly one puff in the pool, an empty pool later shows that the effect was taken
        // out.
        PoolFactory::WarmPool(puff, 1);
        Actor* crate = bw.Spawn(path, {1, 0, 0});
        bw.Frames(2);
        crate->ChangeState<ObstacleDestructionState>();
        bw.Frames(3);
        EXPECT_EQ(PoolFactory::GetPool(puff).size(), 0u);  // the effect is out
        EXPECT_EQ(crate->gameObject()->activeSelf(), !despawn);
        auto* skill = dynamic_cast<TestSkill*>(crate->SkillEngine()->GetSkillById(0));
        ASSERT_NE(skill, nullptr);
        if (!despawn) {
            EXPECT_EQ(skill->casts, 1);
        }
    }
}

}  // namespace
}  // namespace battletest
