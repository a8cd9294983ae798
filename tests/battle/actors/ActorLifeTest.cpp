// One unit's life: wiring and frame order, do-nothing parts, teams, the pool and the hit flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/DefaultAnimationEngine.h"
#include "battle/actors/DefaultMovementEngine.h"
#include "battle/actors/DefaultPlayerInput.h"
#include "battle/actors/DefaultSkillEngine.h"
#include "battle/actors/DefaultStatusEngine.h"
#include "battle/actors/DefaultTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/DefaultDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/statemachine/EmptyState.h"
#include "framework/util/Constants.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;
using Strings = std::vector<std::string>;

// The journal is shared by all the probe parts and keeps its lines in call order, so comparing
// whole lists checks the order and also that nothing extra ran.
TEST(ActorLife, WiresItsPartsInTheFixedOrderAndStepsThemInTheFrameOrder) {
    BattleWorld bw;
    // Cleared before the spawn, not after it, because the wiring writes its lines during Spawn.
    Journal().clear();
    Actor* probe = bw.Spawn("units/Probe");
    ASSERT_NE(probe, nullptr);
    // Wired when the object is created, whatever order the template lists the parts in.
    EXPECT_EQ(Journal(),
              (Strings{"health.init group ready", "movement.init", "movement.init", "animation.init",
                       "skills.init", "statuses.init", "targets.init", "damage.init", "input.init 2"}));
    Journal().clear();
    bw.Frame();
    // "skills.start" comes ahead of the first step and is absent from the second frame. The state
    // runs on both sides of the parts: it executes before they tick and has its post step after
    // them. Two movement engines were wired, but there is one movement tick a frame.
    EXPECT_EQ(Journal(), (Strings{"skills.start", "state.execute", "targets.tick", "input.tick",
                                  "movement.tick", "skills.tick", "statuses.tick", "state.post"}));
    Journal().clear();
    bw.Frame();
    EXPECT_EQ(Journal(), (Strings{"state.execute", "targets.tick", "input.tick", "movement.tick",
                                  "skills.tick", "statuses.tick", "state.post"}));
}

TEST(ActorLife, MissingPartsAreAnsweredBySharedDoNothingPartsButHealthMayBeNone) {
    BattleWorld bw;
    // Two units without parts, so that sharing can be seen from one to the other below.
    Actor* a = bw.Spawn("units/Bare", {1, 0, 0});
    Actor* b = bw.Spawn("units/Bare", {2, 0, 0});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->AnimationEngine(), &DefaultAnimationEngine::NullAnimationEngine());
    EXPECT_EQ(a->StatusEngine(), &DefaultStatusEngine::NullStatusEngine());
    EXPECT_EQ(a->TargetFinder(), &DefaultTargetFinder::NullTargetFinder());
    EXPECT_EQ(a->MovementEngine(), &DefaultMovementEngine::NullMovement());
    EXPECT_EQ(a->PlayerInput(), &DefaultPlayerInput::NullPlayerInput());
    EXPECT_EQ(a->SkillEngine(), &DefaultSkillEngine::NullSkillEngine());
    EXPECT_EQ(a->DamageCalculator(), &Framework::Damage::DefaultDamageCalculator::NullDamageCalculator());
    EXPECT_EQ(a->Health(), nullptr);
    EXPECT_EQ(a->Attribute(), nullptr);

    // The neutral answers callers rely on.
    EXPECT_TRUE(a->MovementEngine()->BlockMovement());
    EXPECT_TRUE(a->MovementEngine()->Static());
    EXPECT_FLOAT_EQ(a->FrontPosition().x, 1.0f);          // width 0 ...
    EXPECT_EQ(a->MovementEngine()->DirectionSign(), -1);  // ... and the front on the -x side
    // Immune to everything and never accepting a status go together: a caller that skips the
    // immunity check still gets null from AddStatus.
    EXPECT_TRUE(a->StatusEngine()->IsImmune(Framework::Status::StatusTag::CC));
    EXPECT_EQ(a->StatusEngine()->AddStatus(nullptr, 0, bw.world.Template("statuses/Blocker"), true), nullptr);
    EXPECT_TRUE(a->SkillEngine()->IsLocked());
    EXPECT_FALSE(a->SkillEngine()->CastSkillById(-1));
    EXPECT_EQ(a->SkillEngine()->GetSkillById(-1), nullptr);
    EXPECT_TRUE(a->TargetFinder()->InSightEnemy().empty());
    // With no health to take from, the hit reports false.
    EXPECT_FALSE(bw.Hit(a, nullptr, 50));

    // One shared instance: what one unit stores is seen through every unit without the part.
    a->AnimationEngine()->SetLock(true);
    EXPECT_TRUE(b->AnimationEngine()->Lock());
    // The lock has to be taken off again, or every other unit using the shared part would go on
    // seeing it.
    a->AnimationEngine()->SetLock(false);

    // Frames before and after a Reset: neither stepping nor resetting may rely on a part being
    // there. Without health the unit does not count as dead, and it rests in the empty state.
    bw.Frames(5);
    a->Reset();
    bw.Frames(2);
    EXPECT_FALSE(a->Die());
    EXPECT_TRUE(a->IsCurrentState<BrackwynGames::StateMachine::EmptyState>());
}

