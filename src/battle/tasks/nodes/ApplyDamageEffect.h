#pragma once
// Puts a damage effect on a dealer when it begins (once: a dealer that lists the effect keeps one).
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class BaseDamageEffect;
class DamageDealer;
}  // namespace Framework::Damage

namespace Framework::Tasks {

class ApplyDamageEffect : public SkillTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<Damage::BaseDamageEffect> _damageEffect;
};

}  // namespace Framework::Tasks
