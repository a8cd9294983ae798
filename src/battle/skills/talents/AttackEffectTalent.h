#pragma once
// Registers the one damage effect on the talent's own object with every hero's basic-attack dealer.
#include "battle/skills/talents/BaseTalent.h"

namespace Framework::Talents {

class AttackEffectTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _unused = 0;
};

}  // namespace Framework::Talents
