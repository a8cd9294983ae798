#pragma once
// Starts the task graph on its own object when an object of a chosen layer enters one of the object's
// 3D triggers. A one-shot trigger makes its runner return the object to the pool once the graph stops.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/ITrigger3DListener.h"

namespace BrackwynGames::TaskManagement {

class TaskRunner;

class TaskTrigger : public engine::Behaviour, public engine::ITrigger3DListener {
public:
    TaskRunner* Runner() const { return _taskRunner.Get(); }
    void OnTriggerEnter(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    int32_t _triggerMask = 0;
    bool _oneShot = true;
    engine::Ref<TaskRunner> _taskRunner;
};

}  // namespace BrackwynGames::TaskManagement
