/*
 * Static helpers that keep no state: a node warms a template's pool, spawns from it, and then arms
 * the projectile, which starts it.
 */
#include "battle/tasks/BulletLauncher.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/projectiles/Bullet2DPooling.h"
#include "engine/GameObject.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

using BrackwynGames::Bullet2D::Bullet2D;

Bullet2D* BulletLauncher::Spawn(engine::GameObject* bulletTemplate, engine::Vector3 position,
                                engine::Quaternion rotation) {
    if (!bulletTemplate) return nullptr;
    engine::GameObject* spawned =
        BrackwynGames::Pooling::PoolFactory::Spawn(bulletTemplate, position, rotation);
    return spawned ? spawned->GetInterface<Bullet2D>() : nullptr;
}

void BulletLauncher::WarmPool(engine::GameObject* bulletTemplate, int preAllocation) {
    if (!bulletTemplate) return;
    // The check keeps a repeated warm-up from adding a second component to the template.
    if (!bulletTemplate->GetComponent<BrackwynGames::Bullet2D::Bullet2DPooling>())
        bulletTemplate->AddComponent<BrackwynGames::Bullet2D::Bullet2DPooling>();
    BrackwynGames::Pooling::PoolFactory::WarmPool(bulletTemplate, preAllocation);
}

void BulletLauncher::Arm(Bullet2D* bullet, Character::Actor* caster, int skillId,
                         Damage::DamageDealer* dealer) {
    if (!bullet || !caster) return;
    bullet->SetEnemyLayer(caster->EnemyLayerMask());
    bullet->SetOwner(caster);
    bullet->SetSourceSkillId(skillId);
    // Damage is copied only when both sides have a dealer; otherwise the projectile keeps its own.
    if (dealer)
        if (Damage::DamageDealer* theirs = bullet->DamageDealer()) theirs->CopyData(*dealer);
    // Starting comes last, so the projectile starts with its layers, owner, skill id and damage
    // already set.
    bullet->StartBullet();
}

}  // namespace Framework::Tasks
