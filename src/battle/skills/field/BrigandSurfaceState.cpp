/*
 * Hands out statuses to enemies on the surface and keeps track of them until they leave or the
 * state exits. TriggerStayEvent2D gives the statuses and fills the maps, which are keyed by the
 * enemy's instance id; TriggerExitEvent2D undoes one enemy and Exit those that remain. Execute
 * adds up the thefts and switches them off and on around the cap. Statuses are given with the
 * surface's instance id as their source, and that id is how they are found again for clearing. No
 * theft starts before SetMaster has been given a master.
 */
#include "battle/skills/field/BrigandSurfaceState.h"

#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/damage/StealthAttributeEffect.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/PeriodicStatuses.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Skills {

using Character::BattleEvents;
using Status::BaseStatus;
using Status::DamageOvertime;
using Status::PeriodicalStealAttribute;

void BrigandSurfaceState::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_damageOvertime", _damageOvertime);
    f("_slow", _slow);
    f("_stealDamage", _stealDamage);
    f("_capStealthPercentage", _capStealthPercentage);
    f("_damageDealer", _damageDealer);
}

Damage::DamageDealer* BrigandSurfaceState::DamageDealer() const {
    return _damageDealer.Get();
}
void BrigandSurfaceState::SetDamageDealer(Damage::DamageDealer* dealer) {
    _damageDealer = dealer;
}

void BrigandSurfaceState::SetMaster(Character::Actor* master) {
    _master = master;
    if (!master) return;
    // The health event brings only an object id, so the master's id is kept for OnHealthZero to
    // compare.
    _sourceId = master->gameObject()->GetInstanceID();
    Attributes::AttributeGroup* stats = master->Attribute();
    // With a fraction of 0.3 and a base attack of 50 the cap is 15. A master without attributes
    // gives a cap of 0, which Execute takes as already reached.
    _maxStealth = _capStealthPercentage * (stats ? stats->GetAttributeBaseValue(AttributeKey::DAMAGE) : 0);
}

void BrigandSurfaceState::OnEnable() {
    State::OnEnable();
    // Listening is tied to being enabled, so a disabled surface doesn't react to deaths. OnDisable
    // has to name the same key and method to undo it.
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &BrigandSurfaceState::OnHealthZero));
    _canStealDamage = true;
    // A surface from the pool starts without the thefts of its earlier life.
    _stealthDict.clear();
}

void BrigandSurfaceState::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &BrigandSurfaceState::OnHealthZero));
    State::OnDisable();
}

Character::IStatusEngine* BrigandSurfaceState::Engine(const engine::Ref<engine::GameObject>& holder) {
    engine::GameObject* go = holder.Get();
    return go ? go->GetInterface<Character::IStatusEngine>() : nullptr;
}

// Gives one status and switches its duration off, so that it stays until it is taken back. The
// first success for a key registers the enemy in _statusDict; later ones leave that entry alone.
// If nothing could be given, the enemy stays unregistered and the next stay event tries again.
BaseStatus* BrigandSurfaceState::Add(Character::IStatusEngine* statuses, engine::GameObject* holder, int key,
                                     engine::GameObject* statusTemplate) {
    engine::GameObject* surface = gameObject();
    BaseStatus* status = statuses->AddStatus(surface, surface->GetInstanceID(), statusTemplate, false);
    if (!status) return nullptr;
    status->SetIgnoreDuration(true);
    if (!_statusDict.count(key)) _statusDict[key] = holder;
    return status;
}

void BrigandSurfaceState::OnTriggerStay2D(engine::Collider2D* other) {
    if (Character::Actor* surface = machine()) surface->ForwardTriggerStay2D(this, other);
}

void BrigandSurfaceState::TriggerStayEvent2D(engine::Collider2D* other) {
    State::TriggerStayEvent2D(other);
    Character::Actor* surface = machine();
    if (!other || !surface) return;
    engine::GameObject* object = other->gameObject();
    const int key = object->GetInstanceID();
    if (!ExtensionLayerMask::Contains(surface->EnemyLayerMask(), object)) return;
    // Touching the edge isn't enough: the enemy's position itself must lie inside. Stay events
    // repeat, so an enemy walking in is taken up once it gets that far, and from then on the map
    // check turns its events away, which keeps the slow and the damage from being given again.
    if (!surface->IsInsideCollider(other->transform()->position()) || _statusDict.count(key)) return;
    auto* statuses = object->GetInterface<Character::IStatusEngine>();
    if (!statuses) return;
    if (engine::GameObject* slow = _slow.Get())
        if (BaseStatus* given = Add(statuses, object, key, slow)) _slowDict[key] = given;
    if (engine::GameObject* dot = _damageOvertime.Get()) {
        auto* status = dynamic_cast<DamageOvertime*>(Add(statuses, object, key, dot));
        if (status && status->DamageDealer() && _damageDealer)
            status->DamageDealer()->CopyData(*_damageDealer.Get());
    }
    if (!_master || !_canStealDamage || _stealthDict.count(key)) return;
    const int surfaceId = gameObject()->GetInstanceID();
    auto* steal = statuses->GetStatus<PeriodicalStealAttribute>(surfaceId);
    // A theft from an earlier visit may still be running out on this enemy; it is held and
    // restarted instead of adding a second one.
    if (steal) {
        steal->SetIgnoreDuration(true);
        steal->ResetDuration();
    } else if (engine::GameObject* stealTemplate = _stealDamage.Get()) {
        steal = dynamic_cast<PeriodicalStealAttribute*>(Add(statuses, object, key, stealTemplate));
    }
    if (!steal || !steal->StealEffect()) return;
    steal->Owner = _master.Get();
    // Each victim's effect gets the full cap, because the limit on the sum over all victims is
    // kept by Execute.
    steal->StealEffect()->SetTotalGainCap(_maxStealth);
    _stealthDict[key] = steal->StealEffect();
}

