/*
 * Shoots projectiles from one muzzle at points drawn at random instead of at an enemy. Both firing
 * paths end in Fire, which asks RandomAim for a fresh point per projectile, so a burst scatters.
 * The caster's movement bound limits the points in both aiming modes.
 */
#include "battle/tasks/RangeRandomPosition.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/util/Bound2D.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeRandomPosition::Fields(engine::FieldVisitor& f) {
    RangeShotTask::Fields(f);
    f("_firePoint", _firePoint);
    f("_bulletPerAttack", _bulletPerAttack);
    f("_global", _global);
    f("_radius", _radius);
}

// RangeShotTask::Run asks this before it touches the animation, so a true answer ends the node
// without waiting for the animation's end.
bool RangeRandomPosition::CompletesEarly() const {
    Actor* caster = Caster();
    if (!caster) return true;
    if (caster->EnableAI()) return AiWithoutEnemy();
    return !caster->IsCurrentState<Character::ActorCastSkillState>();
}

engine::Vector3 RangeRandomPosition::RandomAim(Actor* caster) const {
    const BrackwynGames::Util::Bound2D& bound = caster->MovementEngine()->MovementBound();
    if (_global)
        return {engine::Random::Range(bound.XLow, bound.XHigh),
                engine::Random::Range(bound.YLow, bound.YHigh), 0};
    // A uniform point of the ball of that radius, by rejection; its x and y offset the caster.
    engine::Vector3 offset{};
    // The unit ball fills about 52% of the cube the tries are drawn from, so one or two usually
    // suffice; the cap of 32 keeps the loop finite.
    for (int tries = 0; tries < 32; ++tries) {
        offset = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                  engine::Random::Range(-1.0f, 1.0f)};
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= 1) break;
        // A rejected draw is cleared, so if every try misses the offset is zero and the aim is the
        // caster's own position.
        offset = {};
    }
    engine::Vector3 p = caster->CachedTransform()->position();
    // With a radius of 3, a caster at x 9, an x offset of 0.5 and XHigh 10, the sum 10.5 is pulled
    // back to 10.
    return {std::clamp(p.x + offset.x * _radius, bound.XLow, bound.XHigh),
            std::clamp(p.y + offset.y * _radius, bound.YLow, bound.YHigh), 0};
}

void RangeRandomPosition::Fire() {
    Actor* caster = Caster();
    if (!caster) return;
    engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
    for (int i = 0; i < _bulletPerAttack; ++i) {
        auto* bullet = BulletLauncher::Spawn(_bulletTemplate.Get(), muzzle->position(), muzzle->rotation());
        if (!bullet) continue;
        // Only the position is written here; Target is left as the spawned projectile has it.
        bullet->TargetPosition = RandomAim(caster);
        // Without a bound skill the projectile keeps the id it has.
        int skillId = Skill() ? Skill()->Id() : bullet->SourceSkillId();
        BulletLauncher::Arm(bullet, caster, skillId, _damageDealer.Get());
    }
}

void RangeRandomPosition::Attack() {
    Fire();
    PlaySound();
}

void RangeRandomPosition::OnFiringEvent() {
    _onSpawnBullet.Invoke();
    Fire();
    PlaySound();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeRandomPosition);
