/*
 * Polls the animation engine from Execute until the clip is done, then latches _complete, which
 * stops further polling whether or not a next state exists.
 */
#include "battle/actors/states/ActorRunAnimationState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ActorRunAnimationState::Fields(engine::FieldVisitor& f) {
    f("_animation", _animation);
    f("_nextState", _nextState.Text());
    f("_onEnter", _onEnter);
    f("_onExit", _onExit);
}

void ActorRunAnimationState::Enter() {
    State<Actor>::Enter();
    _onEnter.Invoke();
}

void ActorRunAnimationState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor || _complete) return;
    if (actor->AnimationEngine()->EnsureSetAnimation(_animation, false) &&
        actor->AnimationEngine()->IsCurrentAnimationComplete()) {
        // Set before the state change because Exit clears it; set afterwards, it could stay true
        // and make the next visit return at once.
        _complete = true;
        if (const std::type_info* next = _nextState.Type()) actor->ChangeState(*next);
    }
}

void ActorRunAnimationState::Exit() {
    State<Actor>::Exit();
    _onExit.Invoke();
    _complete = false;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorRunAnimationState);
