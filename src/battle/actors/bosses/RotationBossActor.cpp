/*
 * Gives each life of the boss the same start: both entry points run the Actor part first, then one
 * shared clearing.
 */
#include "battle/actors/bosses/RotationBossActor.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void RotationBossActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_mechanic", _mechanic);
    f("_root", _root);
}

engine::Transform* RotationBossActor::CachedTransform() const {
    if (engine::Transform* root = _root.Get()) return root;
    return Actor::CachedTransform();
}

bool RotationBossActor::InsideCircle(engine::Vector2, float) const {
    return true;
}

void RotationBossActor::Initialize() {
    Actor::Initialize();
    ClearFlagsAndCounts();
}

void RotationBossActor::Reset() {
    Actor::Reset();
    ClearFlagsAndCounts();
}

void RotationBossActor::ClearFlagsAndCounts() {
    // Virtual call, so a derived boss drops its own flags here, as ShivaActor does with
    // Vulnerable.
    ClearFlags();
    _counters = {};
}

}  // namespace Framework::Character
