/*
 * Walks the graph step by step: _currentTask heads the step, and its parallel set is begun, run
 * each frame and ended together. Only the head's completion is read, at the start of an Update, so
 * a step that completes in Run is ended a frame later. A natural end, an outside stop and a forced
 * interrupt all go through StopTask. Task lists are copied before hooks are called on them, since
 * a hook may change them.
 */
#include "battle/tasks/TaskRunner.h"

#include <algorithm>

#include "battle/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/pooling/PoolFactory.h"

namespace BrackwynGames::TaskManagement {

void TaskRunner::Fields(engine::FieldVisitor& f) {
    f("_autoStart", _autoStart);
    f("_destroyAfterCompletion", _destroyAfterCompletion);
    f("_deactiveAfterCompletion", _deactiveAfterCompletion);
}

void TaskRunner::Awake() {
    _tasks.clear();
    for (Task* t : gameObject()->GetInterfacesInChildren<Task>(false)) _tasks.push_back(t);
    if (_tasks.empty()) return;
    for (const auto& t : std::vector<engine::Ref<Task>>(_tasks)) {
        if (!t) continue;
        t->SetupTaskRelationship();
        t->EngineAwake();
    }
    // The graph starts at the first task found; with no tasks this stays null and RunTask does
    // nothing.
    _startingTask = _tasks.front();
}

void TaskRunner::OnEnable() {
    for (const auto& t : std::vector<engine::Ref<Task>>(_tasks))
        if (t) t->EngineEnable();
    if (_autoStart && _startingTask) RunTask();
}

void TaskRunner::Start() {
    for (const auto& t : std::vector<engine::Ref<Task>>(_tasks))
        if (t) t->EngineStart();
}

void TaskRunner::OnDisable() {
    // Stopping first gives the running tasks their End before their EngineDisable.
    if (_isRunning) StopTask();
    for (const auto& t : std::vector<engine::Ref<Task>>(_tasks))
        if (t) t->EngineDisable();
}

void TaskRunner::BeginStep(Task* head, bool includeIgnored) {
    for (const auto& t : std::vector<engine::Ref<Task>>(head->ParallelTasks()))
        if (t && (includeIgnored || !t->Ignore())) t->Begin();
}

void TaskRunner::EndStep(Task* head) {
    for (const auto& t : std::vector<engine::Ref<Task>>(head->ParallelTasks()))
        if (t && !t->Ignore()) t->End();
}

void TaskRunner::RunTask() {
    if (_isRunning || !_startingTask) return;
    for (const auto& t : _tasks) {
        if (!t) continue;
        t->SetIsCompleted(false);
        t->SetIsRunning(false);
    }
    _isRunning = true;
    _currentTask = _startingTask;
    // Ignored tasks are begun here as well: Task::Begin marks them completed, and without that an
    // ignored head would hold the graph at its first step.
    BeginStep(_startingTask.Get(), true);
}

void TaskRunner::Update() {
    if (!_isRunning) return;
    Task* head = _currentTask.Get();
    if (!head) {
        StopTask();
        return;
    }
    if (head->IsCompleted()) {
        EndStep(head);
        Task* next = head->NextTask();
        if (!next) {
            Finish();
            return;
        }
        if (next->Ignore()) {
            next = next->NextTask();
            if (!next) {
                Finish();
                return;
            }
        }
        _currentTask = next;
        BeginStep(next, false);
        // The new step has only begun; its tasks first run in the next Update.
        return;
    }
    // The step's tasks are copied before they run, as a task may change the graph; the copy goes to a
    // buffer kept between frames, unless a task has the runner step again meanwhile. A buffer that still
    // names the step's tasks is kept as it is: copying takes a count on every task's handle, every frame.
    std::vector<engine::Ref<Task>> nested;
    std::vector<engine::Ref<Task>>& step = _stepInUse ? nested : _step;
    const std::vector<engine::Ref<Task>>& tasks = head->ParallelTasks();
    if (!std::equal(step.begin(), step.end(), tasks.begin(), tasks.end()))
        step.assign(tasks.begin(), tasks.end());
    // Only the call that took the buffer gives it back, so a nested Update can't release it while
    // the outer loop still walks it.
    const bool owner = !_stepInUse;
    _stepInUse = true;
    for (const auto& t : step) {
        if (!t || t->Ignore()) continue;
        t->Run();
        if (t->ForceInterruptTask()) {
            if (owner) _stepInUse = false;
            StopTask();
            return;
        }
    }
    if (owner) _stepInUse = false;
}

void TaskRunner::StopTask() {
    if (!_isRunning) return;
    // Cleared before any hook or listener runs, so a nested StopTask returns at once and a
    // listener may start the graph again.
    _currentTask = nullptr;
    _isRunning = false;
    for (const auto& t : std::vector<engine::Ref<Task>>(_tasks)) {
        if (!t) continue;
        // Tasks that EndStep has ended no longer count as running and are not ended twice. End
        // also sets the completed flag, so the resets must follow it.
        if (t->IsRunning()) t->End();
        t->SetIsRunning(false);
        t->SetIsCompleted(false);
        t->SetForceInterruptTask(false);
    }
    OnComplete.Invoke();
    if (_deactiveAfterCompletion) gameObject()->SetActive(false);
    if (_destroyAfterCompletion) Pooling::PoolFactory::Despawn(gameObject());
}

void TaskRunner::Finish() {
    // Raised only around StopTask, where OnComplete is told, so that listeners can tell this end
    // from an outside stop.
    _finishingNaturally = true;
    StopTask();
    _finishingNaturally = false;
}

void TaskRunner::ForceRunTask() {
    // If the graph was running, OnComplete is told of this stop before the graph starts over.
    StopTask();
    RunTask();
}

}  // namespace BrackwynGames::TaskManagement

ENGINE_COMPONENT(BrackwynGames::TaskManagement::TaskRunner);
ENGINE_METHOD(BrackwynGames::TaskManagement::TaskRunner, RunTask);
