#pragma once
// Every period, gives its status (forced) to each hero at or below a health fraction.
#include "battle/skills/talents/BaseTalent.h"
#include "engine/Ref.h"

namespace Framework::Talents {

class CooldownBuffTalent : public BaseTalent {
public:
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _cooldown = 0;
    engine::Ref<engine::GameObject> _status;
    float _healthBelowPercentage = 0;
    float _timer = 0;
};

}  // namespace Framework::Talents
