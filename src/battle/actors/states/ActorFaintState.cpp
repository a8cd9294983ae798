/*
 * Takes a unit out of the fight in Enter and gives it back in Exit, with no Execute, so nothing
 * here ends the state by itself. Exit undoes the locks, but the refilled health and the cleared
 * die flag stay.
 */
#include "battle/actors/states/ActorFaintState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ActorFaintState::Fields(engine::FieldVisitor& f) {
    f("_invincible", _invincible);
    f("_resetHealth", _resetHealth);
    f("_taskRunner", _taskRunner);
    f("_onEnter", _onEnter);
    f("_onExit", _onExit);
}

void ActorFaintState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    _onEnter.Invoke();
    IHealth* health = actor->Health();
    if (health) health->SetInvincible(_invincible);
    actor->SetActiveLOS(false);
    actor->MovementEngine()->SetBlockMovement(true);
    actor->MovementEngine()->SetIsMoving(false);
    actor->SkillEngine()->SetIsLocked(true);
    actor->SkillEngine()->ResetAllSkills();
    if (_resetHealth) {
        actor->SetDie(false);
        if (health) health->SetCurrentHealth(health->MaxHealth());
    }
    // Started last, so the tasks find the unit already locked, hidden and, if set, refilled.
    if (auto* runner = _taskRunner.Get()) runner->RunTask();
}

void ActorFaintState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    _onExit.Invoke();
    actor->SetActiveLOS(true);
    actor->MovementEngine()->SetBlockMovement(false);
    actor->SkillEngine()->SetIsLocked(false);
    // Invincibility is switched off rather than restored, so a unit that was invincible before
    // fainting leaves without it.
    if (IHealth* health = actor->Health()) health->SetInvincible(false);
    if (auto* runner = _taskRunner.Get()) runner->StopTask();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorFaintState);
