#pragma once
// Gives each hero's basic attack an attribute damage effect: with its chance, the defender's modifier
// (armour piercing: a lowered "armor") counts for the calculation of that basic-attack hit.
#include "battle/skills/talents/BaseTalent.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Talents {

class ArmorPiercingTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _chance = 0;
    bool _hasDefenderMod = false;
    Attributes::ModifierData _defenderMod;
};

}  // namespace Framework::Talents
