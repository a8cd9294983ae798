/*
 * Shoots one projectile per fire point through a single routine, which serves both the immediate
 * shot and the animation's firing event. The event path differs only in raising the spawn event
 * first. The target is looked up once per salvo, so its projectiles agree on it even if the
 * caster's choice changes meanwhile.
 */
#include "battle/tasks/RangeMultipleFirePoints.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeMultipleFirePoints::Fields(engine::FieldVisitor& f) {
    RangeShotTask::Fields(f);
    f("_firePoints", _firePoints);
}

void RangeMultipleFirePoints::Fire() {
    Actor* caster = Caster();
    if (!caster) return;
    Actor* target = caster->TargetFinder()->CurrentTargetEnemy();
    // A node without a bound skill arms its projectiles with NO_SKILL, -999.
    int skillId = Skill() ? Skill()->Id() : NO_SKILL;
    // Iterates over a copy, so a change to _firePoints during a shot cannot invalidate the loop.
    for (const auto& point : std::vector<engine::Ref<engine::GameObject>>(_firePoints)) {
        if (!point) continue;
        engine::Transform* muzzle = point->transform();
        auto* bullet = BulletLauncher::Spawn(_bulletTemplate.Get(), muzzle->position(), muzzle->rotation());
        if (!bullet) continue;
        bullet->Target = target ? target->transform() : nullptr;
        bullet->MovementBound = caster->MovementEngine()->MovementBound();
        BulletLauncher::Arm(bullet, caster, skillId, _damageDealer.Get());
    }
}

void RangeMultipleFirePoints::Attack() {
    Fire();
    PlaySound();
}

void RangeMultipleFirePoints::OnFiringEvent() {
    _onSpawnBullet.Invoke();
    Fire();
    PlaySound();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeMultipleFirePoints);
