/*
 * Keeps the two ends of a chain and reads their positions anew on each draw, so the line follows
 * them as they move.
 */
#include "battle/effects/projectiles/Chains.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework {

void Chains::Fields(engine::FieldVisitor& f) {
    f("_color", _color);
    f("_thickness", _thickness);
}

void Chains::Connect(engine::Transform* start, engine::Transform* end) {
    _start = start;
    _end = end;
}

void Chains::Unlink() {
    _start = nullptr;
    _end = nullptr;
}

void Chains::Disconnect() {
    // Unlinking before the give-back means the pooled object holds no old ends when it is spawned
    // again.
    Unlink();
    BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

engine::Vector3 Chains::StartPosition() const {
    return _start ? _start->position() : engine::Vector3{};
}

engine::Vector3 Chains::EndPosition() const {
    return _end ? _end->position() : engine::Vector3{};
}

void Chains::DrawWorld(engine::DrawList& list) {
    // An end that is missing reads as the origin, so without this test the line would run to (0,
    // 0).
    if (!Connected() || !gameObject()->activeInHierarchy()) return;
    engine::Vector3 a = StartPosition(), b = EndPosition();
    list.Line({a.x, a.y}, {b.x, b.y}, _color, _thickness, 5);
}

}  // namespace Framework

ENGINE_COMPONENT(Framework::Chains);
