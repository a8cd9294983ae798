#pragma once
// Gives its caster's basic attack a chance to make the defender bleed, from its start.
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class BleedingStrike : public BaseSkill {
public:
    float BleedingDuration() const { return _bleedingDuration; }
    void SetBleedingDuration(float d) { _bleedingDuration = d; }
    void EngineStart() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _bleedingTemplate;
    float _chance = 0;
    float _bleedingDuration = 4;
};

}  // namespace Framework::Skills
