#pragma once
// A passive damage bonus: whenever a hit of the caster is about to be calculated against a bleeding
// enemy, the caster gets one temporary attribute modifier for that calculation, chosen by the enemy's
// health band. Entry 0 is the default; entry i (from 1) holds for health between its threshold and the
// next entry's; the last entry is only the lower edge of the band above it.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Reflection.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Skills {

class WeakPointThreshold {
public:
    float HealthThreshold() const { return _healthThreshold; }
    void SetHealthThreshold(float v) { _healthThreshold = v; }
    Attributes::ModifierData& ModData() { return _modData; }
    const Attributes::ModifierData& ModData() const { return _modData; }
    void Fields(engine::FieldVisitor& f) {
        f("_healthThreshold", _healthThreshold);
        f("_modData", _modData);
    }

private:
    float _healthThreshold = 0;
    Attributes::ModifierData _modData;
};

class WeakPoint : public BaseSkill {
public:
    // The entry at the index, or none outside the table.
    WeakPointThreshold* GetThreshold(int index);
    size_t ThresholdCount() const { return _weakPointThresholds.size(); }
    // The entry that a defender at that share of its health selects.
    static int BandFor(const std::vector<WeakPointThreshold>& thresholds, float healthShare);

    void EngineEnable() override;
    void EngineDisable() override;
    void OnBeginDamageCalculation(Character::Actor* attacker, Character::Actor* defender,
                                  Damage::DamageSource* source, int skillId);
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<WeakPointThreshold> _weakPointThresholds;
};

}  // namespace Framework::Skills
