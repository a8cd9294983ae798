/*
 * Puts the referenced object on the configured layer, alone or with everything below it, and
 * completes in the same step.
 */
#include "battle/tasks/nodes/ChangeLayer.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

void ChangeLayer::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_sceneObject", _sceneObject);
    f("_layer", _layer);
    f("_recursive", _recursive);
}

void ChangeLayer::Begin() {
    Task::Begin();
    engine::GameObject* o = _sceneObject.Get();
    // A missing object still completes the task, so a graph waiting for it can go on.
    if (!o) {
        SetIsCompleted(true);
        return;
    }
    if (_recursive)
        o->SetLayerRecursively(_layer);
    else
        o->SetLayer(_layer);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ChangeLayer);
