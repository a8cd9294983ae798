/*
 * Filters trigger contacts by layer and passes the transforms of matching objects to the loot
 * state. Without a bound loot state contacts are ignored.
 */
#include "battle/actors/minions/PetLOS.h"

#include "battle/actors/states/ActorLootState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/Constants.h"

namespace Framework::Pet {

void PetLOS::Fields(engine::FieldVisitor& f) {
    f("_lootState", _lootState);
}

void PetLOS::OnTriggerEnter2D(engine::Collider2D* other) {
    Character::ActorLootState* loot = _lootState.Get();
    if (!other || !loot) return;
    const int itemLayer = Constants::LAYER_ITEM();
    // A negative item layer is rejected before the comparison, so nothing is queued then.
    if (itemLayer < 0 || other->gameObject()->layer() != itemLayer) return;
    loot->AddItem(other->transform());
}

}  // namespace Framework::Pet

ENGINE_COMPONENT(Framework::Pet::PetLOS);
