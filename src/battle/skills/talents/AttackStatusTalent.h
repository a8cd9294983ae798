#pragma once
// Gives each hero's basic attack a status damage effect: every basic-attack hit gives the defender the
// status with the talent's chance.
#include "battle/skills/talents/BaseTalent.h"
#include "engine/Ref.h"

namespace Framework::Talents {

class AttackStatusTalent : public BaseTalent {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _statusTemplate;
    float _chance = 0;
};

}  // namespace Framework::Talents
