#pragma once
// What a skill pays when it is cast. CanCast decides affordability; Consume pays and never refuses.
#include "engine/Component.h"

namespace Framework::Skills {

class BaseSkillCost : public engine::Behaviour {
public:
    virtual bool CanCast() const = 0;
    virtual bool Consume() = 0;
};

}  // namespace Framework::Skills
