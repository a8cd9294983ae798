#pragma once
// A skill that casts itself before its unit's first frame and, with a positive cooldown, again each time
// its cooldown ends (when it is no longer executing).
#include "battle/skills/BaseSkill.h"

namespace Framework::Skills {

class PassiveSkill : public BaseSkill {
public:
    void EngineAwake() override;
    void EngineStart() override;

protected:
    void OnCooldownComplete() override;
};

}  // namespace Framework::Skills
