#pragma once
// Raises every listed hero's "healing mul" by its modifier.
#include "battle/skills/talents/BaseTalent.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Talents {

class IncreaseBuffHealthTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    BrackwynGames::Attributes::AttributeModifier _mod;
};

}  // namespace Framework::Talents
