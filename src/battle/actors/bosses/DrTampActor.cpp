/*
 * Keeps the boss's phase flags and rotation counts, which both Initialize and Reset return to
 * their starting values after the base class has done its part. It also changes how the boss is
 * located and hit.
 */
#include "battle/actors/bosses/DrTampActor.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void DrTampActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_mechanic", _mechanic);
    f("IsInSkill2", IsInSkill2);
    f("AfterSkill3", AfterSkill3);
    f("Vulnerable", Vulnerable);
    f("_root", _root);
}

// A _root that is set stands in for the unit's own transform.
engine::Transform* DrTampActor::CachedTransform() const {
    if (engine::Transform* root = _root.Get()) return root;
    return Actor::CachedTransform();
}

// Each circle test counts as a hit, wherever the circle lies.
bool DrTampActor::InsideCircle(engine::Vector2, float) const {
    return true;
}

void DrTampActor::Initialize() {
    Actor::Initialize();
    ClearFlagsAndCounts();
}

void DrTampActor::Reset() {
    Actor::Reset();
    ClearFlagsAndCounts();
}

void DrTampActor::ClearFlagsAndCounts() {
    IsInSkill2 = false;
    AfterSkill3 = false;
    Vulnerable = false;
    _counters = {};
}

// Restarts the rotation only; the phase flags stay as they are.
void DrTampActor::ResetMechanic() {
    _counters = {};
}

// The end of skill 2 is also what opens the vulnerable window.
void DrTampActor::ResetIsInSkill2() {
    Vulnerable = true;
    IsInSkill2 = false;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::DrTampActor);
ENGINE_METHOD(Framework::Character::DrTampActor, ResetIsInSkill2);
ENGINE_METHOD(Framework::Character::DrTampActor, ResetMechanic);
