#pragma once
// Adds its modifiers to every listed hero's attributes, with the talent as source.
#include <vector>
#include "battle/skills/talents/BaseTalent.h"

#include "framework/attributes/ModifierData.h"

namespace Framework::Talents {

class AttributeTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<Attributes::ModifierData> _modifierData;
};

}  // namespace Framework::Talents
