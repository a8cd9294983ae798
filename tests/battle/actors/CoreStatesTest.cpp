// The core behaviour states over frames: idle, cast, hurt, faint, death into the pool, victory, rebirth
// and rage.
#include <gtest/gtest.h>

#include <string>

#include "BattleWorld.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorFaintState.h"
#include "battle/actors/states/ActorHurtState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorRageState.h"
#include "battle/actors/states/ActorRebirthState.h"
#include "battle/actors/states/ActorWinState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::Damage::DamageType;

// Puts single units into their core behaviour states and checks what each state plays, locks and
// gives back. Each test builds its own BattleWorld, spawns its units and runs at least one frame
// before the first ChangeState. A requested state is read back after a further frame, because the
// change and its effects show up as frames run. The effects are read from the unit's skill,
// movement and status engines, its health, its collider and the name of the animation playing.
// Announcements are read from the world's recorder, which counts lines such as "acdie" followed by
// the unit's id.
std::string Playing(Actor* a) {
    return a->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->CurrentAnimationName();
}
// The unit must have a Collider2D, since the lookup result is dereferenced unchecked.
bool ColliderOn(Actor* a) {
    return a->gameObject()->GetInterface<engine::Collider2D>()->enabled();
}

TEST(CoreStates, IdleStandsAndCastHoldsWhileTheSkillRuns) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_EQ(Playing(u), "idle");
    EXPECT_FALSE(u->MovementEngine()->IsMoving());

    u->ChangeState<ActorCastSkillState>();
    // The test starts skill 0 itself; being in the cast state is checked separately from the skill
    // running, so the two can be told apart when the skill ends first.
    EXPECT_TRUE(u->SkillEngine()->CastSkillById(0));
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorCastSkillState>());
    EXPECT_TRUE(u->SkillEngine()->GetSkillById(0)->IsExecuting());
    EXPECT_TRUE(u->SkillEngine()->IsBusy());
    bw.world.Seconds(1);
    EXPECT_FALSE(u->SkillEngine()->GetSkillById(0)->IsExecuting());
    EXPECT_TRUE(u->IsCurrentState<ActorCastSkillState>());  // it never leaves on its own
}

TEST(CoreStates, HurtPlaysTheHitAnimationOfTheSideHitThenReturnsToDefault) {
    struct Case {
        float hitX;
        bool facingRight;
        const char* animation;
    };
    // The sign of hitX decides first: 1 gives hit1 and -1 gives hit2 whichever way the unit faces.
    // Facing matters just for the tie at 0, where a unit facing right plays hit1 and one facing
    // left plays hit2.
    const Case cases[] = {{1, true, "hit1"},  {-1, true, "hit2"}, {0, true, "hit1"},
                          {0, false, "hit2"}, {1, false, "hit1"}, {-1, false, "hit2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hitX) + (c.facingRight ? " right" : " left"));
        BattleWorld bw;
        Actor* u = bw.Spawn("units/Unit");
        bw.Frame();
        // A fresh unit faces right, so a single flip produces the left-facing cases.
        if (!c.facingRight) u->MovementEngine()->FlipGraphicDirection();
        // The hit point has to be announced before the state is requested, because the animation
        // checked one frame later depends on it.
        BattleEvents::Hurt(bw.IdOf(u), {c.hitX, 0, 0});
        u->ChangeState<ActorHurtState>();
        bw.Frame();
        EXPECT_EQ(Playing(u), c.animation);
        EXPECT_TRUE(u->SkillEngine()->IsLocked());
        EXPECT_TRUE(u->MovementEngine()->BlockMovement());
        // No ChangeState is made here: the hurt state ends by itself within this time and must
        // release both the skill lock and the movement block on its way out.
        bw.world.Seconds(0.3f);
        EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
        EXPECT_FALSE(u->SkillEngine()->IsLocked());
        EXPECT_FALSE(u->MovementEngine()->BlockMovement());
    }
}

TEST(CoreStates, AHitThatHurtsFlashesAndTheHurtStateOverridesOtherRequests) {
    BattleWorld bw;
    Actor* attacker = bw.Spawn("units/Enemy", {1, 0, 0});
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    // A chance of 1 makes the hurt certain, so the IsHurt check does not hang on a random roll.
    attacker->Attribute()->SetBaseValue("hurt chance", 1);
    // A skill must be running when the hit lands, otherwise the interruption checked further down
    // would prove nothing.
    u->SkillEngine()->CastSkillById(0);
    bw.Frame();
    ASSERT_TRUE(u->SkillEngine()->GetSkillById(0)->IsExecuting());
    EXPECT_TRUE(bw.Hit(u, attacker, 10, DamageType::PHYSICAL));
    EXPECT_TRUE(u->IsHurt);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 90);
    u->ChangeState<ActorHurtState>();  // the brain's hurt decision
    bw.Frame();
    EXPECT_FALSE(u->SkillEngine()->GetSkillById(0)->IsExecuting());  // interrupted
    EXPECT_GT(u->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->flashAmount(), 0);
    // A blocking status keeps the unit standing after the hurt, and a request made meanwhile lands
    // in the default state.
    ASSERT_NE(
        u->StatusEngine()->AddStatus(attacker->gameObject(), 7, bw.world.Template("statuses/Blocker"), false),
        nullptr);
    // The hurt is still running at this point, so the rage request is dropped rather than kept for
    // later: one frame on, the unit is idle and IsHurt is cleared.
    u->ChangeState<ActorRageState>();
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(u->IsHurt);
    // Leaving the hurt state would normally free movement, as the hit animation test shows. Here
    // it stays blocked because the status still holds it, so the two blocks must not overwrite
    // each other.
    EXPECT_TRUE(u->MovementEngine()->BlockMovement());
    bw.world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(u->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->flashAmount(), 0);
}

