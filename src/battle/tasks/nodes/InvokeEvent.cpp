/*
 * Invokes its configured event each time it begins, and marks itself completed only after that
 * call returns.
 */
#include "battle/tasks/nodes/InvokeEvent.h"

#include "engine/Reflection.h"

namespace Framework::Tasks {

void InvokeEvent::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_event", _event);
}

void InvokeEvent::Begin() {
    Task::Begin();
    _event.Invoke();
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::InvokeEvent);
ENGINE_COMPONENT(Framework::Tasks::RepeatTask);
