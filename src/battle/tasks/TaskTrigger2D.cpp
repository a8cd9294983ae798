/*
 * Passes 2D trigger entries on to a runner while armed; the layer mask picks the objects that
 * count, and RunTask ignores an entry while the graph runs.
 */
#include "battle/tasks/TaskTrigger2D.h"

#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/ExtensionLayerMask.h"

namespace BrackwynGames::TaskManagement {

void TaskTrigger2D::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_triggerMask", _triggerMask);
    f("_oneShot", _oneShot);
    f("_taskRunner", _taskRunner);
}

void TaskTrigger2D::Awake() {
    // The runner may be set by field and sit on another object; a one-shot then despawns that
    // object, not the trigger's.
    if (!_taskRunner) _taskRunner = gameObject()->GetComponent<TaskRunner>();
    if (TaskRunner* runner = _taskRunner.Get()) runner->SetDestroyAfterCompletion(_oneShot);
}

void TaskTrigger2D::OnEnable() {
    // Arming done before the object is enabled is lost here, so SetActive(true) has to come
    // afterwards.
    _active = false;
}

void TaskTrigger2D::OnTriggerEnter2D(engine::Collider2D* other) {
    TaskRunner* runner = _taskRunner.Get();
    if (!_active || !runner || !other) return;
    if (ExtensionLayerMask::Contains(_triggerMask, other->gameObject())) runner->RunTask();
}

}  // namespace BrackwynGames::TaskManagement

ENGINE_COMPONENT(BrackwynGames::TaskManagement::TaskTrigger2D);
