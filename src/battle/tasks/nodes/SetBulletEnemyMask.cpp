/*
 * One-shot step: Begin passes the stored mask to the projectile and completes in the same call;
 * with no projectile set, the mask is simply not applied.
 */
#include "battle/tasks/nodes/SetBulletEnemyMask.h"

#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetBulletEnemyMask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_bullet", _bullet);
    f("_layerMask", _layerMask);
}

void SetBulletEnemyMask::Begin() {
    Task::Begin();
    if (auto* b = _bullet.Get()) b->SetEnemyLayer(_layerMask);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetBulletEnemyMask);
