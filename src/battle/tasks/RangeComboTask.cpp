/*
 * Turns one swing of the combo into a vertical stack of projectiles. Each is spawned at the
 * muzzle, given the caster's current enemy, and only then armed with caster, skill id and damage.
 * The combo check and the sound come before the volley and the end-of-hit event after it, and
 * these three happen even when there is no caster to shoot for.
 */
#include "battle/tasks/RangeComboTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeComboTask::Fields(engine::FieldVisitor& f) {
    ComboSkillTask::Fields(f);
    f("_firePoint", _firePoint);
    f("_bulletTemplate", _bulletTemplate);
    f("_bulletNumber", _bulletNumber);
    f("_soundKey", _soundKey);
    f("_endPerComboHit", _endPerComboHit);
}

void RangeComboTask::Attack() {
    ArmComboCheck();
    Character::BattleAudio::PlayEvent(_soundKey, transform()->position());
    Actor* caster = Caster();
    if (caster) {
        engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
        Actor* target = caster->TargetFinder()->CurrentTargetEnemy();
        for (int i = 0; i < _bulletNumber; ++i) {
            engine::Vector3 at = muzzle->position();
            // The first projectile leaves at the muzzle's own height: with 3 bullets and a muzzle
            // at y 1.0 they start at 1.0, 0.8 and 0.6.
            at.y -= VOLLEY_SPACING * static_cast<float>(i);
            auto* bullet = BulletLauncher::Spawn(_bulletTemplate.Get(), at, muzzle->rotation());
            if (!bullet) continue;
            if (target) {
                bullet->Target = target->transform();
                bullet->TargetPosition = target->CachedTransform()->position();
            } else {
                // With no enemy the target is cleared explicitly, while TargetPosition keeps
                // whatever the spawned projectile held.
                bullet->Target = nullptr;
            }
            BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
        }
    }
    _endPerComboHit.Invoke();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeComboTask);
