#pragma once
// Starts a task graph when an object of a chosen layer enters one of its object's 2D triggers, but only
// while armed: it is disarmed every time it is enabled, and scene events arm it with SetActive(true).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {

class TaskRunner;

class TaskTrigger2D : public engine::Behaviour {
public:
    void SetActive(bool active) { _active = active; }
    bool IsArmed() const { return _active; }
    TaskRunner* Runner() const { return _taskRunner.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    int32_t _triggerMask = 0;
    bool _oneShot = true;
    engine::Ref<TaskRunner> _taskRunner;
    bool _active = false;
};

}  // namespace BrackwynGames::TaskManagement
