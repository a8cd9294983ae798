#pragma once
// A skill that tells, once for every target it strikes, whom it struck (the bone chain does).
#include "engine/ui/ListenerList.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class IHitTargetSkill {
public:
    using HitTargetEvent = engine::ListenerList<Character::Actor*>;
    virtual ~IHitTargetSkill() = default;
    virtual HitTargetEvent& OnHitTarget() = 0;
};

}  // namespace Framework::Skills
