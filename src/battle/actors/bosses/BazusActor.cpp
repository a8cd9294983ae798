#include "battle/actors/bosses/BazusActor.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void BazusActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_mechanic", _mechanic);
    f("IsInSkill4", IsInSkill4);
    f("WaitForCastingSkill2", WaitForCastingSkill2);
    f("Vulnerable", Vulnerable);
    f("_root", _root);
}

engine::Transform* BazusActor::CachedTransform() const {
    if (engine::Transform* root = _root.Get()) return root;
    return Actor::CachedTransform();
}

bool BazusActor::InsideCircle(engine::Vector2, float) const {
    return true;
}

void BazusActor::Initialize() {
    Actor::Initialize();
    ClearFlagsAndCounts();
}

void BazusActor::Reset() {
    Actor::Reset();
    ClearFlagsAndCounts();
}

void BazusActor::ClearFlagsAndCounts() {
    IsInSkill4 = false;
    WaitForCastingSkill2 = false;
    Vulnerable = false;
    _counters = {};
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::BazusActor);
