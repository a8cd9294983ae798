// The hero and monster templates of the game's content stand, target, die into the pool and come back.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/PathFinder.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "framework/util/Constants.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// The field is built by hand because this world loads the game's content, not the battle fixtures
// that bring a ready battlefield.
TEST(ContentUnits, AHeroAndAMonsterFaceEachOtherAndTheMonsterDiesBackIntoThePool) {
    TestWorld world;  // the game's own content
    engine::GameObject* field = world.Create("Battlefield");
    field->AddComponent<engine::BoxCollider2D>()->SetSize({11, 4.2f});
    // The box is the registry's feeler: as a trigger it reports the units that stand in it without
    // pushing them out.
    field->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    field->GetComponent<engine::BoxCollider2D>()->SetOffset({0, -0.7f});
    auto* registry = field->AddComponent<GlobalTargetFinder>();
    // Bits 8 and 9 are the numbers BattleLayers gives to Unit and Enemy. Units on other layers
    // would not be listed and so never targeted.
    registry->SetActorMask((1 << 8) | (1 << 9));
    // The pool service has to stand before the first WarmPool or Spawn below.
    world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();

    engine::GameObject* knightT = world.Template("units/heroes/Knight");
    engine::GameObject* slimeT = world.Template("units/monsters/Slime");
    ASSERT_TRUE(knightT && slimeT);
    // Only the slime is warmed, because only the slime has to come back as the same object.
    PoolFactory::WarmPool(slimeT, 1);
    Actor* knight =
        PoolFactory::Spawn<Actor>(knightT, engine::Vector3{-2, 0, 0}, engine::Quaternion::Identity());
    Actor* slime =
        PoolFactory::Spawn<Actor>(slimeT, engine::Vector3{2, 0, 0}, engine::Quaternion::Identity());
    ASSERT_TRUE(knight && slime);
    // Time for the health to fill, the registry to list both units and each target finder to pick
    // from that list.
    world.Frames(3);
    EXPECT_EQ(knight->TeamId(), 0);
    EXPECT_EQ(slime->TeamId(), 1);
    EXPECT_FLOAT_EQ(knight->Health()->CurrentHealth(), 1000);
    EXPECT_FLOAT_EQ(slime->Health()->CurrentHealth(), 400);
    EXPECT_EQ(knight->TargetFinder()->CurrentTargetEnemy(), slime);
    EXPECT_EQ(slime->TargetFinder()->CurrentTargetEnemy(), knight);
    // The slime walks on its path finder, and the speed below is read through that same engine, so
    // the stat has reached it.
    EXPECT_NE(dynamic_cast<PathFinder*>(slime->MovementEngine()), nullptr);
    EXPECT_FLOAT_EQ(slime->MovementEngine()->Speed(), 1.5f);
    EXPECT_EQ(knight->HPBarSprite(), Actor::IMAGE_HP_GREEN);
    EXPECT_EQ(slime->HPBarSprite(), Actor::IMAGE_HP_RED);

    Framework::Damage::DamageSource hit;
    // 1000 against 400 health leaves plenty of room for whatever the defender's calculator takes
    // off a physical hit.
    hit.SetValue(1000);
    hit.SetType(Framework::Damage::DamageType::PHYSICAL);
    bool lastHit = false, crit = false;
    // The last two arguments are results: the calculator writes into them whether this hit killed
    // and whether it was critical.
    slime->DamageCalculator()->CalculateDamage(slime, knight, hit, lastHit, crit);
    ASSERT_TRUE(slime->Die());
    EXPECT_TRUE(lastHit);
    slime->ChangeState<ActorDeathState>();
    // This template takes some time to die, so the wait is in seconds rather than a single frame.
    world.Seconds(0.7f);
    EXPECT_FALSE(slime->gameObject()->activeSelf());
    // One more frame lets the knight's finder notice that its target has gone. Keeping the pointer
    // would be wrong even though the object still exists in the pool.
    world.Frame();
    EXPECT_EQ(knight->TargetFinder()->CurrentTargetEnemy(), nullptr);

    Actor* again =
        PoolFactory::Spawn<Actor>(slimeT, engine::Vector3{2, 0, 0}, engine::Quaternion::Identity());
    ASSERT_EQ(again, slime);
    world.Frames(3);
    EXPECT_FLOAT_EQ(again->Health()->CurrentHealth(), 400);
    EXPECT_TRUE(again->IsCurrentState<ActorIdleState>());
    // The target was null in between, so this is a new choice of the returned slime and not the
    // old one left over.
    EXPECT_EQ(knight->TargetFinder()->CurrentTargetEnemy(), again);
}

TEST(ContentUnits, TheSharedKnockDownStatusIsFoundWhereTheConstantsLookForIt) {
    // The lookup below is given no world, so one holding the content must be up before it is
    // asked.
    TestWorld world;  // the game's own content
    engine::GameObject* knockDown = Constants::PREFAB_STATUS_KNOCKDOWN();
    ASSERT_NE(knockDown, nullptr) << Constants::PATH_STATUS_KNOCKDOWN;
    // Finding the template is not enough: it must also carry a status part, or nothing could be
    // applied from it.
    EXPECT_NE(knockDown->GetInterface<Framework::Status::BaseStatus>(), nullptr);
}

}  // namespace
}  // namespace battletest
