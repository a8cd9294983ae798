/*
 * Sets the lock again in each Update, so an unlock made elsewhere lasts no longer than the next
 * one. Nothing is locked until Apply has stored an actor.
 */
#include "battle/tasks/items/LockSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void LockSkillAction::Fields(engine::FieldVisitor& f) {
    f("_skillId", _skillId);
}

void LockSkillAction::Update() {
    if (Character::Actor* holder = _actor.Get()) holder->SkillEngine()->SetLockSkill(_skillId, true);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::LockSkillAction);
