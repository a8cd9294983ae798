#pragma once
// Hits the enemies in sight inside the node's own 2D collider every period, for a duration. Its timers
// advance by the fixed physics step per frame.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class TriggerDamageOvertime : public SkillTask {
public:
    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _duration = 0;
    float _period = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::Collider2D> _col;
    float _durationTimer = 0;
    float _periodTimer = 0;
};

}  // namespace Framework::Tasks
