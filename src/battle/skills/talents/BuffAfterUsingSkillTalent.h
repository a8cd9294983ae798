#pragma once
// One bonus basic-attack hit per cast: each hero's basic attack gets a one-use copy of the talent's own
// temporary-modifier effect, which every cast of that hero arms again.
#include <map>
#include "battle/skills/talents/BaseTalent.h"

#include "engine/Ref.h"

namespace Framework::Damage {
class LimitUseTempAttribute;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Talents {

class BuffAfterUsingSkillTalent : public BaseTalent {
public:
    void Begin() override;
    void OnCast(Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Damage::LimitUseTempAttribute> _limitUseTempAttribute;
    std::map<int, engine::Ref<Damage::LimitUseTempAttribute>> _effectDict;
};

}  // namespace Framework::Talents