TEST(CoreStates, DeathPicksTheDieAnimationByTheKillersFacingAndGoesBackToThePool) {
    struct Case {
        const char* unit;
        int killer;  // 0 none, 1 facing the victim's way, -1 facing the other way
        const char* animation;
    };
    // Opposite facings mean the victim is struck from the front and give die_front; the same
    // facing, or no killer, gives die_back. The last row repeats the -1 that gives die_front for
    // units/Enemy, and this unit plays "die" instead.
    const Case cases[] = {{"units/Enemy", -1, "die_front"},
                          {"units/Enemy", 1, "die_back"},
                          {"units/Enemy", 0, "die_back"},
                          {"units/OneDieUnit", -1, "die"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.killer));
        BattleWorld bw;
        // The pool is filled before the spawn. The last check still reads the victim's object
        // after its death, so the object has to go inactive and not be destroyed.
        BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template(c.unit), 1);
        Actor* victim = bw.Spawn(c.unit, {1, 0, 0});
        Actor* killer = bw.Spawn("units/Unit", {0, 0, 0});
        bw.Frames(3);
        // The test lists the victim itself, so the empty list seen after one frame shows that
        // entering death removed the entry.
        Framework::Character::IBattleSetupContext::Current().LiveEnemies().push_back(victim->gameObject());
        if (c.killer < 0) killer->MovementEngine()->FlipGraphicDirection();
        // The killer is spawned in every case; for 0 the hit simply carries no attacker, so that
        // is the one difference from the case of 1.
        bw.Hit(victim, c.killer ? killer : nullptr, 500);
        victim->ChangeState<ActorDeathState>();
        bw.Frame();
        const std::string id = std::to_string(bw.IdOf(victim));
        EXPECT_EQ(bw.recorder->Count("acdie " + id), 1);
        EXPECT_TRUE(Framework::Character::IBattleSetupContext::Current().LiveEnemies().empty());
        EXPECT_EQ(Playing(victim), c.animation);
        EXPECT_TRUE(victim->Die());
        EXPECT_FALSE(ColliderOn(victim));
        EXPECT_TRUE(victim->SkillEngine()->IsLocked());
        EXPECT_TRUE(victim->StatusEngine()->IsLocked());
        EXPECT_TRUE(victim->AnimationEngine()->Lock());
        // "acdie" comes on entering the state, "endieanim" only once the animation has finished:
        // still 0 after the first frame, then 1 after another 0.6 seconds, when the unit is also
        // switched off.
        EXPECT_EQ(bw.recorder->Count("endieanim " + id), 0);
        bw.world.Seconds(0.6f);
        EXPECT_EQ(bw.recorder->Count("endieanim " + id), 1);
        EXPECT_FALSE(victim->gameObject()->activeSelf());
    }
}

