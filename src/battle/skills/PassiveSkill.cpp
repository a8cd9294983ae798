/*
 * Waking flags the skill as passive and auto-cast, so starting casts it unless it is locked, and
 * each finished cooldown can cast it again.
 */
#include "battle/skills/PassiveSkill.h"

#include "engine/Reflection.h"

namespace Framework::Skills {

void PassiveSkill::EngineAwake() {
    BaseSkill::EngineAwake();
    SetLockOtherSkill(false);
    SetIsPassive(true);
    SetAutoCast(true);
}

void PassiveSkill::EngineStart() {
    BaseSkill::EngineStart();
    if (!IsLocked()) Cast();
}

void PassiveSkill::OnCooldownComplete() {
    BaseSkill::OnCooldownComplete();
    // At a cooldown of 0 the cast made at start is not repeated from here.
    if (Cooldown() > 0) Cast();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::PassiveSkill);
