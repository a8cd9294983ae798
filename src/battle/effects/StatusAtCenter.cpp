/*
 * Positions a status once in Place, then in LateUpdate turns it by the angle of its actor's
 * facing, using the actor that Place stored.
 */
#include "battle/effects/StatusAtCenter.h"

#include <cmath>
#include <numbers>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Status {

void StatusAtCenter::Fields(engine::FieldVisitor& f) {
    f("_offset", _offset);
}

void StatusAtCenter::Place() {
    Character::Actor* actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    // Stored even when none is found, so LateUpdate does not go on following the actor of an
    // earlier placement.
    _actor = actor;
    if (!actor) return;
    // Without a centre marker the centre is half the actor's height above its feet.
    engine::Transform* center = actor->CenterTransform();
    engine::Vector3 at = center ? center->localPosition() : engine::Vector3{0, actor->Height() * 0.5f, 0};
    transform()->SetLocalPosition(at + _offset);
}

void StatusAtCenter::LateUpdate() {
    Character::Actor* actor = _actor.Get();
    if (!actor) return;
    engine::Vector3 facing = actor->MovementEngine()->FacingDirection();
    // Facing (1, 0) gives 0 degrees and (-1, 0) gives 180; the angle is then applied about the
    // vertical axis.
    float degrees = std::atan2(facing.y, facing.x) * 180.0f / std::numbers::pi_v<float>;
    transform()->SetRotation(engine::Quaternion::Euler(0, degrees, 0));
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::StatusAtCenter);