TEST(ActorLife, ChangingTeamsKeepsTheEnemyListLayerMaskAndBarInStep) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    ASSERT_NE(u, nullptr);
    // The registry learns of units from physics reports, which take a few frames, so its list is
    // read only after these.
    bw.Frames(3);
    const int unitBit = 1 << BattleLayers::kUnit, enemyBit = 1 << BattleLayers::kEnemy;
    EXPECT_EQ(u->HPBarSprite(), Actor::IMAGE_HP_GREEN);
    ASSERT_EQ(bw.registry->GetTeamActors(0)->size(), 1u);

    u->ChangeTeam(1);
    // The same team a second time on purpose: the unit must not be entered twice in the list of
    // live enemies.
    u->ChangeTeam(1);
    EXPECT_EQ(std::count_if(Framework::Character::IBattleSetupContext::Current().LiveEnemies().begin(),
                            Framework::Character::IBattleSetupContext::Current().LiveEnemies().end(),
                            [&](const auto& g) { return g.Get() == u->gameObject(); }),
              1);
    EXPECT_EQ(u->TeamId(), 1);
    EXPECT_EQ(u->gameObject()->layer(), BattleLayers::kEnemy);
    // The mask may hold other layers as well, so it is cut down to the two team bits. On team 1
    // the unit must look for the Unit layer and no longer for its own.
    EXPECT_EQ(u->EnemyLayerMask() & (unitBit | enemyBit), unitBit);
    EXPECT_EQ(u->HPBarSprite(), Actor::IMAGE_HP_RED);
    // Dropped from its old list at once, listed again under the new team once the physics reports it.
    EXPECT_TRUE(bw.registry->GetTeamActors(0)->empty());
    bw.Frames(3);
    ASSERT_EQ(bw.registry->GetTeamActors(1)->size(), 1u);
    EXPECT_EQ(bw.registry->GetTeamActors(1)->front().Get(), u);

    // Swapping goes from 1 back to 0 and has to undo all that the change did: enemy list, layer,
    // mask and bar. The list of live enemies is empty at once, with no frame in between.
    u->SwapTeam();
    EXPECT_TRUE(Framework::Character::IBattleSetupContext::Current().LiveEnemies().empty());
    EXPECT_EQ(u->TeamId(), 0);
    EXPECT_EQ(u->gameObject()->layer(), BattleLayers::kUnit);
    EXPECT_EQ(u->EnemyLayerMask() & (unitBit | enemyBit), enemyBit);
    EXPECT_EQ(u->HPBarSprite(), Actor::IMAGE_HP_GREEN);
}

