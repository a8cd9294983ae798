/*
 * Listens to a list of summon skills while enabled and adds its modifiers to the attributes of
 * each minion they report. Empty references in the list are skipped.
 */
#include "battle/skills/catalogue/EnhanceSummon.h"

#include "battle/actors/Actor.h"
#include "battle/skills/catalogue/Summon.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

void EnhanceSummon::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_summonSkill", _summonSkill);
    f("_minionBuff", _minionBuff);
}

void EnhanceSummon::EngineEnable() {
    for (const auto& s : _summonSkill)
        if (Summon* summon = s.Get()) summon->OnSummonMinionEvent.AddListener(this, &EnhanceSummon::OnMinion);
}

void EnhanceSummon::EngineDisable() {
    for (const auto& s : _summonSkill)
        if (Summon* summon = s.Get())
            summon->OnSummonMinionEvent.RemoveListener(this, &EnhanceSummon::OnMinion);
}

// Summon raises its event before it binds and links the minion, so the modifiers are added first.
// A minion without an attribute group is left unchanged.
void EnhanceSummon::OnMinion(Character::Actor* minion) {
    Attributes::AttributeGroup* group = minion ? minion->Attribute() : nullptr;
    if (!group) return;
    for (const auto& entry : _minionBuff) group->AddModifier(entry.AttributeName(), entry.Modifier());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::EnhanceSummon);
