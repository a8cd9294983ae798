#pragma once
// Hits the caster's current target once through the node's damage dealer, and completes.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class DealDamageTask : public SkillTask {
public:
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Damage::DamageDealer> _damageDealer;
};

}  // namespace Framework::Tasks
