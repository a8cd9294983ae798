#pragma once
// The charges: ChargeCurrentDirectionTask runs the caster along its current direction until a distance,
// the edge of its bound, or a refused step; ChargeToTargetTask runs it at its target until the edge of
// its bound, and, when it checks obstacles, stops at the first obstacle found ahead and plays its hit
// animation once before completing.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Framework::Tasks {

class ChargeCurrentDirectionTask : public SkillTask {
public:
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _speed = 0;
    float _distance = 0;
    engine::Vector3 _chargeDir{};
    engine::Vector3 _startPos{};
};

class ChargeToTargetTask : public SkillTask {
public:
    bool BlockedByObstacle() const { return _blockByObstacle; }
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _aimPoint;
    float _speed = 0;
    bool _checkingObstacle = false;
    std::string _hitAnimation = "hit1";
    engine::Vector3 _chargeDir{};
    bool _blockByObstacle = false;
};

}  // namespace Framework::Tasks
