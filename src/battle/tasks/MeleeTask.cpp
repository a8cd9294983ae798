/*
 * Supplies the strike for the combo rules of ComboSkillTask. Attack sweeps a circle into a fixed
 * buffer, then takes each hit through the attempt event, the damage, the hit events, the
 * knock-down and the effect, in that order. The buffer outlives the strike because EndsComboEarly
 * reads it at the next combo point.
 */
#include "battle/tasks/MeleeTask.h"

#include <algorithm>
#include <span>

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
#include "engine/FieldBounds.h"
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

namespace Framework::Tasks {

using Character::Actor;
using Character::BattleEvents;

void MeleeTask::Fields(engine::FieldVisitor& f) {
    ComboSkillTask::Fields(f);
    f("_hitEffect", _hitEffect);
    f("_lastHitEffect", _lastHitEffect);
    f("_critHitEffect", _critHitEffect);
    f("_hitRange", _hitRange);
    f("_hitRadius", _hitRadius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_knockDownStatus", _knockDownStatus);
    f("_onAttack", _onAttack);
    f("_onHit", _onHit);
}

int MeleeTask::HitSkillId() const {
    return Skill() ? Skill()->Id() : NO_SKILL;
}

void MeleeTask::EngineAwake() {
    ComboSkillTask::EngineAwake();
    // The buffer's size caps how many colliders one strike can reach. A negative number is raised
    // to 0 first, since the cast to size_t would turn it into a huge size.
    _hits.assign(static_cast<size_t>(std::max(0, _targetNumber)), engine::RaycastHit2D{});
}

bool MeleeTask::EndsComboEarly() const {
    // Looks at what the sweep found, not at damage dealt: an enemy that took no damage still keeps
    // the AI's combo going.
    return std::none_of(_hits.begin(), _hits.end(), [](const engine::RaycastHit2D& h) { return bool(h); });
}

void MeleeTask::Attack() {
    _onAttack.Invoke();
    ArmComboCheck();
    // The sound follows the swing: the first one plays "HeroAttack0", the second "HeroAttack1".
    Character::BattleAudio::PlayEvent("HeroAttack" + std::to_string(CurrentAnimationIndex()),
                                      transform()->position());
    Actor* caster = Caster();
    if (!caster) return;
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 pos = caster->CachedTransform()->position();
    // The centre starts one radius ahead of the caster, and the sweep below is shortened by the
    // same radius, so it ends at the hit range. With x = 2, sign 1, radius 0.3 and range 1.5 it
    // goes from 2.3 over 1.2 to 3.5, and the circle's edge reaches 3.8. A range below the radius
    // gives a sweep of length 0.
    engine::Vector2 origin{pos.x + _hitRadius * move->DirectionSign(), pos.y + caster->Height() * 0.5f};
    engine::Vector3 facing = move->FacingDirection();
    // Cleared before every sweep, or hits of an earlier strike would remain behind the new ones
    // and mislead EndsComboEarly.
    for (auto& h : _hits) h = engine::RaycastHit2D{};
    if (_hits.empty()) return;
    int found = engine::Physics2D::CircleCastNonAlloc(
        origin, _hitRadius, engine::Vector2{facing.x, facing.y}, std::span<engine::RaycastHit2D>(_hits),
        std::max(0.0f, _hitRange - _hitRadius), caster->EnemyLayerMask());
    int skillId = HitSkillId();
    for (int i = 0; i < found && i < static_cast<int>(_hits.size()); ++i) {
        // Taken by value, so a handler that leads to another strike, which clears the buffer, does
        // not change the hit in hand.
        const engine::RaycastHit2D hit = _hits[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        engine::GameObject* struck = hit.collider->gameObject();
        // Announced before the damage, and also for objects that turn out to have no actor or take
        // no damage.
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
        // A single animation never counts as a finishing swing; in a combo of 3 it is index 2.
        bool finishingSwing =
            Animations().size() >= 2 && CurrentAnimationIndex() == static_cast<int>(Animations().size()) - 1;
        // A last hit never knocks down. Otherwise a critical hit does so on any swing, and a
        // normal hit only on the finishing one.
        if ((crit && !lastHit) || (!crit && !lastHit && finishingSwing))
            if (engine::GameObject* knockDown =
                    _knockDownStatus ? _knockDownStatus.Get() : Constants::PREFAB_STATUS_KNOCKDOWN())
                target->StatusEngine()->AddStatus(caster->gameObject(), caster->gameObject()->GetInstanceID(),
                                                  knockDown, false);
        engine::Vector3 at{hit.point.x, hit.point.y, 0};
        // Critical is tested first, so a hit that is both critical and last shows the critical
        // effect, which is not turned.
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
    engine::GameObject* spawned =
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    if (!spawned || !turn) return;
    // The effect's right axis points along +x or -x, away from the swing's origin.
    spawned->transform()->SetRotation(at.x >= originX ? engine::Quaternion::Identity()
                                                      : engine::Quaternion::Euler(0, 180, 0));
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::MeleeTask);
