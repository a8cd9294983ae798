/*
 * Apply passes the flag to the caster's movement engine and does nothing without a caster; the
 * FlagTask base it overrides supplies the rest of the step.
 */
#include "battle/tasks/nodes/SetLockMovement.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetLockMovement::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_lock", _lock);
}

void SetLockMovement::Apply() {
    if (Character::Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(_lock);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetLockMovement);
