#pragma once
// A random branch: starts one of several separate task graphs, chosen by weight (or uniformly when the
// weights do not match the runners), and completes once that graph has stopped. A stopped skill stops
// the chosen graph too; a step that ends early otherwise leaves the chosen graph running on its own.
#include <utility>
#include <vector>

#include "battle/tasks/IStopHandler.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}

namespace Framework::Tasks {

class RandomTaskRunner : public BrackwynGames::TaskManagement::Task, public IStopHandler {
public:
    using TaskRunner = BrackwynGames::TaskManagement::TaskRunner;

    const std::vector<float>& Weights() const { return _weights; }
    void SetWeights(std::vector<float> weights) { _weights = std::move(weights); }
    std::vector<engine::Ref<TaskRunner>>& TaskRunners() { return _taskRunners; }
    TaskRunner* Chosen() const { return _currentTask.Get(); }

    void Begin() override;
    void Run() override;
    void OnStop() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<TaskRunner>> _taskRunners;
    std::vector<float> _weights;
    engine::Ref<TaskRunner> _currentTask;
};

}  // namespace Framework::Tasks
