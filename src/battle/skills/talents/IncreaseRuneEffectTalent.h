#pragma once
// Strengthens the rune statuses by a fraction of their pristine values, for this battle.
#include <vector>
#include "battle/skills/talents/BaseTalent.h"

#include "engine/Ref.h"

namespace Framework::Talents {

class IncreaseRuneEffectTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _percentage = 0;
    std::vector<engine::Ref<engine::GameObject>> _runes;
};

}  // namespace Framework::Talents
