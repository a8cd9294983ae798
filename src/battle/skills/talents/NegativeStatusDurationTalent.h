#pragma once
// Sets the negative-status duration multiplier of every listed hero.
#include "battle/skills/talents/BaseTalent.h"

namespace Framework::Talents {

class NegativeStatusDurationTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _multiplier = 1;
};

}  // namespace Framework::Talents
