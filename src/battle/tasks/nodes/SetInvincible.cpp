/*
 * Sets the caster's invincibility and remembers the earlier value for Interrupt to restore. The
 * _captured flag says whether a remembered value is pending; a natural finish of the parent graph
 * drops it, so the new value stays.
 */
#include "battle/tasks/nodes/SetInvincible.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetInvincible::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_invincible", _invincible);
}

void SetInvincible::EngineAwake() {
    SkillTask::EngineAwake();
    // A graph that ran to its end leaves its value set; only a stop puts back what was found.
    if (auto* runner = gameObject()->GetInterfaceInParent<BrackwynGames::TaskManagement::TaskRunner>(true)) {
        // The callback holds a Ref and tests it when it fires, rather than relying on the raw
        // pointer.
        engine::Ref<BrackwynGames::TaskManagement::TaskRunner> ref = runner;
        runner->OnComplete.AddListener(this, [this, ref] {
            if (ref && ref->FinishingNaturally()) _captured = false;
        });
    }
}

void SetInvincible::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (caster && caster->Health()) {
        // Only the first Begin records: if a second one did too, it would save the value this node
        // had set itself.
        if (!_captured) {
            _prior = caster->Health()->Invincible();
            _captured = true;
        }
        caster->Health()->SetInvincible(_invincible);
    }
    SetIsCompleted(true);
}

void SetInvincible::Interrupt() {
    SetIsCompleted(true);
    if (!_captured) return;
    // Cleared first, so a repeated interrupt restores nothing.
    _captured = false;
    if (Character::Actor* caster = Caster(); caster && caster->Health())
        caster->Health()->SetInvincible(_prior);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetInvincible);
