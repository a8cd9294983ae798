/*
 * Chooses enemies when the cast begins and marks them later, when the animation event arrives.
 * OnCasting locks the caster's movement and fills _selectedList; OnMark, subscribed in
 * EngineStart, spawns the effect and adds the status to the chosen enemies. OnExecuting ends the
 * skill with the animation, and OnExit unlocks movement.
 */
#include "battle/skills/strikes/MarkingTarget.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::Actor;

void MarkingTarget::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_markStatus", _markStatus);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
    f("_effect", _effect);
    f("_effectPivot", _effectPivot);
}

void MarkingTarget::EngineAwake() {
    BaseSkill::EngineAwake();
    _domainList.reserve(20);
    // A negative count cast to size_t would become a huge reservation, hence the lower limit of 0.
    _selectedList.reserve(static_cast<size_t>(std::max(0, _targetNumber)));
}

void MarkingTarget::EngineStart() {
    BaseSkill::EngineStart();
    _eventData = CasterEvents::Find(Caster(), _eventName);
    if (_eventData)
        _events.Subscribe(this, Caster(),
                          [this](engine::TrackEntry& entry, const engine::Event& e) { OnMark(entry, e); });
}

void MarkingTarget::EngineDestroy() {
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void MarkingTarget::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
    _domainList.clear();
    _selectedList.clear();
    for (const auto& ref : caster->TargetFinder()->InSightEnemy()) _domainList.push_back(ref.Get());
    // Dead references are dropped before counting, so each index drawn below yields an actor.
    std::erase(_domainList, nullptr);
    int candidates = static_cast<int>(_domainList.size());
    // The number of draws is the smaller of _targetNumber and the candidates. With 3 wanted and 2
    // in sight there are two draws, which may pick the same enemy twice. With nobody in sight the
    // loop does not run, so no index is drawn from an empty range.
    for (int i = 0; i < _targetNumber && i < candidates; ++i)
        _selectedList.emplace_back(_domainList[static_cast<size_t>(engine::Random::Range(0, candidates))]);
}

void MarkingTarget::OnExecuting() {
    BaseSkill::OnExecuting();
    if (CasterEvents::Finished(Caster(), CastingAnimation(), false)) SetIsExecuting(false);
}

void MarkingTarget::OnMark(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    // Only the configured event counts, and only while this skill's casting animation plays.
    if (!_eventData || e.data != _eventData || !caster ||
        !caster->AnimationEngine()->IsPlaying(CastingAnimation()))
        return;
    if (engine::GameObject* effect = _effect.Get()) {
        // Without a pivot object the effect appears at the skill's own position.
        engine::Transform* pivot = _effectPivot ? _effectPivot->transform() : transform();
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, pivot->position(), engine::Quaternion::Identity());
    }
    engine::GameObject* mark = _markStatus.Get();
    if (!mark) return;
    // Time passes between choice and event, so the list holds references that are resolved again
    // here. An enemy drawn twice gets two AddStatus calls.
    for (const auto& ref : _selectedList) {
        // A chosen enemy that fell before the event is not marked.
        Actor* enemy = ref.Get();
        if (!enemy || enemy->Die()) continue;
        Status::BaseStatus* status = enemy->StatusEngine()->AddStatus(
            caster->gameObject(), caster->gameObject()->GetInstanceID(), mark, false);
        if (!status || !_damageDealer) continue;
        // The mark's own dealer takes over the data of the skill's dealer. If either is absent,
        // the status stays as it was added.
        if (auto* theirs = status->gameObject()->GetComponent<Damage::DamageDealer>())
            theirs->CopyData(*_damageDealer);
    }
}

void MarkingTarget::OnExit() {
    BaseSkill::OnExit();
    // Undoes the block set in OnCasting; without this the caster would stay locked after the
    // skill.
    if (Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::MarkingTarget);
