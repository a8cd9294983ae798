#pragma once
// A shockwave: throws every actor in its radius outward by a distance, once, when it begins.
#include <vector>

#include "battle/effects/projectiles/ThrownObjects.h"
#include "battle/tasks/Task.h"

namespace engine {
class Collider2D;
}

namespace Framework::Tasks {

class AreaPushBack : public BrackwynGames::TaskManagement::Task, public Framework::ITargetMask {
public:
    void SetTargetMask(int32_t mask) override { _targetMask = mask; }
    int32_t TargetMask() const override { return _targetMask; }
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _pushDistance = 1;
    float _pushDuration = 1;
    float _radius = 2;
    int _targetNumber = 3;
    int _targetMask = 0;
    std::vector<engine::Collider2D*> _targetColliders;
};

}  // namespace Framework::Tasks
