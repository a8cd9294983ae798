/*
 * Checks the projectile's height every frame: with boundY (-5, 5), 5 and -5 already despawn it
 * while 4.9 flies on, and a boundY left at (0, 0) matches any height.
 */
#include "battle/effects/projectiles/BulletBoundDestructor.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace BrackwynGames::Bullet2D {

void BulletBoundDestructor::Fields(engine::FieldVisitor& f) {
    f("boundY", boundY);
}

void BulletBoundDestructor::Awake() {
    trans = transform();
}

void BulletBoundDestructor::Update() {
    const float y = trans->position().y;
    if (y >= boundY.y || y <= boundY.x) Pooling::PoolFactory::Despawn(gameObject());
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::BulletBoundDestructor);
