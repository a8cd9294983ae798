/*
 * Hands the frame's accepted item type to the engine's field visitor as "index".
 */
#include "meta/inventory/IndexController.h"

#include "engine/Reflection.h"

void IndexController::Fields(engine::FieldVisitor& f) {
    f("index", index);
}

ENGINE_COMPONENT(IndexController);
