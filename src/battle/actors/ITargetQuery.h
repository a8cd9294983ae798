#pragma once
// The rule that picks a unit's target among the enemies in sight; a component beside its target finder.
#include "battle/actors/ActorList.h"

namespace Framework::Character {

class ITargetQuery {
public:
    virtual ~ITargetQuery() = default;
    virtual Actor* GetTarget(const ActorList& targets) = 0;
    virtual void Initialize(Actor* actor) = 0;
    virtual void ForceUpdateTarget() = 0;
    virtual void Tick() = 0;
};

}  // namespace Framework::Character
