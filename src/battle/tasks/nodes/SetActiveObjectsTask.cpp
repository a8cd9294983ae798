/*
 * One-shot step: Begin walks the list, gives each object the same flag and completes in that call;
 * empty references are skipped and an empty list just completes.
 */
#include "battle/tasks/nodes/SetActiveObjectsTask.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetActiveObjectsTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_active", _active);
    f("_sceneObjects", _sceneObjects);
}

void SetActiveObjectsTask::Begin() {
    Task::Begin();
    for (const auto& ref : _sceneObjects)
        if (auto* o = ref.Get()) o->SetActive(_active);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveObjectsTask);
