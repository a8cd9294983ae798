/*
 * Filters trigger contacts by layer and optionally by tag, and completes on one that passes.
 */
#include "battle/tasks/nodes/CheckingCollision2D.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void CheckingCollision2D::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_targetMask", _targetMask);
    f("_usingTag", _usingTag);
    f("_tag", _tag);
}

void CheckingCollision2D::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    // Each layer is one bit: layer 3 gives 8, which passes a mask of 12 but not 4. A mask of 0
    // lets nothing through.
    if (((1 << go->layer()) & _targetMask) == 0) return;
    if (_usingTag && go->tag() != _tag) return;
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::CheckingCollision2D);