void BrigandSurfaceState::TriggerExitEvent2D(engine::Collider2D* other) {
    State::TriggerExitEvent2D(other);
    Character::Actor* surface = machine();
    if (!other || !surface || !ExtensionLayerMask::Contains(surface->EnemyLayerMask(), other->gameObject()))
        return;
    const int key = other->gameObject()->GetInstanceID();
    auto it = _statusDict.find(key);
    if (it == _statusDict.end()) return;
    // The holder has to be read before the erase below, which invalidates the iterator.
    Character::IStatusEngine* statuses = Engine(it->second);
    _stealthDict.erase(key);
    _statusDict.erase(it);
    auto slow = _slowDict.find(key);
    BaseStatus* slowStatus = slow == _slowDict.end() ? nullptr : slow->second.Get();
    if (slow != _slowDict.end()) _slowDict.erase(slow);
    // The maps are already cleaned at this point, so an enemy whose status engine can't be reached
    // leaves no entry behind.
    if (!statuses) return;
    const int surfaceId = gameObject()->GetInstanceID();
    statuses->ClearStatuses<DamageOvertime>(surfaceId, false);
    // The slow leaves with its wearer: it was given without a time limit, so nothing else would end it.
    if (slowStatus && slowStatus->IsRunning() && slowStatus->SourceId == surfaceId)
        statuses->ClearStatus(slowStatus, false);
    for (const auto& ref : statuses->Statuses())
        if (auto* steal = dynamic_cast<PeriodicalStealAttribute*>(ref.Get())) steal->SetIgnoreDuration(false);
}

void BrigandSurfaceState::SetStealChance(float chance) {
    for (auto& [key, ref] : _stealthDict)
        if (Damage::StealthAttributeEffect* steal = ref.Get()) steal->SetChance(chance);
}

void BrigandSurfaceState::Execute() {
    State::Execute();
    if (!_master) return;
    float total = 0;
    for (auto& [key, ref] : _stealthDict)
        if (const Damage::StealthAttributeEffect* steal = ref.Get()) total += steal->TotalGain();
    _totalGain = total;
    // With a cap of 100, thefts of 60 and 40 reach it and the chances drop to 0. If the enemy with
    // 40 leaves, its entry goes, the total falls to 60 and the remaining chance returns to 1. The
    // flag makes each switch happen once instead of on every call.
    if (total >= _maxStealth && _canStealDamage) {
        SetStealChance(0);
        _canStealDamage = false;
    } else if (total < _maxStealth && !_canStealDamage) {
        SetStealChance(1);
        _canStealDamage = true;
    }
}

void BrigandSurfaceState::Enter() {
    State::Enter();
    _statusDict.clear();
    _slowDict.clear();
    _stealthDict.clear();
}

void BrigandSurfaceState::Exit() {
    State::Exit();
    const int surfaceId = gameObject()->GetInstanceID();
    // The maps are emptied before the clearing starts, so a trigger exit arriving meanwhile would
    // find nothing to undo twice. Enemies that left earlier aren't in the list, and their thefts
    // run out by themselves.
    const auto held = std::move(_statusDict);
    _statusDict.clear();
    _slowDict.clear();
    _stealthDict.clear();
    for (const auto& [key, holder] : held)
        if (Character::IStatusEngine* statuses = Engine(holder)) statuses->ClearStatuses(surfaceId, false);
}

// Stops each theft through the status found at or above its effect's object. Dropping the master
// at the end makes Execute return early, so it can't switch theft back on when it sees the flag
// down and a low total.
void BrigandSurfaceState::OnHealthZero(int objectId) {
    if (!_master || objectId != _sourceId) return;
    _canStealDamage = false;
    const auto thefts = std::move(_stealthDict);
    _stealthDict.clear();
    for (const auto& [key, ref] : thefts)
        if (Damage::StealthAttributeEffect* steal = ref.Get())
            if (auto* status = steal->gameObject()->GetInterfaceInParent<BaseStatus>();
                status && status->IsRunning())
                status->Stop();
    SetMaster(nullptr);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BrigandSurfaceState);
