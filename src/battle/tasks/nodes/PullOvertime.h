#pragma once
// Every period, one frame step of the caster's enemies in a sector around it toward a pull point
// (bosses are never pulled); never completes by itself.
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Framework::Tasks {

class PullOvertime : public SkillTask {
public:
    void EngineAwake() override;
    void Run() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _period = 0;
    engine::Ref<engine::Transform> _pullPoint;
    float _pullSpeed = 100;
    float _radius = 0;
    float _angleMin = 0;
    float _angleMax = 0;
    int _targetNumber = 10;
    std::vector<engine::Collider2D*> _targets;
    Character::ActorList _pullActors;
    float _timer = 0;
};

}  // namespace Framework::Tasks
