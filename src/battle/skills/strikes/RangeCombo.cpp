/*
 * A cast stores the current enemy in _target, and shots then come by one of two routes: straight
 * from OnCasting, or from the caster's animation events, which reach OnAttack through a
 * subscription made once at start. Both routes end in Attack, which reads the stored target, so a
 * caster that changes its target mid-cast does not redirect the remaining shots. OnExecuting
 * decides when the animated route is over, and OnExit puts the caster's animation state back.
 */
#include "battle/skills/strikes/RangeCombo.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Skills {

using Character::Actor;

void RangeCombo::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_animation", _animation);
    f("_firePoint", _firePoint);
    f("_eventName", _eventName);
    f("_bulletTemplate", _bulletTemplate);
    f("_damageDealer", _damageDealer);
    f("_waitRespondingDuration", _waitRespondingDuration);
    f("_syncTimeScale", _syncTimeScale);
    f("_poolingBullet", _poolingBullet);
    f("_preAllocation", _preAllocation);
    f("_soundKey", _soundKey);
    f("_onSpawnBullet", _onSpawnBullet);
}

void RangeCombo::EngineAwake() {
    BaseSkill::EngineAwake();
    // A dealer set in the configuration wins; the one on the same object is only a fallback.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    if (_poolingBullet) Tasks::BulletLauncher::WarmPool(_bulletTemplate.Get(), _preAllocation);
}

void RangeCombo::EngineStart() {
    BaseSkill::EngineStart();
    // The name is resolved once, so OnAttack can compare event data by pointer. If nothing is
    // found there is no subscription, and the animated route plays without firing.
    _eventData = CasterEvents::Find(Caster(), _eventName);
    if (_eventData)
        _events.Subscribe(this, Caster(),
                          [this](engine::TrackEntry& entry, const engine::Event& e) { OnAttack(entry, e); });
}

void RangeCombo::EngineDestroy() {
    // The subscribed lambda holds this object's raw pointer, so it has to be gone before the
    // object is.
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void RangeCombo::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    if (_animation.empty() || _eventName.empty()) {
        _target = caster->TargetFinder()->CurrentTargetEnemy();
        Attack();
        SetIsExecuting(false);
        return;
    }
    _target = caster->TargetFinder()->CurrentTargetEnemy();
    // Only an AI caster is turned to its target here; any other keeps the facing it had.
    if (caster->EnableAI() && _target)
        caster->MovementEngine()->LookAt(_target->CachedTransform()->position());
}

void RangeCombo::OnExecuting() {
    BaseSkill::OnExecuting();
    Actor* caster = Caster();
    if (!caster) {
        SetIsExecuting(false);
        return;
    }
    // Written on each executing step, so a change of the attribute during the cast shows at once.
    // OnExit sets the scale back to 1 under the same flag.
    if (_syncTimeScale)
        if (auto* attributes = caster->Attribute())
            caster->AnimationEngine()->SetTimeScale(
                attributes->GetAttributeValue(AttributeKey::TIMESCALE_ATTACK));
    if (!_animation.empty() && CasterEvents::Finished(caster, _animation, false)) {
        SetIsExecuting(false);
        return;
    }
    // An AI caster breaks off once no enemy is in sight, even halfway through the animation; other
    // casters play it to the end.
    if (caster->EnableAI() && !caster->TargetFinder()->HasEnemyInSight()) SetIsExecuting(false);
}

void RangeCombo::OnAttack(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    // The subscription lasts as long as the component, so events from the caster's other
    // animations arrive here too and are dropped.
    if (!_eventData || e.data != _eventData || !caster || !caster->AnimationEngine()->IsPlaying(_animation))
        return;
    _onSpawnBullet.Invoke();
    Attack();
}

void RangeCombo::Attack() {
    Actor* caster = Caster();
    if (!caster) return;
    Character::BattleAudio::PlayEvent(_soundKey, transform()->position());
    engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
    auto* bullet =
        Tasks::BulletLauncher::Spawn(_bulletTemplate.Get(), muzzle->position(), muzzle->rotation());
    // The sound has already played by now, so a failed spawn is still heard.
    if (!bullet) return;
    Actor* target = _target.Get();
    // A target that has gone since the cast gives a null here, and the bullet is still armed and
    // launched without one.
    bullet->Target = target ? target->CachedTransform() : nullptr;
    Tasks::BulletLauncher::Arm(bullet, caster, Id(), _damageDealer.Get());
}

void RangeCombo::OnExit() {
    BaseSkill::OnExit();
    Actor* caster = Caster();
    if (!caster) return;
    if (_syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::RangeCombo);
