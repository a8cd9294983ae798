#pragma once
// Runs a task graph: collects the tasks on its object and below it when it is created, links them, and
// advances the graph at most one step a frame; reports every stop through OnComplete.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"

namespace BrackwynGames::TaskManagement {

class Task;

class TaskRunner : public engine::Behaviour {
public:
    bool DeactiveAfterCompletion() const { return _deactiveAfterCompletion; }
    void SetDeactiveAfterCompletion(bool v) { _deactiveAfterCompletion = v; }
    bool DestroyAfterCompletion() const { return _destroyAfterCompletion; }
    void SetDestroyAfterCompletion(bool v) { _destroyAfterCompletion = v; }
    bool IsRunning() const { return _isRunning; }
    Task* CurrentTask() const { return _currentTask.Get(); }
    const std::vector<engine::Ref<Task>>& Tasks() const { return _tasks; }

    void RunTask();
    void StopTask();
    void ForceRunTask();

    // True while OnComplete is told of a graph that ran to its end (not stopped from outside).
    bool FinishingNaturally() const { return _finishingNaturally; }
    // Told every time the graph stops, finished or stopped.
    engine::ListenerList<> OnComplete;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void BeginStep(Task* head, bool includeIgnored);
    void EndStep(Task* head);
    void Finish();

    bool _autoStart = false;
    bool _destroyAfterCompletion = false;
    bool _deactiveAfterCompletion = false;
    engine::Ref<Task> _startingTask;
    engine::Ref<Task> _currentTask;
    bool _isRunning = false;
    bool _finishingNaturally = false;
    std::vector<engine::Ref<Task>> _tasks;
    std::vector<engine::Ref<Task>> _step;  // the running step's tasks, as copied by Update
    bool _stepInUse = false;
};

}  // namespace BrackwynGames::TaskManagement
