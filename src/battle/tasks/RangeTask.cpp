#include "battle/tasks/RangeTask.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/statemachine/MachineBehaviour.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/projectiles/Bullet2DPooling.h"
#include "battle/skills/BaseSkill.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_firePoint", _firePoint);
    f("_eventName", _eventName);
    f("_bulletTemplate", _bulletTemplate);
    f("_damageDealer", _damageDealer);
    f("_aimTrans", _aimTrans);
    f("_syncTimeScale", _syncTimeScale);
    f("_poolingBullet", _poolingBullet);
    f("_preAllocation", _preAllocation);
    f("_soundKey", _soundKey);
    f("_onSpawnBullet", _onSpawnBullet);
}

void RangeTask::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    engine::GameObject* bullet = _bulletTemplate.Get();
    if (_poolingBullet && bullet) {
        if (!bullet->GetComponent<BrackwynGames::Bullet2D::Bullet2DPooling>())
            bullet->AddComponent<BrackwynGames::Bullet2D::Bullet2DPooling>();
        BrackwynGames::Pooling::PoolFactory::WarmPool(bullet, _preAllocation);
    }
}

void RangeTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    _eventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (!_eventData) return;
    caster->AnimationEngine()->SubcribeEvent(
        this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); });
    _subscribedCaster = caster;
}

void RangeTask::OnDestroy() {
    if (Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    SkillTask::OnDestroy();
}

void RangeTask::Begin() {
    SkillTask::Begin();
    if (_animation.empty() || _eventName.empty()) {
        Attack();
        SetIsCompleted(true);
    }
    Actor* caster = Caster();
    if (caster && caster->EnableAI())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void RangeTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    if (!IsRunning() || !_eventData || e.data != _eventData) return;
    Actor* caster = Caster();
    if (!caster || !caster->AnimationEngine()->IsPlaying(_animation)) return;
    _onSpawnBullet.Invoke();
    Attack();
}

void RangeTask::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (_syncTimeScale && caster->Attribute())
        anim->SetTimeScale(caster->Attribute()->GetAttributeValue(AttributeKey::TIMESCALE_ATTACK));
    if (SkillId() == Skills::BaseSkill::BASIC_ATTACK && !caster->EnableAI() &&
        caster->PlayerInput()->JoystickDirection().x * caster->MovementEngine()->CurrentDirection().x < 0) {
        SetIsCompleted(true);
        return;
    }
    if (!anim->EnsureSetAnimation(_animation, false)) return;
    if (anim->IsCurrentAnimationComplete()) SetIsCompleted(true);
}

void RangeTask::End() {
    SkillTask::End();
    Actor* caster = Caster();
    if (!caster) return;
    if (_syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
}

void RangeTask::Attack() {
    Actor* caster = Caster();
    engine::GameObject* aim = _aimTrans.Get();
    if (!aim) {
        engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
        Character::BattleAudio::PlayEvent(_soundKey, muzzle->position());
        Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
        if (target)
            Fire(target->transform(), true, target->CachedTransform()->position());
        else
            Fire(nullptr, false, {});
        return;
    }
    aim->SetActive(true);
    for (engine::Transform* marker : aim->transform()->children()) Fire(marker, true, marker->position());
}

void RangeTask::Fire(engine::Transform* target, bool setTargetPosition, engine::Vector3 targetPosition) {
    engine::GameObject* bulletTemplate = _bulletTemplate.Get();
    Actor* caster = Caster();
    if (!bulletTemplate || !caster) return;
    engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
    engine::GameObject* spawned =
        BrackwynGames::Pooling::PoolFactory::Spawn(bulletTemplate, muzzle->position(), muzzle->rotation());
    auto* bullet = spawned ? spawned->GetInterface<BrackwynGames::Bullet2D::Bullet2D>() : nullptr;
    if (!bullet) return;
    bullet->Target = target;
    if (setTargetPosition) bullet->TargetPosition = targetPosition;
    bullet->SetEnemyLayer(caster->EnemyLayerMask());
    bullet->SetOwner(caster);
    bullet->SetSourceSkillId(SkillId());
    if (Damage::DamageDealer* own = _damageDealer.Get())
        if (Damage::DamageDealer* theirs = bullet->DamageDealer()) theirs->CopyData(*own);
    bullet->StartBullet();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeTask);
