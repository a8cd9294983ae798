/*
 * Adds up frame time in Run and completes the step in the first Run whose total reaches the
 * duration.
 */
#include "battle/tasks/nodes/WaitForSecondsTask.h"

#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Tasks {

void WaitForSecondsTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_duration", _duration);
}

void WaitForSecondsTask::Begin() {
    Task::Begin();
    _timer = 0;
}

void WaitForSecondsTask::Run() {
    Task::Run();
    _timer += engine::Time::deltaTime();
    // A zero duration therefore completes in the first Run, not in Begin.
    if (_timer < _duration) return;
    SetIsCompleted(true);
    _timer = 0;
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::WaitForSecondsTask);
