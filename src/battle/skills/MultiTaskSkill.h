#pragma once
// A skill whose effect is the task graph below its object: casting starts the graph's runner, the skill
// ends when the graph completes, and a stop ends the graph and tells every stop handler below it.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class Task;
class TaskRunner;
}  // namespace BrackwynGames::TaskManagement
namespace Framework::Tasks {
class IStopHandler;
}

namespace Framework::Skills {

class MultiTaskSkill : public BaseSkill {
public:
    // The task the runner is running now, none when idle.
    BrackwynGames::TaskManagement::Task* CurrentTask() const;
    const std::vector<engine::Ref<BrackwynGames::TaskManagement::Task>>* Tasks() const;
    BrackwynGames::TaskManagement::TaskRunner* Runner() const { return _taskRunner.Get(); }

    void EngineAwake() override;
    void EngineDestroy() override;
    void Reset() override;
    void Stop() override;

protected:
    void OnCasting() override;
    void OnExit() override;

private:
    void OnComplete();

    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _taskRunner;
    // Components of this object and below that handle a stop, as found at awake.
    std::vector<engine::Ref<engine::Component>> _stopHandlers;
    int _completeListener = -1;
};

}  // namespace Framework::Skills
