#pragma once
// Gives its statuses to the status engines in a circle around it, once at its beginning or every period
// while its step lasts.
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Framework::Tasks {

class ApplyStatus : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void ApplyToTargets();

    float _hitRadius = 1;
    int _targetNumber = 1;
    int _targetLayerMask = 0;
    float _period = 0;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    std::vector<engine::Collider2D*> _targets;
    float _timer = 0;
};

}  // namespace Framework::Tasks
