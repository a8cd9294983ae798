/*
 * Casting adds totems to _totems and their instance ids to _totemIds; battle events take them off
 * again. A kill and an expired lifetime both go through Lost, which keeps the leader in step with
 * the list, while the caster's own death clears everything through DestroyAllTotems. The mark is
 * one effect object, spawned at start and then shown, moved or hidden as leaders change.
 */
#include "battle/skills/field/SummonTotem.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "battle/skills/CasterEvents.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;
using Character::BattleEvents;

void SummonTotem::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_totemTemplate", _totemTemplate);
    f("_totemLeaderEffect", _totemLeaderEffect);
    f("_spawnNumberPerCasting", _spawnNumberPerCasting);
}

void SummonTotem::EngineAwake() {
    BaseSkill::EngineAwake();
    _totems.clear();
    // Room for five casts of the default three totems; a head start for the list, not a limit.
    _totems.reserve(15);
    _totemIds.clear();
}

void SummonTotem::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &SummonTotem::OnHealthZero));
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &SummonTotem::OnKilledBy));
    BattleEvents::Listen(BattleEvents::Key::END_LIFE_TIME,
                         BattleEvents::EndLifeTimeHandler(this, &SummonTotem::OnEndLifeTime));
}

void SummonTotem::EngineDisable() {
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &SummonTotem::OnHealthZero));
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &SummonTotem::OnKilledBy));
    BattleEvents::Unlisten(BattleEvents::Key::END_LIFE_TIME,
                           BattleEvents::EndLifeTimeHandler(this, &SummonTotem::OnEndLifeTime));
}

void SummonTotem::EngineStart() {
    BaseSkill::EngineStart();
    // Spawned at most once while the reference holds, and hidden until there is a leader to mark.
    if (_leaderEffect || !_totemLeaderEffect) return;
    _leaderEffect =
        PoolFactory::Spawn(_totemLeaderEffect.Get(), engine::Vector3{}, engine::Quaternion::Identity());
    HideMark();
}

void SummonTotem::HideMark() {
    if (engine::GameObject* mark = _leaderEffect.Get()) mark->SetActive(false);
}

void SummonTotem::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster || !_totemTemplate) return;
    for (int i = 0; i < _spawnNumberPerCasting; ++i) {
        const engine::Vector3 point =
            MathUtils::RandomPointInBound2D(caster->MovementEngine()->MovementBound());
        engine::GameObject* go =
            PoolFactory::Spawn(_totemTemplate.Get(), point, engine::Quaternion::Identity());
        if (!go) continue;
        // Only an object with an Actor is listed and can become leader; the master link below is
        // set either way.
        if (auto* totem = go->GetInterface<Character::Actor>()) {
            _totems.push_back(totem);
            _totemIds.insert(go->GetInstanceID());
        }
        if (auto* link = go->GetComponent<Character::Minion>()) link->SetMaster(caster);
    }
    // A cast made while a leader stands adds totems but leaves the leader and the mark alone.
    if (!_chosenTotem) ChooseLeader();
}

// Draws one of the listed totems at random and puts the mark above it; with none left it changes
// neither the leader nor the mark.
void SummonTotem::ChooseLeader() {
    if (_totems.empty()) return;
    // References whose actor is gone are dropped before the draw, because the drawn leader is used
    // without a null check. That can empty the list, hence the second test.
    std::erase_if(_totems, [](const auto& ref) { return !ref.Get(); });
    if (_totems.empty()) return;
    Character::Actor* leader =
        _totems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_totems.size())))].Get();
    _chosenTotem = leader;
    if (engine::GameObject* mark = _leaderEffect.Get()) {
        mark->SetActive(true);
        engine::Vector3 at = leader->CachedTransform()->position();
        // A totem at height 1 that is 1.5 tall gets its mark at 2.7. The position is taken once,
        // when the leader is chosen.
        at.y += leader->Height() + 0.2f;
        mark->transform()->SetPosition(at);
    }
}

void SummonTotem::OnExecuting() {
    BaseSkill::OnExecuting();
    // Only the cast ends with the animation; the totems and their leader stay.
    if (CasterEvents::Finished(Caster(), CastingAnimation(), false)) SetIsExecuting(false);
}

void SummonTotem::OnExit() {
    BaseSkill::OnExit();
    if (Character::Actor* caster = Caster()) caster->AnimationEngine()->ChangeAnimation("idle", true);
}

bool SummonTotem::Forget(Character::Actor* totem, int objectId) {
    // The id set decides whether this totem still counts, so one reported both as killed and as
    // expired is handled once.
    if (!_totemIds.erase(objectId)) return false;
    std::erase_if(_totems, [totem](const auto& ref) { return ref.Get() == totem; });
    return true;
}

// Forgets the totem first, so the tests below see only those that remain. If the leader of three
// is killed, listeners are told and one of the other two takes over; if the last totem goes, the
// leader is cleared without telling anyone.
void SummonTotem::Lost(Character::Actor* totem, int objectId, bool tell) {
    if (!Forget(totem, objectId)) return;
    if (totem == _chosenTotem.Get() && !_totems.empty()) {
        HideMark();
        // Cleared before the listeners run: they get the old leader as argument, while
        // ChosenTotem() is empty until ChooseLeader has run.
        _chosenTotem = nullptr;
        if (tell) OnChosenTotemDie.Invoke(totem);
        ChooseLeader();
    }
    if (_totems.empty()) {
        HideMark();
        _chosenTotem = nullptr;
    }
}

void SummonTotem::OnKilledBy(Character::Actor* defender, Character::Actor*, int) {
    if (defender) Lost(defender, defender->gameObject()->GetInstanceID(), true);
}

void SummonTotem::OnEndLifeTime(int objectId, Character::Actor* actor) {
    Lost(actor, objectId, false);
}

void SummonTotem::OnHealthZero(int objectId) {
    Character::Actor* caster = Caster();
    // Reacts to the caster's id alone; totems are tracked through the other two events.
    if (caster && objectId == caster->gameObject()->GetInstanceID()) DestroyAllTotems();
}

void SummonTotem::DestroyAllTotems() {
    // The lists are emptied before any health is written, so a death reported from inside the loop
    // is unknown to Lost and neither picks a new leader nor tells listeners.
    const Character::ActorList listed = std::move(_totems);
    _totems.clear();
    _totemIds.clear();
    for (size_t i = listed.size(); i-- > 0;)
        if (Character::Actor* totem = listed[i].Get(); totem && totem->Health())
            totem->Health()->SetCurrentHealth(0);
    HideMark();
    _chosenTotem = nullptr;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SummonTotem);
