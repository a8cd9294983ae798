/*
 * Takes the unit out of play on entry and gives it back on exit, with Execute doing no more than
 * keeping the animation running. Enter and Exit are paired: each lock, block or switch set in one
 * is released in the other, so a new one has to be added to both. The cleared statuses, the
 * interrupted skills and the time scale are not restored.
 */
#include "battle/actors/states/ActorWinState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorWinState::Fields(engine::FieldVisitor& f) {
    f("_animation", _animation);
}

void ActorWinState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->SetLockStateTransitions(true);
    actor->MovementEngine()->SetIsMoving(false);
    actor->MovementEngine()->SetBlockMovement(true);
    actor->SetActiveHealthBar(false);
    // Resets the playback speed, so a scale set earlier does not carry over into the win
    // animation.
    actor->AnimationEngine()->SetTimeScale(1);
    actor->SetActiveCollider(false);
    // Health is the one engine here that is checked for null; the others are used directly.
    if (IHealth* health = actor->Health()) health->SetInvincible(true);
    actor->PlayerInput()->SetLock(true);
    actor->SkillEngine()->SetIsLocked(true);
    actor->SkillEngine()->InterrupAllSkills();
    actor->StatusEngine()->SetIsLocked(true);
    actor->StatusEngine()->ClearAllStatus(false);
    // Played on entry rather than in Execute, which would repeat it on each call.
    BattleAudio::PlayEvent("HeroVictory1", transform()->position());
}

void ActorWinState::Execute() {
    State<Actor>::Execute();
    if (Actor* actor = machine()) actor->AnimationEngine()->EnsureSetAnimation(_animation, true);
}

void ActorWinState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    actor->SetLockStateTransitions(false);
    actor->SetActiveHealthBar(true);
    actor->SetActiveCollider(true);
    if (IHealth* health = actor->Health()) health->SetInvincible(false);
    actor->PlayerInput()->SetLock(false);
    actor->StatusEngine()->SetIsLocked(false);
    actor->SkillEngine()->SetIsLocked(false);
    actor->MovementEngine()->SetBlockMovement(false);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorWinState);
