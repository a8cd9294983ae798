#include "battle/tasks/MeleeTask.h"

#include <span>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/statemachine/MachineBehaviour.h"
#include "framework/util/Constants.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"

namespace Framework::Tasks {

using Character::Actor;
using Character::BattleEvents;

void MeleeTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_hitEffect", _hitEffect);
    f("_lastHitEffect", _lastHitEffect);
    f("_critHitEffect", _critHitEffect);
    f("_animations", _animations);
    f("_hitRange", _hitRange);
    f("_hitRadius", _hitRadius);
    f("_moveForwardDistance", _moveForwardDistance);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
    f("_targetNumber", _targetNumber);
    f("_syncTimeScale", _syncTimeScale);
    f("_knockDownStatus", _knockDownStatus);
    f("_onAttack", _onAttack);
    f("_onHit", _onHit);
}

int MeleeTask::HitSkillId() const { return Skill() ? Skill()->Id() : NO_SKILL; }

bool MeleeTask::AiOn() const {
    Actor* caster = Caster();
    return caster && caster->EnableAI();
}

void MeleeTask::EngineAwake() {
    SkillTask::EngineAwake();
    _hits.assign(static_cast<size_t>(std::max(0, _targetNumber)), engine::RaycastHit2D{});
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void MeleeTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (!_eventName.empty()) _attackEventData = anim->FindEvent(_eventName);
    _moveEventData = anim->FindEvent("move");
    _comboEventData = anim->FindEvent("chuyen");
    if (!_attackEventData && !_moveEventData && !_comboEventData) return;
    // One handler for the three events, kept for the node's life.
    anim->SubcribeEvent(this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); });
    _subscribedCaster = caster;
}

void MeleeTask::OnDestroy() {
    if (Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    SkillTask::OnDestroy();
}

void MeleeTask::Begin() {
    SkillTask::Begin();
    if (_animations.empty()) {
        _currentAnimationIndex = 0;
        Attack();
        SetIsCompleted(true);
        return;
    }
    _endCombo = _canCombo = _canCheckingCombo = false;
    _currentAnimationIndex = 0;
    _currentAnimation = _animations[0];
    Actor* caster = Caster();
    if (!caster) return;
    caster->MovementEngine()->SetIsMoving(false);
    if (AiOn())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void MeleeTask::End() {
    SkillTask::End();
    Actor* caster = Caster();
    if (!caster) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    anim->ChangeAnimation(caster->PlayerInput()->IsUsingJoystick() ? "run" : "idle", true);
    if (_syncTimeScale) anim->SetTimeScale(1);
}

void MeleeTask::Interrupt() {
    SkillTask::Interrupt();
    Actor* caster = Caster();
    if (caster && _syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
}

void MeleeTask::Run() {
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

void MeleeTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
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

void MeleeTask::MoveForward() {
    Actor* caster = Caster();
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 to = caster->CachedTransform()->position() + move->FacingDirection() * _moveForwardDistance;
    move->ForceMoveTweening(to, 0.1f, nullptr, true, false, 1);
}

void MeleeTask::ComboPoint() {
    if (!_canCombo) {
        SetIsCompleted(true);
        return;
    }
    bool ai = AiOn();
    bool hitNothing = std::none_of(_hits.begin(), _hits.end(), [](const engine::RaycastHit2D& h) { return bool(h); });
    if (ai && hitNothing) {
        _endCombo = true;
        return;
    }
    int count = static_cast<int>(_animations.size());
    if (ai && _currentAnimationIndex + 1 >= count) {
        _endCombo = true;
        return;
    }
    _canCheckingCombo = false;
    _canCombo = ai;
    _currentAnimationIndex = count > 0 ? (_currentAnimationIndex + 1) % count : 0;
    _currentAnimation = count > 0 ? _animations[static_cast<size_t>(_currentAnimationIndex)] : std::string();
    if (Skills::BaseSkill* skill = Skill()) skill->InvokeCastingSkill();
}

void MeleeTask::Attack() {
    _onAttack.Invoke();
    _canCheckingCombo = true;
    Character::BattleAudio::PlayEvent("HeroAttack" + std::to_string(_currentAnimationIndex), transform()->position());
    Actor* caster = Caster();
    if (!caster) return;
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 pos = caster->CachedTransform()->position();
    engine::Vector2 origin{pos.x + _hitRadius * move->DirectionSign(), pos.y + caster->Height() * 0.5f};
    engine::Vector3 facing = move->FacingDirection();
    for (auto& h : _hits) h = engine::RaycastHit2D{};
    if (_hits.empty()) return;
    int found = engine::Physics2D::CircleCastNonAlloc(origin, _hitRadius, engine::Vector2{facing.x, facing.y},
                                                      std::span<engine::RaycastHit2D>(_hits),
                                                      std::max(0.0f, _hitRange - _hitRadius), caster->EnemyLayerMask());
    int skillId = HitSkillId();
    for (int i = 0; i < found && i < static_cast<int>(_hits.size()); ++i) {
        const engine::RaycastHit2D hit = _hits[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        engine::GameObject* struck = hit.collider->gameObject();
        BattleEvents::TryHit(caster, struck, skillId);
        // A handler may have ended the caster or the struck object.
        if (!Caster() || !hit.collider) continue;
        Actor* target = struck->GetInterface<Actor>();
        Damage::DamageDealer* dealer = _damageDealer.Get();
        if (!target || !dealer) continue;
        bool lastHit = false, crit = false;
        if (!dealer->DealDamage(caster, target, skillId, lastHit, crit)) continue;
        _onHit.Invoke();
        BattleEvents::Hit(caster, target->gameObject()->GetInstanceID(), skillId);
        BattleEvents::HitTarget(caster, target, skillId);
        bool finishingSwing = _animations.size() >= 2 &&
                              _currentAnimationIndex == static_cast<int>(_animations.size()) - 1;
        if ((crit && !lastHit) || (!crit && !lastHit && finishingSwing))
            if (engine::GameObject* knockDown =
                    _knockDownStatus ? _knockDownStatus.Get() : Constants::PREFAB_STATUS_KNOCKDOWN())
                target->StatusEngine()->AddStatus(caster->gameObject(), caster->gameObject()->GetInstanceID(),
                                                  knockDown, false);
        engine::Vector3 at{hit.point.x, hit.point.y, 0};
        if (crit)
            SpawnEffect(_critHitEffect.Get(), at, false, origin.x);
        else if (lastHit)
            SpawnEffect(_lastHitEffect.Get(), at, true, origin.x);
        else
            SpawnEffect(_hitEffect.Get(), at, true, origin.x);
    }
}

void MeleeTask::SpawnEffect(engine::GameObject* effect, engine::Vector3 at, bool turn, float originX) {
    if (!effect) return;
    engine::GameObject* spawned = BrackwynGames::Pooling::PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    if (!spawned || !turn) return;
    // The effect's right axis points along +x or -x, away from the swing's origin.
    spawned->transform()->SetRotation(at.x >= originX ? engine::Quaternion::Identity()
                                                      : engine::Quaternion::Euler(0, 180, 0));
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::MeleeTask);
