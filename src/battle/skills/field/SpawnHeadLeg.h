#pragma once
// Skills that split a monster into a head and its legs at the caster. SpawnHeadLeg links each leg to the
// head through the leg's TogetherDie; SpawnHeadLegRebirth links the legs to the head's TogetherDie and
// RebirthMaster (the head keeps the caster's attribute group for the unit that rises).
#include "battle/skills/BaseSkill.h"
#include "battle/skills/MinionTemplate.h"

namespace Framework::Skills {

class SpawnHeadLeg : public BaseSkill {
public:
    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    // One part at the caster: attributes from the caster, the caster's team (the field only) and bound.
    Character::Actor* SpawnPart(const MinionTemplate& entry);
    void WarmPools(int heads, int legs);

    MinionTemplate _headTemplate;
    MinionTemplate _legTemplate;
};

class SpawnHeadLegRebirth : public SpawnHeadLeg {
public:
    void EngineAwake() override;

protected:
    void OnCasting() override;
};

}  // namespace Framework::Skills
