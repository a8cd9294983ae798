/*
 * Picks one runner in Begin, starts it, then polls it from Run until it no longer runs. The pick
 * is kept in _currentTask, which OnStop uses to stop the same graph.
 */
#include "battle/tasks/nodes/RandomTaskRunner.h"

#include "battle/tasks/TaskRunner.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Tasks {

void RandomTaskRunner::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_taskRunners", _taskRunners);
    f("_weights", _weights);
}

void RandomTaskRunner::Begin() {
    Task::Begin();
    // Forgets the previous pick, so an early return can't leave Run or OnStop acting on an old
    // graph.
    _currentTask = nullptr;
    if (_taskRunners.empty()) {
        // Nothing to choose from: the branch is an empty step.
        SetIsCompleted(true);
        return;
    }
    int index = 0;
    if (!_weights.empty() && _weights.size() == _taskRunners.size())
        index = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_weights);
    else
        index = engine::Random::Range(0, static_cast<int>(_taskRunners.size()));
    // Any index outside the list becomes the first runner: -1 with three runners gives 0.
    if (index < 0 || index >= static_cast<int>(_taskRunners.size())) index = 0;
    _currentTask = _taskRunners[static_cast<size_t>(index)];
    if (TaskRunner* runner = _currentTask.Get())
        runner->RunTask();
    else
        SetIsCompleted(true);
}

void RandomTaskRunner::Run() {
    Task::Run();
    TaskRunner* runner = _currentTask.Get();
    // A runner that was destroyed meanwhile also completes the step instead of hanging it.
    if (!runner || !runner->IsRunning()) SetIsCompleted(true);
}

void RandomTaskRunner::OnStop() {
    if (TaskRunner* runner = _currentTask.Get()) runner->StopTask();
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RandomTaskRunner);
