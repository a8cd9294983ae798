/*
 * Turns a 3D trigger entry that passes the layer mask into a RunTask call on the runner found at
 * awake; entries during a run have no effect, as RunTask ignores them.
 */
#include "battle/tasks/TaskTrigger.h"

#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider.h"
#include "framework/util/ExtensionLayerMask.h"

namespace BrackwynGames::TaskManagement {

void TaskTrigger::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_triggerMask", _triggerMask);
    f("_oneShot", _oneShot);
}

void TaskTrigger::Awake() {
    _taskRunner = gameObject()->GetComponent<TaskRunner>();
    // Overrides the runner's own setting both ways: with _oneShot off, its despawn flag is
    // cleared.
    if (TaskRunner* runner = _taskRunner.Get()) runner->SetDestroyAfterCompletion(_oneShot);
}

void TaskTrigger::OnTriggerEnter(engine::Collider* other) {
    TaskRunner* runner = _taskRunner.Get();
    if (!runner || !other) return;
    if (ExtensionLayerMask::Contains(_triggerMask, other->gameObject())) runner->RunTask();
}

}  // namespace BrackwynGames::TaskManagement

ENGINE_COMPONENT(BrackwynGames::TaskManagement::TaskTrigger);