TEST(CoreStates, DeathWithoutAnimationOrDespawnAndTheHeroSide) {
    BattleWorld bw;
    BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template("units/Enemy"), 2);
    BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template("units/Unit"), 1);
    Actor* quick = bw.Spawn("units/Enemy", {1, 0, 0});
    Actor* stays = bw.Spawn("units/Enemy", {2, 0, 0});
    Actor* hero = bw.Spawn("units/Unit", {0, 0, 0});
    bw.Frames(3);
    // One enemy is listed and the others are not, so the count must still be 1 after both the
    // quick enemy and the hero have died.
    Framework::Character::IBattleSetupContext::Current().LiveEnemies().push_back(stays->gameObject());
    // The flag belongs to this unit's own state object and must be set before the state is
    // entered.
    quick->GetState<ActorDeathState>()->IgnoreDeathAnimation = true;
    quick->ChangeState<ActorDeathState>();
    bw.Frame();  // from "acdie" to the pool within the frame it is entered
    EXPECT_EQ(bw.recorder->Count("endieanim " + std::to_string(bw.IdOf(quick))), 1);
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    // No hit was dealt to this unit, so the zero comes from the death state itself.
    EXPECT_FLOAT_EQ(quick->Health()->CurrentHealth(), 0);

    hero->ChangeState<ActorDeathState>();
    bw.Frame();
    EXPECT_EQ(Framework::Character::IBattleSetupContext::Current().LiveEnemies().size(),
              1u);  // a hero's death leaves the enemy list alone
    EXPECT_TRUE(hero->PlayerInput()->Lock());

    stays->GetState<ActorDeathState>()->SetDespawnOnDeath(false);
    stays->ChangeState<ActorDeathState>();
    // This is well past the 0.6 seconds in which the animated death above ends, so a despawn that
    // was merely late would show here.
    bw.world.Seconds(1.5f);
    EXPECT_TRUE(stays->gameObject()->activeSelf());  // it stays where it fell
    EXPECT_TRUE(stays->IsCurrentState<ActorDeathState>());
    EXPECT_EQ(bw.recorder->Count("endieanim " + std::to_string(bw.IdOf(stays))), 0);
}

TEST(CoreStates, FaintRefillsAndHoldsTheUnitUntilReleased) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    // The hit leaves 30 of 100, so the 100 read after the faint proves a refill.
    bw.Hit(u, nullptr, 70);
    // 30 health does not make a unit dead, so the flag is set by hand to show that fainting clears
    // it.
    u->SetDie(true);
    u->ChangeState<ActorFaintState>();
    bw.Frame();
    EXPECT_FALSE(u->Die());
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 100);
    EXPECT_TRUE(u->SkillEngine()->IsLocked());
    EXPECT_TRUE(u->MovementEngine()->BlockMovement());
    // The point asked about is the unit's own position, so distance cannot be the reason for the
    // refusal.
    EXPECT_FALSE(u->IsInsideLOS(u->transform()->position()));  // out of sight
    bw.world.Seconds(2);
    EXPECT_TRUE(u->IsCurrentState<ActorFaintState>());
    // Fainting does not time out within the two seconds above; the request for another state ends
    // it, and leaving must undo the skill lock, the movement block and the hiding together.
    u->ChangeState<ActorIdleState>();
    bw.Frame();
    EXPECT_FALSE(u->SkillEngine()->IsLocked());
    EXPECT_FALSE(u->MovementEngine()->BlockMovement());
    EXPECT_TRUE(u->IsInsideLOS(u->transform()->position()));
}

