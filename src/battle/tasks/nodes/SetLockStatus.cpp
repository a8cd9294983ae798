/*
 * One-shot step: Begin passes the flag to the referenced engine, not to one looked up from a
 * caster, and completes at once even without it.
 */
#include "battle/tasks/nodes/SetLockStatus.h"

#include "battle/effects/StatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetLockStatus::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_statusEngine", _statusEngine);
    f("_lock", _lock);
}

void SetLockStatus::Begin() {
    Task::Begin();
    if (auto* s = _statusEngine.Get()) s->SetIsLocked(_lock);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetLockStatus);
