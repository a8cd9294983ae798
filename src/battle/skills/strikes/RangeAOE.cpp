/*
 * Spends a budget of _spawnNumner shots on random points. EngineAwake works out the time between
 * steps, Begin resets the counters and fixes the centre, and Run fires a group of shots whenever a
 * step has elapsed. Fire places, aims and arms one projectile. With no duration, Begin fires the
 * whole budget itself and Run has nothing left to do.
 */
#include "battle/skills/strikes/RangeAOE.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/Bound2D.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeAOE::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_bulletTemplate", _bulletTemplate);
    f("_global", _global);
    f("_centerAOE", _centerAOE);
    f("_radius", _radius);
    f("_duration", _duration);
    f("_spawnNumner", _spawnNumner);
    f("_bulletNumberPerStep", _bulletNumberPerStep);
    f("_firePoint", _firePoint);
    f("_startOffset", _startOffset);
    f("_damageDealer", _damageDealer);
    f("_distributeDamagePerBullet", _distributeDamagePerBullet);
    f("_poolingBullet", _poolingBullet);
    f("_preAllocation", _preAllocation);
}

void RangeAOE::EngineAwake() {
    SkillTask::EngineAwake();
    // For example, 8 shots over 2 s give a step of 0.25 s. The check avoids a division by zero.
    _spawnStep = _spawnNumner > 0 ? _duration / static_cast<float>(_spawnNumner) : 0;
    if (_poolingBullet) BulletLauncher::WarmPool(_bulletTemplate.Get(), _preAllocation);
}

void RangeAOE::Begin() {
    SkillTask::Begin();
    _spawnCount = 0;
    _timer = 0;
    engine::Vector3 c = _centerAOE ? _centerAOE->transform()->position() : transform()->position();
    // The centre is read once, so moving the centre object later does not shift a running pattern.
    _center = {c.x, c.y};
    if (_spawnNumner <= 0) {
        SetIsCompleted(true);
        return;
    }
    if (_duration <= 0) {
        for (int i = 0; i < _spawnNumner; ++i) Fire();
        SetIsCompleted(true);
    }
}

void RangeAOE::Run() {
    SkillTask::Run();
    if (IsCompleted()) return;
    // Completion is reported on the call after the last group, not together with it.
    if (_spawnCount >= _spawnNumner) {
        SetIsCompleted(true);
        return;
    }
    _timer += engine::Time::deltaTime();
    if (_timer < _spawnStep) return;
    // The timer restarts from zero, so one call fires at most one group, however long the frame
    // was.
    _timer = 0;
    for (int i = 0; i < _bulletNumberPerStep; ++i) Fire();
}

void RangeAOE::Fire() {
    // Counted before the early returns, so a shot that spawns nothing still uses up budget and the
    // task can end.
    ++_spawnCount;
    if (_firePoint) return;
    Actor* caster = Caster();
    if (!caster) return;
    const BrackwynGames::Util::Bound2D& bound = caster->MovementEngine()->MovementBound();
    engine::Vector2 p;
    if (_global) {
        p = {engine::Random::Range(bound.XLow, bound.XHigh), engine::Random::Range(bound.YLow, bound.YHigh)};
    } else {
        // The unit disc is scaled and moved: centre (10, 2), radius 3 and disc (0.5, -0.5) give
        // (11.5, 0.5). With an XHigh of 11, the clamp below then brings x to 11.
        engine::Vector2 disc = engine::Random::insideUnitCircle();
        p = {_center.x + disc.x * _radius, _center.y + disc.y * _radius};
    }
    // The offset moves the whole pattern; it is added once, after the point is kept inside the bound.
    p = {std::clamp(p.x, bound.XLow, bound.XHigh) + _startOffset.x,
         std::clamp(p.y, bound.YLow, bound.YHigh) + _startOffset.y};
    auto* bullet =
        BulletLauncher::Spawn(_bulletTemplate.Get(), {p.x, p.y, 0}, engine::Quaternion::Identity());
    if (!bullet) return;
    Actor* target = caster->TargetFinder()->CurrentTargetEnemy();
    // Without a current enemy the projectile is launched with a null target.
    bullet->Target = target ? target->CachedTransform() : nullptr;
    BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
    // The division is applied to the projectile's own dealer after arming: a source value of 100
    // with a budget of 8 becomes 12.5.
    if (_distributeDamagePerBullet && _damageDealer)
        if (Damage::DamageDealer* theirs = bullet->DamageDealer())
            theirs->Source().SetValue(theirs->Source().Value() / static_cast<float>(_spawnNumner));
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeAOE);
