#include "battle/actors/bosses/ShivaActor.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ShivaActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_mechanic", _mechanic);
    f("Vulnerable", Vulnerable);
    f("_root", _root);
}

engine::Transform* ShivaActor::CachedTransform() const {
    if (engine::Transform* root = _root.Get()) return root;
    return Actor::CachedTransform();
}

bool ShivaActor::InsideCircle(engine::Vector2, float) const {
    return true;
}

void ShivaActor::Initialize() {
    Actor::Initialize();
    ClearFlagsAndCounts();
}

void ShivaActor::Reset() {
    Actor::Reset();
    ClearFlagsAndCounts();
}

void ShivaActor::ClearFlagsAndCounts() {
    Vulnerable = false;
    _counters = {};
}

void ShivaActor::ResetMechanic() {
    _counters = {};
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ShivaActor);
