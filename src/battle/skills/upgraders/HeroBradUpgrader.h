#pragma once
// Brad's skill levels: the wind song's damage, the sound of angels' magic bonuses, how much the memory
// clocks shorten their skills' cooldowns, the quick step's speed, the immortal song's panic chance and the
// alarm call's chance to reset a cooldown.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Damage {
class BaseDamageEffect;
}
namespace Framework::Tasks {
class BuffTask;
}
namespace Framework::Skills {

class BaseSkill;

class HeroBradUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> _windSongDamage, _magicalDamageBuff, _magicResistBuff, _cooldownReductionBuff,
        _speedBuffPercentage, _panicChance, _resetCooldownChance;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    // Status template index of task's list; none past its end.
    static engine::GameObject* StatusTemplate(const Tasks::BuffTask* task, int index);
    // Mod value of the AttributeStatus on status template index of task.
    void SetStatusMod(Tasks::BuffTask* task, int index, float value, const char* target_name) const;

    engine::Ref<Damage::DamageDealer> _windSongDamageDealer;
    engine::Ref<Tasks::BuffTask> _soundOfAngelBuff;
    std::vector<engine::Ref<BaseSkill>> _memoryClocks;
    engine::Ref<Tasks::BuffTask> _quickStepBuff;
    engine::Ref<Damage::BaseDamageEffect> _immortalSongEffect;
    engine::Ref<Tasks::BuffTask> _arlmCallBuff;
};

}  // namespace Framework::Skills
