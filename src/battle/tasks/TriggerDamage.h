#pragma once
// Hits each enemy in sight that stands inside the node's own 2D collider, once per step: enemies that
// walk in later in the step are hit when they arrive.
#include <unordered_set>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class TriggerDamage : public SkillTask {
public:
    void EngineAwake() override;
    void End() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::Collider2D> _col;
    std::unordered_set<int> _hitSet;
};

}  // namespace Framework::Tasks
