/*
 * Finds colliders in a radius with a buffer made at awake, and throws each actor among them
 * directly away from this object. It completes in Begin and doesn't wait for the throws' duration.
 */
#include "battle/tasks/nodes/AreaPushBack.h"

#include "battle/actors/Actor.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void AreaPushBack::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_pushDistance", _pushDistance);
    f("_pushDuration", _pushDuration);
    f("_radius", _radius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_targetMask", _targetMask);
}

void AreaPushBack::EngineAwake() {
    Task::EngineAwake();
    // The buffer length limits how many colliders one push can handle, non-actors included.
    _targetColliders.assign(static_cast<size_t>(std::max(0, _targetNumber)), nullptr);
}

void AreaPushBack::Begin() {
    Task::Begin();
    const engine::Vector3 at = transform()->position();
    int n = ForceMoves::Query(at, _radius, _targetMask, _targetColliders);
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _targetColliders[static_cast<size_t>(i)];
        auto* actor = c ? c->gameObject()->GetInterface<Character::Actor>() : nullptr;
        if (!actor) continue;
        engine::Vector3 pos = actor->CachedTransform()->position();
        // The distance is added to the actor's own position, so near and far actors move equally
        // far. From a centre at (1, 0), an actor at (2, 0) with _pushDistance 1 is sent to (3, 0).
        engine::Vector3 dir = (pos - at).Normalized();
        ForceMoves::Throw(actor, pos + dir * _pushDistance, _pushDuration, ForceMoves::EASE_OUT_EXPO);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::AreaPushBack);
