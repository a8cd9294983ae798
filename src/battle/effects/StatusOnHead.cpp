/*
 * Each Place call looks the actor up again among the parents and sets the visual's world position
 * from it; without an actor the visual stays where it is.
 */
#include "battle/effects/StatusOnHead.h"

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Status {

void StatusOnHead::Fields(engine::FieldVisitor& f) {
    f("_offset", _offset);
}

void StatusOnHead::Place() {
    Character::Actor* actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    if (!actor) return;
    // An actor at y 2 with height 1.5 and an _offset of y 0.5 puts the visual at y 4.
    engine::Vector3 head = actor->CachedTransform()->position() + engine::Vector3{0, actor->Height(), 0};
    transform()->SetPosition(head + _offset);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::StatusOnHead);
