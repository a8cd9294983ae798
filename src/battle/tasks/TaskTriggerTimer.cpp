/*
 * Adds up frame time while active and asks the runner to start at each full delay.
 */
#include "battle/tasks/TaskTriggerTimer.h"

#include "battle/tasks/TaskRunner.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace BrackwynGames::TaskManagement {

void TaskTriggerTimer::Fields(engine::FieldVisitor& f) {
    f("_taskRunner", _taskRunner);
    f("_delay", _delay);
    f("_active", _active);
}

void TaskTriggerTimer::Update() {
    if (!_active) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _delay) return;
    // Time past the delay is dropped: with a delay of 1 and frames of 0.3 it fires at 1.2 and
    // counts again from 0.
    _timer = 0;
    if (TaskRunner* runner = _taskRunner.Get()) runner->RunTask();
}

void TaskTriggerTimer::OnDisable() {
    // Enabling the object again does not resume the timer; it needs a new SetActive(true).
    _active = false;
    _timer = 0;
}

}  // namespace BrackwynGames::TaskManagement

ENGINE_COMPONENT(BrackwynGames::TaskManagement::TaskTriggerTimer);
