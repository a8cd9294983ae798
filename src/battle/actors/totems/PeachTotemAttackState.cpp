/*
 * Fires volleys at random points, alternately on the two sides of a totem. Enter prepares the
 * damage dealer, draws the first side and fires at once; Execute flips the side and fires again
 * after each period. Fire places the aim marker, turns the fire point towards it and launches one
 * pooled bullet for each child of the marker. A tween hides the marker a second later, and its id
 * is kept so that OnDisable can kill it.
 */
#include "battle/actors/totems/PeachTotemAttackState.h"

#include <cmath>

#include "battle/actors/IAnimationEngine.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

void PeachTotemAttackState::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_animation", _animation);
    f("_bullet", _bullet);
    f("_firePoint", _firePoint);
    f("_aimTrans", _aimTrans);
    f("_firePeriod", _firePeriod);
    f("_targetBound", _targetBound);
    f("_damageDealer", _damageDealer);
}

void PeachTotemAttackState::SetAimVisible(bool visible) {
    if (engine::Transform* aim = _aimTrans.Get()) aim->gameObject()->SetActive(visible);
}

void PeachTotemAttackState::Enter() {
    State::Enter();
    Actor* totem = machine();
    totem->AnimationEngine()->ChangeAnimation("idle", true);
    // The dealer gets its owner before Fire copies its data into the bullets. Without a dealer the
    // error is logged and the volley still goes out, with the bullets' own damage data untouched.
    if (Damage::DamageDealer* dealer = _damageDealer.Get())
        dealer->SetOwner(totem);
    else
        engine::Log::Error("PeachTotemAttackState on '{}' has no damage dealer", gameObject()->name());
    _fireTimer = 0;
    SetAimVisible(false);
    _fireSide = BrackwynGames::Util::MathUtils::RandomSignFloat(0.5f);
    Fire();
    totem->AnimationEngine()->ChangeAnimation(_animation, true);
}

void PeachTotemAttackState::Execute() {
    State::Execute();
    _fireTimer += engine::Time::deltaTime();
    if (_fireTimer < _firePeriod) return;
    // Clearing the timer here makes each period start from the shot just fired.
    _fireTimer = 0;
    _fireSide = -_fireSide;
    Fire();
}

void PeachTotemAttackState::Fire() {
    Actor* totem = machine();
    engine::Transform* aim = _aimTrans.Get();
    engine::Transform* firePoint = _firePoint.Get();
    if (!totem || !aim || !firePoint) {
        engine::Log::Error("PeachTotemAttackState on '{}' lacks its aim marker or fire point",
                           gameObject()->name());
        return;
    }
    const engine::Vector3 p = totem->CachedTransform()->position();
    const float y = p.y + engine::Random::Range(_targetBound.YLow, _targetBound.YHigh);
    // The bound is relative to the totem. At x = 10 with XLow -4 and XHigh 6, a positive side
    // picks from 10 to 16 and a negative one from 6 to 10.
    const float x = _fireSide > 0 ? engine::Random::Range(p.x, p.x + _targetBound.XHigh)
                                  : engine::Random::Range(p.x + _targetBound.XLow, p.x);
    // Moving the marker carries its children along, so this has to happen before their positions
    // are read as bullet targets.
    aim->SetPosition({x, y, p.z});
    const engine::Vector3 from = firePoint->position();
    // The angle is in degrees from the positive x axis: a marker 2 right of and 2 above the fire
    // point gives 45.
    const float angle = std::atan2(y - from.y, x - from.x) * engine::kRad2Deg;
    firePoint->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    SetAimVisible(true);

    using BrackwynGames::Bullet2D::Bullet2D;
    for (int i = 0; i < aim->childCount(); ++i) {
        engine::Transform* child = aim->GetChild(i);
        Bullet2D* bullet = BrackwynGames::Pooling::PoolFactory::Spawn<Bullet2D>(
            _bullet.Get(), firePoint->position(), engine::Quaternion::Identity());
        // A failed spawn costs only this child's bullet; the rest of the volley goes on.
        if (!bullet) continue;
        bullet->SetEnemyLayer(totem->EnemyLayerMask());
        bullet->SetOwner(totem);
        bullet->Target = child;
        bullet->TargetPosition = child->position();
        if (Damage::DamageDealer* mine = _damageDealer.Get())
            if (Damage::DamageDealer* theirs = bullet->DamageDealer()) theirs->CopyData(*mine);
        // Started last, once layer, owner, target and damage data are in place, since a pooled
        // bullet may still carry values from an earlier use.
        bullet->StartBullet();
    }

    // The callback runs a second later, so it holds a reference it can test instead of a raw
    // pointer to a marker that may be gone.
    engine::Ref<engine::Transform> marker = aim;
    engine::Tween hide = engine::Tweens::Current().After(1.0f, [marker] {
        if (engine::Transform* t = marker.Get()) t->gameObject()->SetActive(false);
    });
    // Ties the tween to this totem's object, as the callback is of use only while that exists.
    hide.Bind(gameObject());
    _tweenId = hide.id();
}

void PeachTotemAttackState::OnDisable() {
    State::OnDisable();
    // Stops the most recently stored hide tween from running on after the component is disabled.
    engine::Tweens::Current().Kill(_tweenId);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PeachTotemAttackState);
