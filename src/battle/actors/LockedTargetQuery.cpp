/*
 * Answers target requests from a remembered enemy and looks for a new one only when that enemy is
 * gone, inactive or dead. The list passed to GetTarget is ignored: the search reads the enemies in
 * sight from the actor's own target finder.
 */
#include "battle/actors/LockedTargetQuery.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void LockedTargetQuery::Fields(engine::FieldVisitor& f) {
    f("_radius", _radius);
}

Actor* LockedTargetQuery::GetTarget(const ActorList&) {
    Actor* t = _currentTarget.Get();
    if (!t || !t->gameObject()->activeInHierarchy() || t->Die()) _currentTarget = RadiusQuery();
    return _currentTarget.Get();
}

Actor* LockedTargetQuery::RadiusQuery() const {
    Actor* self = _actor.Get();
    if (!self) return nullptr;
    engine::Vector3 from = self->CachedTransform()->position();
    for (const auto& ref : self->TargetFinder()->InSightEnemy()) {
        Actor* e = ref.Get();
        if (!e || !e->gameObject()->activeInHierarchy()) continue;
        // Squared lengths avoid a square root: with a radius of 20, an offset of (12, 16, 0) gives
        // 400 <= 400 and still counts.
        if ((e->CachedTransform()->position() - from).SqrMagnitude() <= _radius * _radius) return e;
    }
    return nullptr;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::LockedTargetQuery);
