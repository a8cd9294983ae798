/*
 * Shows the status kind to the field visitor, while Apply only stores the actor and Remove does
 * nothing.
 */
#include "battle/tasks/items/ApplyCountStatusEnemy.h"

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ApplyCountStatusEnemy::Fields(engine::FieldVisitor& f) {
    f("_statusType", _statusType);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyCountStatusEnemy);
