/*
 * Ties a skill's life to its task runner. OnCasting starts the runner, whose completion event
 * clears the executing state, while exit, stop and reset each halt the graph. The subscription
 * lasts from awake to destroy.
 */
#include "battle/skills/MultiTaskSkill.h"

#include "battle/tasks/IStopHandler.h"
#include "battle/tasks/Task.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using BrackwynGames::TaskManagement::Task;
using BrackwynGames::TaskManagement::TaskRunner;

Task* MultiTaskSkill::CurrentTask() const {
    TaskRunner* runner = _taskRunner.Get();
    return runner ? runner->CurrentTask() : nullptr;
}

const std::vector<engine::Ref<Task>>* MultiTaskSkill::Tasks() const {
    TaskRunner* runner = _taskRunner.Get();
    return runner ? &runner->Tasks() : nullptr;
}

void MultiTaskSkill::EngineAwake() {
    BaseSkill::EngineAwake();
    // Awake can run again, so the old subscription is dropped before the runner is looked up anew;
    // otherwise one completion would be reported twice.
    if (TaskRunner* old = _taskRunner.Get(); old && _completeListener >= 0)
        old->OnComplete.RemoveListener(_completeListener);
    _completeListener = -1;
    _taskRunner = gameObject()->GetComponent<TaskRunner>();
    _stopHandlers.clear();
    // Handlers are kept as component references, which can turn empty when a component goes, and
    // are cast back to the interface on use.
    for (engine::Component* c : gameObject()->GetInterfacesInChildren<engine::Component>(false))
        if (dynamic_cast<Tasks::IStopHandler*>(c)) _stopHandlers.push_back(c);
    if (TaskRunner* runner = _taskRunner.Get())
        _completeListener = runner->OnComplete.AddListener(this, [this] { OnComplete(); });
}

void MultiTaskSkill::EngineDestroy() {
    BaseSkill::EngineDestroy();
    if (TaskRunner* runner = _taskRunner.Get(); runner && _completeListener >= 0)
        runner->OnComplete.RemoveListener(_completeListener);
    _completeListener = -1;
}

void MultiTaskSkill::OnCasting() {
    BaseSkill::OnCasting();
    TaskRunner* runner = _taskRunner.Get();
    // A graph that is still running is left to go on rather than started over.
    if (runner && !runner->IsRunning()) runner->RunTask();
}

void MultiTaskSkill::OnComplete() {
    SetIsExecuting(false);
}

void MultiTaskSkill::OnExit() {
    BaseSkill::OnExit();
    if (TaskRunner* runner = _taskRunner.Get()) runner->StopTask();
}

void MultiTaskSkill::Stop() {
    BaseSkill::Stop();
    TaskRunner* runner = _taskRunner.Get();
    if (!runner) return;
    // Handlers are told before this method halts the runner, so they can still act on the running
    // task. Walking a copy lets a handler change the list meanwhile. Without a runner they are not
    // called.
    for (const auto& ref : std::vector<engine::Ref<engine::Component>>(_stopHandlers))
        if (auto* handler = dynamic_cast<Tasks::IStopHandler*>(ref.Get())) handler->OnStop();
    runner->StopTask();
}

void MultiTaskSkill::Reset() {
    BaseSkill::Reset();
    if (TaskRunner* runner = _taskRunner.Get()) runner->StopTask();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::MultiTaskSkill);
