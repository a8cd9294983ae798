/*
 * Does its work once, inside Apply: binds the skill to the target and casts it straight away, with
 * no event or timer involved.
 */
#include "battle/tasks/items/CastingSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/items/SkillBinding.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void CastingSkillAction::Fields(engine::FieldVisitor& f) {
    f("_skill", _skill);
    f("_skillTasks", _skillTasks);
    f("_damageDealers", _damageDealers);
}

void CastingSkillAction::Start() {
    // A skill that already has a caster, for instance because Apply ran before Start, is left as
    // it is.
    if (Skills::BaseSkill* skill = _skill.Get(); skill && !skill->Caster()) skill->EngineAwake();
}

void CastingSkillAction::Apply(Character::Actor* actor) {
    Skills::BaseSkill* skill = _skill.Get();
    if (!actor || !skill) return;
    // Binding comes before the cast so that the skill, its tasks and its dealers already belong to
    // the actor when it runs.
    SkillBinding::Bind(actor, skill, _skillTasks, _damageDealers, true);
    skill->Cast();
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::CastingSkillAction);
