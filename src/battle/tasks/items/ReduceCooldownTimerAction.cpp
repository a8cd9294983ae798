/*
 * Acts once per Apply, shortening the running cooldown of the actor's active skills by the same
 * _duration; it keeps no record of the actor.
 */
#include "battle/tasks/items/ReduceCooldownTimerAction.h"

#include "battle/actors/Actor.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ReduceCooldownTimerAction::Fields(engine::FieldVisitor& f) {
    f("_duration", _duration);
}

void ReduceCooldownTimerAction::Apply(Character::Actor* actor) {
    if (!actor) return;
    // Held in a local so that the list outlives the loop over it.
    const auto skills = actor->SkillEngine()->ActiveSkills();
    for (const auto& ref : skills)
        if (Skills::BaseSkill* skill = ref.Get()) skill->FasterCooldown(_duration);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ReduceCooldownTimerAction);
