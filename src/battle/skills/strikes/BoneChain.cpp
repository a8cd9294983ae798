/*
 * Runs a two-stage area strike driven by animation events. EngineStart looks up both event markers
 * and subscribes one callback that offers each event to both handlers, and Accepts lets a handler
 * act only on its own marker. The first stage deals damage and records survivors and chains, the
 * second drags the recorded survivors, and OnExit empties both lists. Movement is blocked at
 * casting and released at exit.
 */
#include "battle/skills/strikes/BoneChain.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/Chains.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;

void BoneChain::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_buff", _buff);
    // The range goes with the field because this number sizes two reservations in EngineAwake.
    engine::Bounded(f, "_maxTargetNumber", _maxTargetNumber, 0, 1000);
    f("_distance", _distance);
    f("_pullPoint", _pullPoint);
    f("_effectPoint", _effectPoint);
    f("_damageDealer", _damageDealer);
    f("_startEffect", _startEffect);
    f("_chainEffect", _chainEffect);
    f("_impactEffect", _impactEffect);
}

void BoneChain::EngineAwake() {
    BaseSkill::EngineAwake();
    size_t capacity = _maxTargetNumber > 0 ? static_cast<size_t>(_maxTargetNumber) : 0;
    _targets.reserve(capacity);
    _chains.reserve(capacity);
}

void BoneChain::EngineStart() {
    BaseSkill::EngineStart();
    Actor* caster = Caster();
    _attackEventData = CasterEvents::Find(caster, "attack");
    _endEventData = CasterEvents::Find(caster, "attack2");
    // One marker is enough to subscribe; the one that was not found stays null, and Accepts then
    // refuses its stage.
    if (_attackEventData || _endEventData)
        _events.Subscribe(this, caster, [this](engine::TrackEntry& entry, const engine::Event& e) {
            OnStartAttack(entry, e);
            OnEndAttack(entry, e);
        });
}

void BoneChain::EngineDestroy() {
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

bool BoneChain::Accepts(const engine::Event& e, const engine::EventData* data) const {
    Actor* caster = Caster();
    // The marker is compared by address with the one found in EngineStart. The other tests drop an
    // event that arrives once the skill has stopped executing or while a different animation is
    // playing.
    return IsExecuting() && data && e.data == data && caster &&
           caster->AnimationEngine()->IsPlaying(CastingAnimation());
}

void BoneChain::OnCasting() {
    BaseSkill::OnCasting();
    if (Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(true);
}

void BoneChain::OnExecuting() {
    BaseSkill::OnExecuting();
    if (CasterEvents::Finished(Caster(), CastingAnimation(), false)) SetIsExecuting(false);
}

void BoneChain::OnStartAttack(engine::TrackEntry&, const engine::Event& e) {
    if (!Accepts(e, _attackEventData)) return;
    Actor* caster = Caster();
    if (engine::GameObject* buff = _buff.Get())
        caster->StatusEngine()->AddStatus(caster->gameObject(), gameObject()->GetInstanceID(), buff, true);
    if (engine::GameObject* start = _startEffect.Get()) start->SetActive(true);

    // Without a pull point the caster's position is the centre of the reach; OnEndAttack falls
    // back in the same way, so both stages use the same kind of centre.
    engine::Vector3 pull =
        _pullPoint ? _pullPoint->transform()->position() : caster->CachedTransform()->position();
    engine::Transform* chainStart = _effectPoint ? _effectPoint->transform() : caster->CachedTransform();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    int struck = 0;
    // A copy: a kill in the strike takes the victim off the registry's live list.
    for (Actor* enemy : Snapshot(caster->TargetFinder()->InSightEnemy())) {
        // Enemies outside the angle or the reach use up no place, since only struck ones are
        // counted. With a maximum of 2 and four enemies of which the first is too far, the second
        // and third are struck and the loop stops at the fourth. A maximum of 0 strikes nobody.
        if (struck >= _maxTargetNumber) break;
        if (!enemy || !caster->IsInAngle(enemy, -90, 90)) continue;
        if ((enemy->CachedTransform()->position() - pull).SqrMagnitude() > _distance * _distance) continue;
        bool lastHit = false;
        if (dealer) dealer->DealDamage(caster, enemy, Id(), lastHit);
        if (engine::GameObject* impact = _impactEffect.Get())
            PoolFactory::Spawn(impact, enemy->CenterPosition(), engine::Quaternion::Identity());
        _onHitTarget.Invoke(enemy);
        ++struck;
        // An enemy felled by this hit has been counted and announced, but it gets no chain and is
        // not pulled later.
        if (lastHit) continue;
        // Recorded before the chain is made, so a survivor is still pulled when there is no chain
        // template or no chain could be had.
        _targets.emplace_back(enemy);
        if (engine::GameObject* chainTemplate = _chainEffect.Get()) {
            engine::GameObject* spawned =
                PoolFactory::Spawn(chainTemplate, engine::Vector3{}, engine::Quaternion::Identity());
            if (Chains* chain = spawned ? spawned->GetComponent<Chains>() : nullptr) {
                engine::Transform* centre =
                    enemy->CenterTransform() ? enemy->CenterTransform() : enemy->CachedTransform();
                chain->Connect(chainStart, centre);
                _chains.emplace_back(chain);
            }
        }
    }
}

void BoneChain::OnEndAttack(engine::TrackEntry&, const engine::Event& e) {
    if (!Accepts(e, _endEventData)) return;
    engine::Vector3 pull =
        _pullPoint ? _pullPoint->transform()->position() : Caster()->CachedTransform()->position();
    // An enemy may be gone by the time of the second event; its reference then yields null and it
    // is skipped.
    for (const auto& ref : _targets)
        if (Actor* enemy = ref.Get())
            enemy->MovementEngine()->ForceMoveTweening(pull, 0.1f, nullptr, true, true, 1);
}

void BoneChain::OnExit() {
    BaseSkill::OnExit();
    if (Actor* caster = Caster()) {
        caster->MovementEngine()->SetBlockMovement(false);
        caster->AnimationEngine()->ChangeAnimation("idle", true);
    }
    if (engine::GameObject* start = _startEffect.Get()) start->SetActive(false);
    _targets.clear();
    // Each chain is disconnected before the list is cleared, because the list is this skill's only
    // record of them.
    for (const auto& chain : _chains)
        if (Chains* c = chain.Get()) c->Disconnect();
    _chains.clear();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BoneChain);
