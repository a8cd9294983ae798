/*
 * Summons minions around the caster and moves them between a living and a fallen list. A cast
 * summons either at once or when the named animation event arrives. OnHealthZero shifts a reported
 * minion to the fallen list and starts the timer, Update runs the timer, and RiseAll puts the
 * fallen back among the living. The living list and the id set must change together, since
 * OnHealthZero checks the id before it searches the list.
 */
#include "battle/skills/field/KillAllMaster.h"
#include "battle/skills/field/FieldStates.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorPooling.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/CasterEvents.h"
#include "battle/skills/MinionSpawning.h"
#include "battle/skills/field/EnemyListing.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::BattleEvents;

void KillAllMaster::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_monsterTemplates", _monsterTemplates);
    f("_duration", _duration);
    engine::Bounded(f, "_limitMinionNumber", _limitMinionNumber, 0, 1000);
    f("_killExistingMinions", _killExistingMinions);
    f("_summonEffect", _summonEffect);
    f("_localBound", _localBound);
    f("_eventName", _eventName);
    f("_pooling", _pooling);
}

void KillAllMaster::EngineAwake() {
    BaseSkill::EngineAwake();
    // A limit of 0 still reserves one slot; the lists can grow past this reservation.
    const size_t capacity = static_cast<size_t>(std::max(1, _limitMinionNumber));
    _minions.clear();
    _minions.reserve(capacity);
    _deadMinions.clear();
    _deadMinions.reserve(capacity);
    _minionIds.clear();
    if (_pooling)
        for (const auto& entry : _monsterTemplates)
            if (engine::GameObject* t = entry.Template.Get()) PoolFactory::WarmPool(t, 1);
}

void KillAllMaster::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &KillAllMaster::OnHealthZero));
}

void KillAllMaster::EngineDisable() {
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &KillAllMaster::OnHealthZero));
}

void KillAllMaster::EngineStart() {
    BaseSkill::EngineStart();
    _summonEventData =
        _eventLink.Link(this, Caster(), _eventName,
                        [this](engine::TrackEntry& entry, const engine::Event& e) { OnSummon(entry, e); });
}

void KillAllMaster::EngineDestroy() {
    // The handler captures this skill, so it is unsubscribed before the base class tears the skill
    // down.
    _eventLink.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void KillAllMaster::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsExecuting(false);
        return;
    }
    if (_killExistingMinions) {
        // The killed minions count as falls and wait to rise; the last of them must not end the window.
        _killingExisting = true;
        // Walks a copy, because OnHealthZero erases from _minions as the kills are reported.
        const Character::ActorList listed = _minions;
        for (size_t i = listed.size(); i-- > 0;)
            if (Character::Actor* minion = listed[i].Get(); minion && minion->Health())
                minion->Health()->SetCurrentHealth(0);
        _killingExisting = false;
        _minions.clear();
        _minionIds.clear();
    }
    _dieCount = 0;
    caster->MovementEngine()->SetBlockMovement(true);
    // With both an animation and an event name, OnSummon does the summoning and OnExecuting ends
    // the cast. If either is empty, both happen right here.
    if (!CastingAnimation().empty() && !_eventName.empty()) return;
    Summoning();
    SetIsExecuting(false);
}

void KillAllMaster::OnSummon(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // Events are matched by data pointer; while no event was found at start, the null pointer
    // turns every event away.
    if (!caster || !_summonEventData || e.data != _summonEventData) return;
    // The same event fired by another animation of the caster must not summon.
    if (caster->AnimationEngine()->IsPlaying(CastingAnimation())) Summoning();
}

void KillAllMaster::Summoning() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    for (const MinionTemplate& entry : _monsterTemplates) {
        for (int n = 0; n < entry.Amount; ++n) {
            engine::Vector3 spot =
                MinionSpawning::Spot(_localBound, caster->CachedTransform()->position(), caster);
            engine::GameObject* go = MinionSpawning::SpawnAt(entry, _summonEffect.Get(), spot);
            auto* minion = go ? go->GetInterface<Character::Actor>() : nullptr;
            if (!minion) continue;
            MinionSpawning::Bind(minion, entry, caster);
            // The body has to stay on the field after death, or RiseAll would have nothing to
            // raise.
            if (auto* death = FindState<Character::ActorDeathState>(minion)) death->SetDespawnOnDeath(false);
            if (minion->TeamId() == 1) EnemyListing::ListOnce(go);
            _minions.push_back(minion);
            _minionIds.insert(go->GetInstanceID());
            MinionSpawning::Link(minion, caster, Id());
        }
    }
}

// Ids that are not living minions of this skill are ignored. With three minions, the first fall
// gives a count of 1 and starts the timer, the second gives 2, and the third empties the living
// list, so the fallen list is dropped and nobody rises.
void KillAllMaster::OnHealthZero(int objectId) {
    if (!_minionIds.count(objectId)) return;
    for (size_t i = _minions.size(); i-- > 0;) {
        Character::Actor* minion = _minions[i].Get();
        if (!minion || minion->gameObject()->GetInstanceID() != objectId) continue;
        ++_dieCount;
        // With the id gone, a second report for the same fall stops at the first test and is not
        // counted twice.
        _minionIds.erase(objectId);
        _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
        _deadMinions.push_back(minion);
        break;
    }
    // Later falls do not restart the window: it runs from the first one. RiseAll sets the count
    // back to 0, so the next fall opens a new window.
    if (_dieCount == 1) _startTimer = true;
    // Minions that were destroyed or switched off without a reported fall are dropped too; left
    // in, they would keep the list from ever becoming empty.
    for (size_t i = _minions.size(); i-- > 0;) {
        Character::Actor* minion = _minions[i].Get();
        if (minion && minion->gameObject()->activeInHierarchy()) continue;
        if (minion) _minionIds.erase(minion->gameObject()->GetInstanceID());
        _minions.erase(_minions.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_minions.empty() && !_killingExisting) {
        // Every minion fell inside the window: none will rise.
        _minions.clear();
        _minionIds.clear();
        _deadMinions.clear();
    }
}

void KillAllMaster::Update() {
    if (!_startTimer) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= _duration) RiseAll();
}

// The count, flag and timer are cleared and the fallen list is moved to a local before any minion
// is reset, so a fall reported during the loop enters a fresh list and window instead of the list
// being walked.
void KillAllMaster::RiseAll() {
    _dieCount = 0;
    _startTimer = false;
    _timer = 0;
    const Character::ActorList fallen = std::move(_deadMinions);
    _deadMinions.clear();
    for (const auto& ref : fallen) {
        Character::Actor* minion = ref.Get();
        if (!minion) continue;
        // Listed as living before its reset, so OnHealthZero already knows it if it falls again.
        _minions.push_back(minion);
        _minionIds.insert(minion->gameObject()->GetInstanceID());
        if (auto* pooling = minion->gameObject()->GetComponent<Character::ActorPooling>()) pooling->Reset();
    }
}

void KillAllMaster::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    // Without a casting animation, OnCasting has already ended the cast and there is nothing to
    // wait for.
    if (!caster || CastingAnimation().empty()) return;
    if (CasterEvents::Finished(caster, CastingAnimation(), false)) SetIsExecuting(false);
}

void KillAllMaster::OnExit() {
    BaseSkill::OnExit();
    MinionSpawning::ReleaseCaster(Caster());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::KillAllMaster);
