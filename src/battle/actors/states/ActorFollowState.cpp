/*
 * Alternates between running and resting through _stop, which Enter clears so that each visit
 * begins with a run. Without a target, Execute gives no orders at all.
 */
#include "battle/actors/states/ActorFollowState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorFollowState::Fields(engine::FieldVisitor& f) {
    f("Target", Target);
    f("_radius", _radius);
}

void ActorFollowState::Enter() {
    State<Actor>::Enter();
    _stop = false;
}

void ActorFollowState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    engine::Transform* target = Target.Get();
    if (!actor || !target) return;
    engine::Vector3 at = target->position();
    // Both sides stay squared, which spares a square root: with a radius of 3, a target 2 away
    // gives 4 <= 9 and the rest begins on the next frame.
    float sqrDistance = (actor->CachedTransform()->position() - at).SqrMagnitude();
    float sqrRadius = _radius * _radius;
    if (!_stop) {
        actor->AnimationEngine()->ChangeAnimation("run", true);
        actor->MovementEngine()->MoveTo(at);
        if (sqrDistance <= sqrRadius) _stop = true;
        return;
    }
    actor->AnimationEngine()->ChangeAnimation("idle", true);
    // Counts the whole rest, so after five seconds beside the target the unit sets off in the
    // first frame the target is out of the radius.
    _stopTimer += engine::Time::deltaTime();
    if (_stopTimer >= MinRest && sqrDistance > sqrRadius) {
        _stopTimer = 0;
        _stop = false;
    }
}

void ActorFollowState::Exit() {
    State<Actor>::Exit();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorFollowState);
