/*
 * Apply stores the holder and binds the item's skill to it; from then on CAST_SKILL events drive
 * the rest. OnCast narrows them down to the holder's basic attacks, and a successful roll casts
 * the bound skill. The listener lives from OnEnable to OnDisable, independently of Apply.
 */
#include "battle/tasks/items/CastOnAttackAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/items/SkillBinding.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Items {

using Character::BattleEvents;

void CastOnAttackAction::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    f("_skill", _skill);
    f("_damageDealers", _damageDealers);
    f("_skillTasks", _skillTasks);
}

void CastOnAttackAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &CastOnAttackAction::OnCast));
}

void CastOnAttackAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &CastOnAttackAction::OnCast));
}

void CastOnAttackAction::Apply(Character::Actor* actor) {
    _actor = actor;
    // The skill acts for whoever holds it now, not for the actor it was first made under.
    SkillBinding::Bind(actor, _skill.Get(), _skillTasks, _damageDealers, true);
}

void CastOnAttackAction::OnCast(Character::Actor* caster, Skills::BaseSkill* skill) {
    // An empty _actor also covers events that arrive before Apply. Casts of other skills end here
    // without using up a roll.
    if (!_actor || caster != _actor.Get() || !skill || skill->Id() != Skills::BaseSkill::BASIC_ATTACK) return;
    Skills::BaseSkill* own = _skill.Get();
    // The item's skill may itself be a basic attack; without the second test its own cast could
    // set it off again.
    if (!own || own == skill) return;
    if (BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) own->Cast();
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::CastOnAttackAction);
