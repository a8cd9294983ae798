/*
 * Hands the configured actor and item definition to the item manager in Start; when there is no
 * manager instance, nothing is added.
 */
#include "battle/tasks/items/TestRelic.h"

#include "battle/actors/Actor.h"
#include "battle/tasks/items/ItemData.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void TestRelic::Fields(engine::FieldVisitor& f) {
    f("_actor", _actor);
    f("_itemData", _itemData);
}

void TestRelic::Start() {
    if (ItemManager* manager = ItemManager::Instance()) manager->AddItem(_actor.Get(), _itemData.Get());
}

}  // namespace Framework::Items

// An actor or definition left unset is passed on to the manager as null.
ENGINE_COMPONENT(Framework::Items::TestRelic);
