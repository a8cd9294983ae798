#pragma once
// The movement strategy a projectile drives: a component beside the bullet, started when the bullet
// starts and reset when it is reused. The concrete flights derive from it.
#include "engine/Component.h"

namespace BrackwynGames::Bullet2D {

class BaseBulletMovement : public engine::Behaviour {
public:
    virtual void StartMovement() {}
    virtual void Reset() {}
};

}  // namespace BrackwynGames::Bullet2D
