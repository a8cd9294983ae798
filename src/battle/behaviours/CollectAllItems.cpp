/*
 * Passes objects that enter the trigger to the loot crediting of a battle screen. The crediting is
 * looked up anew on each touch, so changed screen references count from the next one.
 */
#include "battle/behaviours/CollectAllItems.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

IPickupCredit* CollectAllItems::Credit() const {
    // _UIGamePlay has precedence; _UIGoldDungeon serves when the first is unset or carries no
    // IPickupCredit.
    for (engine::GameObject* screen : {_UIGamePlay.Get(), _UIGoldDungeon.Get()})
        if (IPickupCredit* credit = screen ? screen->GetInterface<IPickupCredit>() : nullptr) return credit;
    return nullptr;
}

bool CollectAllItems::Collect(engine::GameObject* object) {
    // An object already switched off is refused before any crediting is looked up.
    if (!object || !object->activeSelf()) return false;
    IPickupCredit* credit = Credit();
    return credit && credit->Collect(*this, object);
}

void CollectAllItems::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Collect(other->gameObject());
}

void CollectAllItems::Fields(engine::FieldVisitor& f) {
    f("_UIGamePlay", _UIGamePlay);
    f("_UIGoldDungeon", _UIGoldDungeon);
    f("percentGold", percentGold);
}

ENGINE_COMPONENT(CollectAllItems);
