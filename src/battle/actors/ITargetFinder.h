#pragma once
// The targeting part of a unit: its enemies and allies as the battlefield registry lists them, and one
// current target enemy chosen by the unit's target query.
#include "battle/actors/ActorList.h"

namespace Framework::Character {

class ITargetFinder {
public:
    virtual ~ITargetFinder() = default;
    virtual bool HasEnemyInSight() const = 0;
    virtual bool HasAllyInSight() const = 0;
    // While false the finder's per-frame step leaves the target alone.
    virtual void SetIsUpdatingTargetEnemy(bool value) = 0;
    virtual bool IsUpdatingTargetEnemy() const = 0;
    // The registry's live lists (not copies).
    virtual const ActorList& InSightEnemy() const = 0;
    virtual const ActorList& InSightAllies() const = 0;
    virtual void SetCurrentTargetEnemy(Actor* target) = 0;
    virtual Actor* CurrentTargetEnemy() const = 0;
    virtual int NumberOfEnemyInSight() const = 0;
    virtual void Initialize(Actor* actor) = 0;
    virtual void Tick() = 0;
    virtual void UpdateTarget() = 0;
    virtual void ForceUpdateTarget() = 0;
    virtual void Reset() = 0;
};

}  // namespace Framework::Character
