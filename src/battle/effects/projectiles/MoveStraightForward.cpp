/*
 * Moves its object each frame by speed times the frame time along its current right axis, so
 * turning the object in flight turns its path.
 */
#include "battle/effects/projectiles/MoveStraightForward.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace BrackwynGames::Bullet2D {

void MoveStraightForward::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
}

void MoveStraightForward::Update() {
    engine::Transform* t = transform();
    t->Translate(t->right() * (engine::Time::deltaTime() * speed));
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveStraightForward);
