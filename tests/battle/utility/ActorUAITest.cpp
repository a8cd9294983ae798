// The actor layer of the utility AI: a unit running a brain from content, its scorers and actions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "UtilityTestAssets.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/utility/ActorAttribute.h"
#include "battle/actors/utility/ActorContext.h"
#include "battle/actors/utility/ActorUAI.h"
#include "battle/actors/utility/ContextualScorer.h"
#include "battle/actors/utility/FoundEnemy.h"
#include "battle/actors/utility/HealthScore.h"
#include "battle/actors/utility/Idle.h"
#include "battle/actors/utility/MoveToSafePosition.h"
#include "battle/actors/utility/PerformSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::UAI::ActorContext;
using Framework::UAI::ActorUAI;

// Puts one AI unit at x -1 and a column of enemies enemyDistance to its right, 0.3 apart in y.
// With the default distance, three enemies stand at x 0 and y -0.5, -0.2 and 0.1, all a little
// over 1 away; with distance 3 they are all at least 3 away.
struct UaiWorld {
    BattleWorld bw;
    Actor* unit = nullptr;
    ActorUAI* uai = nullptr;

    explicit UaiWorld(int enemies, float enemyDistance = 1.0f) {
        unit = bw.Spawn("minions/uai/UaiUnit", {-1, 0, 0});
        uai = unit->gameObject()->GetComponent<ActorUAI>();
        for (int i = 0; i < enemies; ++i) bw.Spawn("units/Enemy", {-1 + enemyDistance, -0.5f + 0.3f * i, 0});
    }
    // Gives null when skill 0 is not a TestSkill. The tests dereference the result directly, so
    // the unit's content must keep a TestSkill in slot 0.
    TestSkill* Skill0() { return dynamic_cast<TestSkill*>(unit->SkillEngine()->GetSkillById(0)); }
    UtilityAI::ContextualScorer* Scorer(const char* path) {
        return bw.world.resources().Load<UtilityAI::ContextualScorer>(path);
    }
};

TEST(ActorUAI, RestsWithoutEnemies) {
    UaiWorld w(0);
    w.bw.Frames(2);
    EXPECT_NE(dynamic_cast<Framework::UAI::Idle*>(w.uai->Runner()->CurrentAction()), nullptr);
    EXPECT_TRUE(w.unit->IsCurrentState<ActorIdleState>());
}

TEST(ActorUAI, CastsWhenAnEnemyIsInSightThenRestsWhileTheSkillCools) {
    UaiWorld fight(1);
    // The first choice comes before the battlefield lists the enemy; the next one, a quarter of a
    // second later, sees it.
    fight.bw.Frames(20);
    EXPECT_NE(dynamic_cast<Framework::UAI::PerformSkill*>(fight.uai->Runner()->CurrentAction()), nullptr);
    EXPECT_EQ(fight.Skill0()->casts, 1);
    // Cooling down, the fight scores 0 and the unit goes back to rest at a later choice.
    fight.bw.Frames(60);
    EXPECT_NE(dynamic_cast<Framework::UAI::Idle*>(fight.uai->Runner()->CurrentAction()), nullptr);
    // Still one cast after 60 more frames: the unit went back to Idle because the fight stopped
    // scoring, not because it cast again.
    EXPECT_EQ(fight.Skill0()->casts, 1);
}

TEST(ActorUAI, DoesNothingWhileTheUnitsAIIsOff) {
    UaiWorld w(1);
    // Switched off before the first frame, so no choice has been made yet and the current action
    // is still null rather than Idle.
    w.unit->SetEnableAI(false);
    w.bw.Frames(5);
    EXPECT_EQ(w.uai->Runner()->CurrentAction(), nullptr);
    EXPECT_EQ(w.Skill0()->casts, 0);
}

TEST(ActorUAIActions, MoveToSafePositionWalksTowardsTheMiddleOfTheField) {
    UaiWorld w(0);
    // With its own AI off, the unit moves only through the Execute calls below, which borrow the
    // context of its brain.
    w.unit->SetEnableAI(false);
    w.bw.Frames(2);
    Framework::UAI::MoveToSafePosition action;
    const float start = w.unit->CachedTransform()->position().x;
    for (int i = 0; i < 10; ++i) {
        action.Execute(*w.uai->Context());
        w.bw.Frames(1);
    }
    const float now = w.unit->CachedTransform()->position().x;
    EXPECT_GT(now, start);
    // The unit starts at x -1 and the middle is 0, so ten steps may arrive there but must not
    // carry it past.
    EXPECT_LE(now, 0.0f);
}

TEST(ActorAttribute, ValueIsClampedToTheUnitRange) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {4.0f, 1.0f}};
    for (const Case& c : cases) {
        Framework::UAI::ActorAttribute attribute;
        attribute.SetValue(c.set);
        EXPECT_FLOAT_EQ(attribute.Value(), c.expected) << c.set;
    }
}

TEST(ActorUAIScorers, RawScoresReadTheUnit) {
    struct Case {
        const char* name;
        int enemies;
        float enemyDistance;
        const char* scorer;
        float raw;
    };
    // Raw scores are taken before any response curve. The same three enemies give 0.03 from
    // distance 1 and 0 from distance 3, so only the radius decides between those two rows.
    const Case cases[] = {
        {"no enemy found", 0, 1, "minions/uai/SeesEnemy", 0},
        {"an enemy found", 1, 1, "minions/uai/SeesEnemy", 1},
        {"three enemies inside the radius", 3, 1, "minions/uai/Crowd", 0.03f},
        {"three enemies outside the radius", 3, 3, "minions/uai/Crowd", 0},
        {"skill ready", 0, 1, "minions/uai/Skill0Ready", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UaiWorld w(c.enemies, c.enemyDistance);
        w.unit->SetEnableAI(false);
        // Spawned enemies are not listed on the battlefield at once; the frames let it catch up
        // before a scorer reads it.
        w.bw.Frames(2);
        UtilityAI::ContextualScorer* scorer = w.Scorer(c.scorer);
        ASSERT_NE(scorer, nullptr);
        EXPECT_NEAR(scorer->RawScore(*w.uai->Context()), c.raw, 1e-6f);
    }
}

TEST(ActorUAIScorers, HealthAndCooldownFollowTheUnitsParts) {
    UaiWorld w(0);
    w.unit->SetEnableAI(false);
    w.bw.Frames(2);
    // The score is a fraction of the maximum, so a quarter of whatever MaxHealth returns must read
    // 0.25.
    w.unit->Health()->SetCurrentHealth(w.unit->Health()->MaxHealth() * 0.25f);
    Framework::UAI::HealthScore health;
    EXPECT_NEAR(health.RawScore(*w.uai->Context()), 0.25f, 1e-5f);
    // The ready skill scored 1 in the table above; starting the cooldown alone must bring it to
    // exactly 0, with no frame in between.
    w.Skill0()->StartCooldown();
    EXPECT_EQ(w.Scorer("minions/uai/Skill0Ready")->RawScore(*w.uai->Context()), 0.0f);
}

TEST(ActorUAIScorers, AContextWithoutAUnitIsAProgrammingError) {
    TestWorld world(TestWorld::Fixtures("battle"));
    // This context carries no actor, and the scorer must throw instead of returning a score that
    // selection would take as real.
    uaitest::PlainContext plain;
    Framework::UAI::FoundEnemy scorer;
    EXPECT_THROW(scorer.RawScore(plain), std::logic_error);
}

}  // namespace
}  // namespace battletest
