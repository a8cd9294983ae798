/*
 * Puts the configured attribute modifiers on the defender whenever the caster is about to deal
 * damage. While enabled, the skill hears the before-calculation event, keeps the calls where the
 * attacker is its caster, and swaps its earlier modifiers on that defender for a fresh set.
 */
#include "battle/skills/passives/DebuffOnAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

using Character::BattleEvents;

void DebuffOnAttack::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_modData", _modData);
}

void DebuffOnAttack::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &DebuffOnAttack::OnBeginCalculation));
}

void DebuffOnAttack::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &DebuffOnAttack::OnBeginCalculation));
    BaseSkill::EngineDisable();
}

void DebuffOnAttack::OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                                        Damage::DamageSource*, int) {
    if (!attacker || attacker != Caster() || !defender || !defender->Attribute()) return;
    Attributes::AttributeGroup* group = defender->Attribute();
    // Removing by source first keeps repeated strikes from stacking: after three hits with two
    // entries the defender holds two modifiers from this skill, not six. The order matters, since
    // removing last would strip the new ones as well.
    group->RemoveModifiersFromSource(this);
    for (const auto& entry : _modData) group->AddModifier(entry.AttributeName(), entry.Modifier(), this);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::DebuffOnAttack);
