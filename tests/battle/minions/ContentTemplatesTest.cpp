// The game's own pet, minion and loot templates load and carry the parts their roles need.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/minions/DieOnEndWave.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/minions/PetBuffData.h"
#include "battle/actors/minions/PetLOS.h"
#include "battle/actors/states/ActorFollowState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorLootState.h"
#include "battle/actors/states/ActorRunAnimationState.h"
#include "battle/actors/states/ActorWinState.h"
#include "battle/behaviours/CollectAllItems.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "framework/ai/MachineBrain.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using namespace Framework::Character;

// The pet has to be in its follow state after one frame, while the other states need only be
// present, since nothing here makes it enter them. The buff data is looked up on the pet's own
// object, the sight and the collector anywhere below it as well.
TEST(ContentTemplates, ThePetHasItsStatesSightAndCollector) {
    TestWorld world;
    Actor* pet = world.Spawn<Actor>("units/pets/Sprout");
    ASSERT_NE(pet, nullptr);
    // The state is read only after a frame, which gives the spawned pet its start and first
    // update.
    world.Frames(1);
    EXPECT_TRUE(pet->IsCurrentState<ActorFollowState>());
    EXPECT_TRUE(pet->HasState<ActorRunAnimationState>());
    EXPECT_TRUE(pet->HasState<ActorIdleState>());
    EXPECT_TRUE(pet->HasState<ActorLootState>());
    EXPECT_TRUE(pet->HasState<ActorWinState>());
    EXPECT_NE(pet->Brain(), nullptr);
    EXPECT_NE(pet->gameObject()->GetComponent<Framework::Pet::PetBuffData>(), nullptr);
    EXPECT_NE(pet->gameObject()->GetComponentInChildren<Framework::Pet::PetLOS>(), nullptr);
    EXPECT_NE(pet->gameObject()->GetComponentInChildren<CollectAllItems>(), nullptr);
}

TEST(ContentTemplates, TheMinionDiesWithItsMasterAndTheLootLiesOnTheItemLayer) {
    TestWorld world;
    Actor* imp = world.Spawn<Actor>("units/minions/Imp");
    ASSERT_NE(imp, nullptr);
    auto* minion = imp->gameObject()->GetComponent<Minion>();
    ASSERT_NE(minion, nullptr);
    std::string error;
    // Validate reports through the string what is wrong with the event set up in the template, and
    // the message is printed when the check fails. The event itself is not raised, so the minion
    // does not die here.
    EXPECT_TRUE(minion->OnMasterDie().Validate(&error)) << error;
    EXPECT_NE(imp->gameObject()->GetComponent<DieOnEndWave>(), nullptr);
    engine::GameObject* gold = world.Spawn("loot/Gold");
    ASSERT_NE(gold, nullptr);
    // The layer is looked up by name, so the check still holds if the layers are renumbered.
    EXPECT_EQ(gold->layer(), engine::Layers::NameToLayer("Item"));
}

}  // namespace
}  // namespace battletest
