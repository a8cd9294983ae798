/*
 * Hands the slot's box reference to the field visitor by name.
 */
#include "meta/inventory/BagSlot.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

void BagSlot::Fields(engine::FieldVisitor& f) {
    f("box", box);
}

ENGINE_COMPONENT(BagSlot);
