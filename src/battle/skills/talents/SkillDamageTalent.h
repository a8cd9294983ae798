#pragma once
// Modifies the damage of every skill but the basic attack (skills locked at the start are passed over),
// and optionally gives their dealers a damage effect.
#include "battle/skills/talents/BaseTalent.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class BaseDamageEffect;
}

namespace Framework::Talents {

class SkillDamageTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    Attributes::ModifierData _modData;
    engine::Ref<Damage::BaseDamageEffect> _damageEffect;
};

}  // namespace Framework::Talents
