#pragma once
// Flies the bullet along its own right axis at a constant speed.
#include "battle/effects/projectiles/BaseBulletMovement.h"

namespace BrackwynGames::Bullet2D {

class MoveStraightForward : public BaseBulletMovement {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float speed = 0;
};

}  // namespace BrackwynGames::Bullet2D
