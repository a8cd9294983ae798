#pragma once
// A passive that, when its caster casts one of the monitored skills, puts a damage effect on a dealer
// for a number of ends of the applied skill.
#include <vector>

#include "battle/skills/PassiveSkill.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class BaseDamageEffect;
class DamageDealer;
}  // namespace Framework::Damage

namespace Framework::Skills {

class ApplyDamageEffectAfterUsingSkill : public PassiveSkill {
public:
    bool Active() const { return _active; }
    void OnCast(Character::Actor* caster, BaseSkill* skill);
    void OnAppliedExit();
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<BaseSkill>> _monitorSkills;
    engine::Ref<BaseSkill> _appliedSkill;
    engine::Ref<Damage::BaseDamageEffect> _damageEffect;
    engine::Ref<Damage::DamageDealer> _appliedDamageDealer;
    int _numberOfUse = 1;
    bool _active = false;
    int _useCount = 0;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
