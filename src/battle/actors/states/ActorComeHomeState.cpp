/*
 * Runs a guard to its home unit: Enter interrupts its skills and starts the cooldown, Execute
 * steers until the guard is near, and Exit turns its graphic. The cooldown runs in Update, apart
 * from the state's own calls.
 */
#include "battle/actors/states/ActorComeHomeState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorComeHomeState::Fields(engine::FieldVisitor& f) {
    f("_homeActor", _homeActor);
    f("_cooldown", _cooldown);
    f("_interruptRadius", _interruptRadius);
}

void ActorComeHomeState::Update() {
    if (!_isCoodowning) return;
    _cooldownTimer += engine::Time::deltaTime();
    // With _cooldown 0 the flag still holds from Enter until the next Update.
    if (_cooldownTimer >= _cooldown) _isCoodowning = false;
}

void ActorComeHomeState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->InterrupAllSkills();
    _isCoodowning = true;
    _cooldownTimer = 0;
}

void ActorComeHomeState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    Actor* home = _homeActor.Get();
    // A home unit that is gone ends the walk at once.
    if (!home) {
        actor->BackToDefaultState();
        return;
    }
    // Read on each Execute, so the guard follows a moving home.
    engine::Vector3 homePos = home->CachedTransform()->position();
    actor->AnimationEngine()->ChangeAnimation("run", true);
    actor->MovementEngine()->MoveTo(homePos);
    // Squared lengths spare a root: radius 3 compares against 9.
    if ((actor->CachedTransform()->position() - homePos).SqrMagnitude() <=
        _interruptRadius * _interruptRadius)
        actor->BackToDefaultState();
}

void ActorComeHomeState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    Actor* home = _homeActor.Get();
    if (!actor || !home) return;
    // The vector points from home to the guard, not towards home.
    actor->MovementEngine()->SyncGraphicDirection(actor->CachedTransform()->position() -
                                                  home->CachedTransform()->position());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorComeHomeState);
