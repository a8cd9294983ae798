#pragma once
// A passive that holds attribute modifiers on its caster while it executes (until stopped or reset).
#include <vector>

#include "battle/skills/PassiveSkill.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Skills {

class PassiveAttribute : public PassiveSkill {
public:
    std::vector<Attributes::ModifierData>& Mods() { return _mods; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExit() override;

private:
    std::vector<Attributes::ModifierData> _mods;
};

}  // namespace Framework::Skills
