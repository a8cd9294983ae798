#pragma once
// A skill or task that has called minions: the live list of them.
#include "battle/actors/ActorList.h"

namespace Framework::Skills {

class ISummonSkill {
public:
    virtual ~ISummonSkill() = default;
    virtual const Character::ActorList& Minions() const = 0;
};

}  // namespace Framework::Skills