// Three spawns of one pooled object: the first fresh, the second after a death, which must come
// back whole, and the third after being handed back alive, which must keep its wounds.
TEST(ActorLife, DiesBackIntoThePoolAndRespawnsWhole) {
    BattleWorld bw;
    engine::GameObject* prefab = bw.world.Template("units/NoDieUnit");
    PoolFactory::WarmPool(prefab, 1);
    Actor* e = PoolFactory::Spawn<Actor>(prefab, {1, 0, 0}, engine::Quaternion::Identity());
    ASSERT_NE(e, nullptr);
    // These frames fill the health and let the registry list the unit, so that its removal on
    // death can be seen later.
    bw.Frames(3);
    ASSERT_FLOAT_EQ(e->Health()->CurrentHealth(), 100);

    // 150 against 100 health kills, but the hit alone only marks the unit as dead. It stays out of
    // the pool until the death state has run.
    EXPECT_TRUE(bw.Hit(e, nullptr, 150));
    EXPECT_TRUE(e->Die());
    e->ChangeState<ActorDeathState>();  // what the brain's death decision does
    // For this template one frame is enough to go through the whole death, from both announcements
    // to the return to the pool.
    bw.Frame();
    const int id = bw.IdOf(e);
    EXPECT_EQ(bw.recorder->Count("acdie " + std::to_string(id)), 1);
    EXPECT_EQ(bw.recorder->Count("endieanim " + std::to_string(id)), 1);
    EXPECT_FALSE(e->gameObject()->activeSelf());  // back in the pool, parked on the bound's right edge
    EXPECT_FLOAT_EQ(e->transform()->position().x, 5.5f);
    // A pooled unit left in the team's list would still be offered as a target.
    EXPECT_TRUE(bw.registry->GetTeamActors(1)->empty());

    Actor* again = PoolFactory::Spawn<Actor>(prefab, {2, 0, 0}, engine::Quaternion::Identity());
    ASSERT_EQ(again, e);  // the same pooled object
    // No frame has run since the spawn, so all of this is restored by the spawn itself. Whatever
    // death locked or switched off must be undone here, including the collider, without which the
    // physics could not report the unit again.
    EXPECT_FALSE(again->Die());
    EXPECT_FLOAT_EQ(again->Health()->CurrentHealth(), 100);
    EXPECT_TRUE(again->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(again->SkillEngine()->IsLocked());
    EXPECT_FALSE(again->StatusEngine()->IsLocked());
    EXPECT_FALSE(again->AnimationEngine()->Lock());
    EXPECT_FALSE(again->MovementEngine()->BlockMovement());
    EXPECT_TRUE(again->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    bw.Frames(3);
    EXPECT_EQ(bw.registry->GetTeamActors(1)->size(), 1u);

    // A unit given back alive comes back as it was.
    bw.Hit(again, nullptr, 60);
    // Given back without dying: 100 - 60 = 40 must survive the trip. Only a death leads to a
    // refill.
    PoolFactory::Despawn(again->gameObject());
    Actor* third = PoolFactory::Spawn<Actor>(prefab, {2, 0, 0}, engine::Quaternion::Identity());
    ASSERT_EQ(third, e);
    EXPECT_FLOAT_EQ(third->Health()->CurrentHealth(), 40);
}

// If the first flash kept running, two of them would write the same amount, and the older one
// could end or overwrite the newer.
TEST(ActorLife, ASecondHitFlashCancelsTheFirstAndEndsAtNoWhite) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    auto* skeleton = u->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
    bw.Frame();
    u->FlashingWhite();
    // Far enough into the first flash for the amount to have risen above 0.
    bw.Frames(3);
    EXPECT_GT(skeleton->flashAmount(), 0);
    u->FlashingWhite();
    bw.Frame();
    float early = skeleton->flashAmount();
    EXPECT_GT(early, 0);
    // After one frame of a fresh flash the amount is still in its lower half.
    EXPECT_LT(early, 0.5f);  // the second flash started over
    // A flash is over within twice FlickerDuration. The extra 0.05 s is leeway, since time moves
    // in whole frames.
    bw.world.Seconds(2 * Actor::FlickerDuration + 0.05f);
    EXPECT_FLOAT_EQ(skeleton->flashAmount(), 0);
}

TEST(ActorLife, GeometryAnswersFollowPositionsAndFacing) {
    BattleWorld bw;
    // The three places give plain angles from a, which faces right: b straight above is at 90
    // degrees, c straight behind at 180.
    Actor* a = bw.Spawn("units/Unit", {0, 0, 0});
    Actor* b = bw.Spawn("units/Enemy", {0, 1, 0});
    Actor* c = bw.Spawn("units/Enemy", {-2, 0, 0});
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->IsInAngle(b, 0, 180));
    // The upper bound belongs to the range: c lies exactly on 180.
    EXPECT_TRUE(a->IsInAngle(c, 0, 180));
    EXPECT_TRUE(a->IsInAngle(c, 179, 180));  // facing right, c is straight behind
    EXPECT_FALSE(a->IsInAngle(c, 0, 90));
    EXPECT_TRUE(a->IsBehind(b));  // same x
    // Two units facing the same way cannot each be behind the other.
    EXPECT_FALSE(a->IsBehind(c) && c->IsBehind(a));
    EXPECT_FALSE(a->IsInFrontOf(b));  // both face right
    // Only b's facing changes between the two checks. Positions stay the same, so the answer must
    // come from the facing.
    b->MovementEngine()->FlipGraphicDirection();
    EXPECT_TRUE(a->IsInFrontOf(b));
    EXPECT_FALSE(a->IsInFrontOf(nullptr));
    // Only z moves. The distance to the circle's centre is now exactly 3, so 2.9 leaves the unit
    // out and 3.0 takes it in, the edge included.
    a->transform()->SetPosition({0, 0, 3});
    EXPECT_FALSE(a->InsideCircle({0, 0}, 2.9f));  // depth counts
    EXPECT_TRUE(a->InsideCircle({0, 0}, 3.0f));
    EXPECT_FLOAT_EQ(a->CenterPosition().y, 0.5f);
    // Front and rear lie 0.3 to either side of the position, the front on the side the unit faces.
    // Were it turned left, the signs would swap.
    EXPECT_FLOAT_EQ(a->FrontPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(a->RearPosition().x, -0.3f);
}

}  // namespace
}  // namespace battletest
