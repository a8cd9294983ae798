/*
 * Apply passes the flag to the caster's input, and leaves the lock as it was when there is no
 * caster or the input is inactive.
 */
#include "battle/tasks/nodes/SetLockPlayerInput.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetLockPlayerInput::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_lock", _lock);
}

void SetLockPlayerInput::Apply() {
    if (Character::Actor* caster = Caster(); caster && caster->PlayerInput()->Active())
        caster->PlayerInput()->SetLock(_lock);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetLockPlayerInput);
