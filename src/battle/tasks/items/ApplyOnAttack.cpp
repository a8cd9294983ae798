/*
 * Narrows the CAST_SKILL events down to the holder's own basic attacks, rolls the chance for each
 * and calls the inherited Fire on success. Listening lasts from OnEnable to OnDisable.
 */
#include "battle/tasks/items/ApplyOnAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnAttack::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    TriggerItemAction::Fields(f);
}

void ApplyOnAttack::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &ApplyOnAttack::OnCast));
}

void ApplyOnAttack::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &ApplyOnAttack::OnCast));
}

void ApplyOnAttack::OnCast(Character::Actor* caster, Skills::BaseSkill* skill) {
    // The null test on the skill must stay ahead of the Id call in this chain.
    if (!Holder() || caster != Holder() || !skill || skill->Id() != Skills::BaseSkill::BASIC_ATTACK) return;
    if (Roll(_chance)) Fire(caster);
}

// The passed actor is ignored and the holder is used instead. TakeBack is called whether or not a
// roll has ever succeeded.
void ApplyOnAttack::Remove(Character::Actor*) {
    if (Character::Actor* holder = Holder()) TakeBack(holder);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnAttack);
