#pragma once
// Starts a task graph every time a delay of frame time has passed while it is active. A tick that
// falls while the graph still runs is lost (the runner ignores it).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {

class TaskRunner;

class TaskTriggerTimer : public engine::Behaviour {
public:
    // Leaves the accumulated time as it is.
    void SetActive(bool active) { _active = active; }
    bool IsActive() const { return _active; }
    float Timer() const { return _timer; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<TaskRunner> _taskRunner;
    float _delay = 0;
    bool _active = false;
    float _timer = 0;
};

}  // namespace BrackwynGames::TaskManagement
