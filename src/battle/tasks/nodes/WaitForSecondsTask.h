#pragma once
// Holds its step of the graph for a time, counted in frame time from the step's beginning.
#include "battle/tasks/Task.h"

namespace Framework::Tasks {

class WaitForSecondsTask : public BrackwynGames::TaskManagement::Task {
public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _duration = 0;
    float _timer = 0;
};

}  // namespace Framework::Tasks
