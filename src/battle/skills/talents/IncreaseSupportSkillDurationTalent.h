#pragma once
// Lengthens the buffs of every listed hero's active skills by a fraction, for this battle.
#include "battle/skills/talents/BaseTalent.h"

namespace Framework::Talents {

class IncreaseSupportSkillDurationTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _percentage = 0;
};

}  // namespace Framework::Talents
