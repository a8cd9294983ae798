#pragma once
// A node of a task graph: a component on a scene object, driven by the TaskRunner above it. The next
// step of a graph is the task on the next sibling object; the tasks on the node's own object and below
// it (its parallel set) begin, run and end together with it. Nodes override the virtual hooks and call
// the base first; a node reports the end of its work by setting IsCompleted.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {

class Task : public engine::Behaviour {
public:
    bool IsStandalone() const { return _standalone; }
    Task* NextTask() const { return _nextTask.Get(); }
    const std::vector<engine::Ref<Task>>& ParallelTasks() const { return _parallelTasks; }
    bool CompleteWhenAllChildrenStop() const { return _completeWhenAllChildrenStop; }
    void SetCompleteWhenAllChildrenStop(bool v) { _completeWhenAllChildrenStop = v; }
    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool v) { _isRunning = v; }
    // A switched-off task: after the first step it is neither begun, run nor ended.
    bool Ignore() const { return _ignore; }
    void SetIgnore(bool v) { _ignore = v; }
    bool ManuallySetUpRelation() const { return _manuallySetUpRelation; }
    bool ForceInterruptTask() const { return _forceInterruptTask; }
    void SetForceInterruptTask(bool v) { _forceInterruptTask = v; }
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool v) { _isCompleted = v; }

    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineAwake() {}
    virtual void EngineStart() {}
    virtual void Begin();
    virtual void End();
    virtual void Run();
    virtual void SetupTaskRelationship();

    void Fields(engine::FieldVisitor& f) override;

private:
    bool _manuallySetUpRelation = false;
    bool _ignore = false;
    bool _standalone = false;
    bool _isCompleted = false;
    bool _completeWhenAllChildrenStop = false;
    engine::Ref<Task> _nextTask;
    std::vector<engine::Ref<Task>> _parallelTasks;
    bool _isRunning = false;
    bool _forceInterruptTask = false;
};

}  // namespace BrackwynGames::TaskManagement
