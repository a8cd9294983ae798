/*
 * Draws once when the step begins, using the caster's attribute value as the chance. A hit keeps
 * the task open until its children stop; a miss completes it at once.
 */
#include "battle/tasks/nodes/ActorChanceTask.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/util/MathUtils.h"

namespace Framework::Tasks {

void ActorChanceTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_attributeName", _attributeName);
}

void ActorChanceTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    float chance =
        caster && caster->Attribute() ? caster->Attribute()->GetAttributeValue(_attributeName.Key()) : 0;
    if (BrackwynGames::Util::MathUtils::RandomBoolean(chance))
        SetCompleteWhenAllChildrenStop(true);
    else
        SetIsCompleted(true);
}

void ActorChanceTask::End() {
    SkillTask::End();
    // Undoes the mode a hit switched on, so a later run that misses doesn't inherit it.
    SetCompleteWhenAllChildrenStop(false);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ActorChanceTask);