TEST(CoreStates, VictoryLocksTheUnitInItsCelebrationUntilReset) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    u->Win = true;
    u->ChangeState<ActorWinState>();
    bw.Frame();
    EXPECT_EQ(Playing(u), "victory");
    // This request has to be ignored: victory locks state transitions, and two frames are run so
    // that a delayed change would show as well.
    u->ChangeState<ActorIdleState>();
    bw.Frames(2);
    EXPECT_TRUE(u->IsCurrentState<ActorWinState>());
    EXPECT_TRUE(u->Health()->Invincible());
    EXPECT_FALSE(ColliderOn(u));
    EXPECT_TRUE(u->PlayerInput()->Lock());
    bw.Hit(u, nullptr, 50);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 100);
    // Reset lifts the transition lock, after which the next frame brings the unit back to idle
    // with its collider on.
    u->Reset();
    bw.Frame();
    EXPECT_TRUE(u->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(u->LockStateTransitions());
    EXPECT_TRUE(ColliderOn(u));
}

TEST(CoreStates, RebirthWalksToThePointThenHoldsTheRitual) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit", {-2, 0, 0});
    bw.Frame();
    auto* rebirth = u->GetState<ActorRebirthState>();
    // The destination must be set before the state is entered, since the walk starts within the
    // next frame.
    rebirth->RebirthPosition = {1, 0, 0};
    u->ChangeState<ActorRebirthState>();
    bw.Frame();
    EXPECT_FALSE(rebirth->ReachTarget);
    EXPECT_EQ(Playing(u), "run");
    // The cap stops the loop from running forever if the unit never arrives. At speed 2 and 60
    // frames a second, the 2.5 units up to the arrival radius take about 75 frames.
    for (int i = 0; i < 200 && !rebirth->ReachTarget; ++i) bw.Frame();
    ASSERT_TRUE(rebirth->ReachTarget);
    EXPECT_LE((u->transform()->position() - rebirth->RebirthPosition).Magnitude(), 0.5f + 1e-4f);
    // Arrival counts from 0.5 units away. A frame's step is about 0.033, so the first position
    // inside the radius is still more than 0.4 from the point.
    EXPECT_GT((u->transform()->position() - rebirth->RebirthPosition).Magnitude(), 0.4f);  // arrived early
    EXPECT_TRUE(u->Health()->Invincible());
    EXPECT_FALSE(ColliderOn(u));
    EXPECT_TRUE(u->StatusEngine()->IsLocked());
    bw.Frame();
    EXPECT_EQ(Playing(u), "victory");
    // Leaving the ritual must give back invincibility, collider and status lock, or the unit would
    // stay untouchable in later states.
    u->ChangeState<ActorIdleState>();
    bw.Frame();
    EXPECT_FALSE(u->Health()->Invincible());
    EXPECT_TRUE(ColliderOn(u));
    EXPECT_FALSE(u->StatusEngine()->IsLocked());
}

TEST(CoreStates, RageHalvesTheBasicAttackCooldownAndChasesTheTarget) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit", {-3, 0, 0});
    Actor* target = bw.Spawn("units/Enemy", {2, 0, 0});
    bw.Frames(3);
    ASSERT_EQ(u->TargetFinder()->CurrentTargetEnemy(), target);
    auto* basic = u->SkillEngine()->GetSkillById(-1);
    ASSERT_FLOAT_EQ(basic->Cooldown(), 1);
    // The number of modifiers is kept so that the end of the test can show that rage leaves none
    // behind.
    const size_t before = basic->CooldownAttribute().ModifierCount();
    u->ChangeState<ActorRageState>();
    bw.Frame();
    // The halving from 1 to 0.5 is one added modifier, not a changed base value, which is why
    // removing it restores the old cooldown exactly.
    EXPECT_FLOAT_EQ(basic->Cooldown(), 0.5f);
    EXPECT_EQ(basic->CooldownAttribute().ModifierCount(), before + 1);
    float x = u->transform()->position().x;
    bw.world.Seconds(1.5f);
    EXPECT_GT(u->transform()->position().x, x);  // ran towards the target between attacks
    EXPECT_GE(dynamic_cast<TestSkill*>(basic)->casts, 2);
    u->ChangeState<ActorIdleState>();
    bw.Frame();
    EXPECT_FLOAT_EQ(basic->Cooldown(), 1);
    // A modifier left over here would make the cooldown shrink again with each further rage.
    EXPECT_EQ(basic->CooldownAttribute().ModifierCount(), before);
}

}  // namespace
}  // namespace battletest
