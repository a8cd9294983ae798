#include "battle/tasks/RangeComboTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeComboTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animations", _animations);
    f("_moveForwardDistance", _moveForwardDistance);
    f("_firePoint", _firePoint);
    f("_bulletTemplate", _bulletTemplate);
    f("_bulletNumber", _bulletNumber);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
    f("_syncTimeScale", _syncTimeScale);
    f("_soundKey", _soundKey);
    f("_endPerComboHit", _endPerComboHit);
}

bool RangeComboTask::AiOn() const {
    Actor* caster = Caster();
    return caster && caster->EnableAI();
}

void RangeComboTask::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void RangeComboTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (!_eventName.empty()) _attackEventData = anim->FindEvent(_eventName);
    _moveEventData = anim->FindEvent("move");
    _comboEventData = anim->FindEvent("chuyen");
    if (!_attackEventData && !_moveEventData && !_comboEventData) return;
    anim->SubcribeEvent(
        this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); });
    _subscribedCaster = caster;
}

void RangeComboTask::OnDestroy() {
    if (Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    SkillTask::OnDestroy();
}

void RangeComboTask::Begin() {
    SkillTask::Begin();
    Actor* caster = Caster();
    if (caster && AiOn())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            caster->MovementEngine()->LookAt(target->CachedTransform()->position());
    _currentAnimationIndex = 0;
    if (_animations.empty()) {
        _currentAnimation.clear();
        Attack();
        SetIsCompleted(true);
        return;
    }
    _endCombo = _canCombo = _canCheckingCombo = false;
    _currentAnimation = _animations[0];
    if (caster) caster->MovementEngine()->SetIsMoving(false);
}

void RangeComboTask::End() {
    SkillTask::End();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    anim->ChangeAnimation(caster->PlayerInput()->IsUsingJoystick() ? "run" : "idle", true);
    if (_syncTimeScale) anim->SetTimeScale(1);
}

void RangeComboTask::Interrupt() {
    SkillTask::Interrupt();
    Actor* caster = Caster();
    if (caster && _syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
}

void RangeComboTask::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (_syncTimeScale && caster->Attribute())
        anim->SetTimeScale(caster->Attribute()->GetAttributeValue(AttributeKey::TIMESCALE_ATTACK));
    bool ai = AiOn();
    bool manualBasic = SkillId() == Skills::BaseSkill::BASIC_ATTACK && !ai;
    if (manualBasic &&
        caster->PlayerInput()->JoystickDirection().x * caster->MovementEngine()->CurrentDirection().x < 0) {
        SetIsCompleted(true);  // the player steers away
        return;
    }
    if (_canCheckingCombo && (ai || caster->PlayerInput()->IsHoldingAttackButton())) _canCombo = true;
    if (_currentAnimation.empty()) return;
    if (!anim->EnsureSetAnimation(_currentAnimation, false)) return;
    if (!anim->IsCurrentAnimationComplete()) return;
    bool last = _currentAnimationIndex + 1 >= static_cast<int>(_animations.size());
    if (manualBasic ? _endCombo : (_endCombo || last)) SetIsCompleted(true);
}

void RangeComboTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    if (!IsRunning() || !e.data) return;
    Actor* caster = Caster();
    if (!caster || !caster->AnimationEngine()->IsPlaying(_currentAnimation)) return;
    if (e.data == _attackEventData)
        Attack();
    else if (e.data == _moveEventData)
        MoveForward();
    else if (e.data == _comboEventData)
        ComboPoint();
}

void RangeComboTask::MoveForward() {
    Actor* caster = Caster();
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 to =
        caster->CachedTransform()->position() + move->FacingDirection() * _moveForwardDistance;
    move->ForceMoveTweening(to, 0.1f, nullptr, true, false, 1);
}

void RangeComboTask::ComboPoint() {
    if (!_canCombo) {
        SetIsCompleted(true);
        return;
    }
    int count = static_cast<int>(_animations.size());
    if (AiOn() && _currentAnimationIndex + 1 >= count) {
        _endCombo = true;
        return;
    }
    _canCheckingCombo = false;
    _canCombo = false;  // the AI arms it again after the next firing
    _currentAnimationIndex = count > 0 ? (_currentAnimationIndex + 1) % count : 0;
    _currentAnimation = count > 0 ? _animations[static_cast<size_t>(_currentAnimationIndex)] : std::string();
    if (Skills::BaseSkill* skill = Skill()) skill->InvokeCastingSkill();
}

void RangeComboTask::Attack() {
    _canCheckingCombo = true;
    Character::BattleAudio::PlayEvent(_soundKey, transform()->position());
    Actor* caster = Caster();
    if (caster) {
        engine::Transform* muzzle = _firePoint ? _firePoint->transform() : transform();
        Actor* target = caster->TargetFinder()->CurrentTargetEnemy();
        for (int i = 0; i < _bulletNumber; ++i) {
            engine::Vector3 at = muzzle->position();
            at.y -= VOLLEY_SPACING * static_cast<float>(i);
            auto* bullet = BulletLauncher::Spawn(_bulletTemplate.Get(), at, muzzle->rotation());
            if (!bullet) continue;
            if (target) {
                bullet->Target = target->transform();
                bullet->TargetPosition = target->CachedTransform()->position();
            } else {
                bullet->Target = nullptr;
            }
            BulletLauncher::Arm(bullet, caster, SkillId(), _damageDealer.Get());
        }
    }
    _endPerComboHit.Invoke();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RangeComboTask);
