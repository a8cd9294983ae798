#pragma once
// Gives a listed hero its status each time the hero lands a critical hit.
#include "battle/skills/talents/BaseTalent.h"
#include "engine/Ref.h"

namespace Framework::Talents {

class StatusOnCritTalent : public BaseTalent {
public:
    void OnCrit(Actor* attacker, Actor* defender);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _status;
};

}  // namespace Framework::Talents
