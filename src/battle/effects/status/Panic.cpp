/*
 * Takes control of a unit and makes it run between random points. OnBegin interrupts its state,
 * taunts and skills and picks the first point; each tick holds the input lock and the empty target
 * while moving; OnFinish releases them and restores the default state.
 */
#include "battle/effects/status/Panic.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Taunt.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/util/MathUtils.h"

namespace Framework::Status {

using Character::Actor;

void Panic::OnBegin(Actor& actor) {
    actor.ChangeState<Character::ActorIdleState>();
    actor.StatusEngine()->ClearStatuses<Taunt>(false);
    // Taunts already present are cleared first; the immunity then stands until OnFinish lifts it.
    actor.StatusEngine()->SetImmune<Taunt>(true);
    actor.SkillEngine()->InterrupAllSkills();
    NewDestination(actor);
}

void Panic::NewDestination(Actor& actor) {
    _currentDest =
        BrackwynGames::Util::MathUtils::RandomPointInBound2D(actor.MovementEngine()->MovementBound());
    _changeDestTimer = 0;
}

void Panic::OnTick(Actor& actor) {
    // A hurt unit skips the whole tick, so the destination timer pauses too.
    if (actor.IsHurt) return;
    actor.TargetFinder()->SetIsUpdatingTargetEnemy(false);
    actor.TargetFinder()->SetCurrentTargetEnemy(nullptr);
    actor.PlayerInput()->SetLock(true);
    _changeDestTimer += engine::Time::deltaTime();
    actor.AnimationEngine()->ChangeAnimation("run", true);
    actor.MovementEngine()->MoveTo(_currentDest);
    // Time alone changes the goal, even if it was reached early. With ticks of 0.25 s the fourth
    // one draws a new point, used from the fifth.
    if (_changeDestTimer >= CHANGE_DESTINATION_PERIOD) NewDestination(actor);
}

void Panic::OnFinish(Actor& actor) {
    actor.TargetFinder()->SetIsUpdatingTargetEnemy(true);
    actor.PlayerInput()->SetLock(false);
    actor.StatusEngine()->SetImmune<Taunt>(false);
    actor.BackToDefaultState();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Panic);
