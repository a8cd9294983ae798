/*
 * Aims shots from one muzzle either at the caster's current enemy or at each child of an aim
 * object. Attack picks the targets and Fire spawns, aims and arms one projectile for each. The
 * inherited firing event also ends in Attack, so both firing paths behave alike.
 */
#include "battle/tasks/RangeTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeTask::Fields(engine::FieldVisitor& f) {
    RangeShotTask::Fields(f);
    f("_firePoint", _firePoint);
    f("_aimTrans", _aimTrans);
}

bool RangeTask::CompletesEarly() const {
    return PlayerSteersAway();
}

void RangeTask::Attack() {
    Actor* caster = Caster();
    engine::GameObject* aim = _aimTrans.Get();
    // The aim object decides the mode: without it there is one shot with its sound at the muzzle,
    // with it one shot per child and no sound from this method.
    if (!aim) {
        engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
        Character::BattleAudio::PlayEvent(_soundKey, muzzle->position());
        Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
        // A missing enemy does not cancel the shot: the projectile leaves with a null Target and
        // its TargetPosition untouched.
        if (target)
            Fire(target->transform(), true, target->CachedTransform()->position());
        else
            Fire(nullptr, false, {});
        return;
    }
    // Switched on before its children are read as targets.
    aim->SetActive(true);
    for (engine::Transform* marker : aim->transform()->children()) Fire(marker, true, marker->position());
}

void RangeTask::Fire(engine::Transform* target, bool setTargetPosition, engine::Vector3 targetPosition) {
    engine::GameObject* bulletTemplate = _bulletTemplate.Get();
    Actor* caster = Caster();
    // Checked here for both modes, because Attack goes on without a caster and relies on this
    // return.
    if (!bulletTemplate || !caster) return;
    engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
    auto* bullet = BulletLauncher::Spawn(bulletTemplate, muzzle->position(), muzzle->rotation());
    if (!bullet) return;
    bullet->Target = target;
    if (setTargetPosition) bullet->TargetPosition = targetPosition;
    BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeTask);
