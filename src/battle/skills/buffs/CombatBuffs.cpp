/*
 * Turns battle events and frame time into attribute modifiers or a status for four skills. Two of
 * them add one modifier when cast and afterwards change only its value, from a one-second timer or
 * from a count of kills. The third listens to damage about to be calculated and hands its modifier
 * to the defender's calculator. The last measures time without damage and puts a status on the
 * caster, then waits for that status to be removed. Event handlers compare the actors they are
 * given with Caster() first, because the events can concern other fighters.
 */
#include "battle/skills/buffs/CombatBuffs.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Character::BattleEvents;

namespace {
// Gives null for a null actor as well as for one without attributes, so callers need a single test
// before adding a modifier.
Attributes::AttributeGroup* GroupOf(Character::Actor* actor) {
    return actor ? actor->Attribute() : nullptr;
}
}  // namespace

// --- IncreaseCritRateOvertime

void IncreaseCritRateOvertime::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_buffPercentagePerSec", _buffPercentagePerSec);
}

// The modifier is created once and reused. OnCasting, OnExecuting and OnCrit use _mod without a
// null check, so awake has to run before them.
void IncreaseCritRateOvertime::EngineAwake() {
    BaseSkill::EngineAwake();
    _mod = std::make_shared<AttributeModifier>(_buffPercentagePerSec, AttributeModType::PercentAdd);
}

void IncreaseCritRateOvertime::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::CRIT,
                         BattleEvents::ActorPairHandler(this, &IncreaseCritRateOvertime::OnCrit));
}

// Names the same key, object and method as EngineEnable; change the two together. The subscription
// goes before the base class disables itself, the reverse of the enabling order.
void IncreaseCritRateOvertime::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &IncreaseCritRateOvertime::OnCrit));
    BaseSkill::EngineDisable();
}

void IncreaseCritRateOvertime::OnCasting() {
    BaseSkill::OnCasting();
    // The step may have been rescaled since the modifier was made: the cast starts one step up.
    _mod->SetValue(_buffPercentagePerSec);
    _timer = 0;
    // Added here and not at each step: from now on only the value of this one modifier moves.
    if (auto* group = GroupOf(Caster())) group->AddModifier("crit", _mod, this);
}

void IncreaseCritRateOvertime::OnExecuting() {
    BaseSkill::OnExecuting();
    _timer += engine::Time::deltaTime();
    if (_timer < 1.0f) return;
    // Time beyond the full second is dropped, not carried over: with frames of 0.3 s the step
    // comes at 1.2 s, and the next count starts from zero.
    _timer = 0;
    // Grows without a cap here. With a step of 0.02 the value reads 0.02 at the cast, then 0.04
    // and 0.06, until OnCrit sets it to zero.
    _mod->SetValue(_mod->Value() + _buffPercentagePerSec);
}

void IncreaseCritRateOvertime::OnCrit(Character::Actor* attacker, Character::Actor*) {
    Character::Actor* caster = Caster();
    // A crit by another attacker leaves the bonus alone. The match is made on the instance ids of
    // the two game objects.
    if (!attacker || !caster ||
        attacker->gameObject()->GetInstanceID() != caster->gameObject()->GetInstanceID())
        return;
    // The timer is left running, so the first step after a crit can come early: with 0.7 s already
    // counted it comes about 0.3 s later.
    _mod->SetValue(0);
}

// --- StackableBuffOnKill

void StackableBuffOnKill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_duration", _duration);
    f("_maxStack", _maxStack);
    f("_buffPercentage", _buffPercentage);
    f("_buffData", _buffData);
}

void StackableBuffOnKill::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &StackableBuffOnKill::OnKilledBy));
}

void StackableBuffOnKill::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &StackableBuffOnKill::OnKilledBy));
    BaseSkill::EngineDisable();
}

void StackableBuffOnKill::OnCasting() {
    BaseSkill::OnCasting();
    // The modifier joins the group at the cast; kills and the end of the window then change only
    // its value.
    if (auto* group = GroupOf(Caster())) group->AddModifier(_buffData.AttributeName(), _buffData.Modifier());
}

void StackableBuffOnKill::OnKilledBy(Character::Actor*, Character::Actor* killer, int) {
    // Kills by others and kills while the skill is locked do not count. At the cap the method
    // returns before touching the timer, so a further kill does not lengthen the window.
    if (IsLocked() || !killer || killer != Caster() || _currentStack >= _maxStack) return;
    _timer = 0;
    _active = true;
    ++_currentStack;
    // Computed from the count, not added to the old value: with 0.05 for each kill, the third kill
    // gives 0.15.
    _buffData.SetValue(_buffPercentage * static_cast<float>(_currentStack));
}

// Runs the window that starts again at each counted kill. When _duration passes without one, all
// stacks fall together, not one by one.
void StackableBuffOnKill::OnExecuting() {
    BaseSkill::OnExecuting();
    if (!_active) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _duration) return;
    _timer = 0;
    _active = false;
    _currentStack = 0;
    // The modifier itself stays in the group at zero, so the next kill needs only to set a new
    // value.
    _buffData.SetValue(0);
}

void StackableBuffOnKill::OnExit() {
    BaseSkill::OnExit();
    _timer = 0;
    _active = false;
    _currentStack = 0;
}

// --- BuffOnAttack

void BuffOnAttack::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_usingHealthThreshold", _usingHealthThreshold);
    f("_healthThreshold", _healthThreshold);
    f("_aboveThreshold", _aboveThreshold);
    f("_requiredStatus", _requiredStatus);
    f("_buff", _buff);
}

void BuffOnAttack::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &BuffOnAttack::OnBeginCalculation));
}

void BuffOnAttack::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &BuffOnAttack::OnBeginCalculation));
    BaseSkill::EngineDisable();
}

// Tests the filters from cheap to costly and returns at the first that fails. An empty
// _requiredStatus or a cleared _usingHealthThreshold switches its filter off.
void BuffOnAttack::OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                                      Damage::DamageSource*, int) {
    if (IsLocked() || !attacker || attacker != Caster() || !defender) return;
    if (!_requiredStatus.empty()) {
        bool found = false;
        // Only a running status counts, and its type name must equal the required one exactly.
        for (const auto& s : defender->StatusEngine()->Statuses())
            if (s && s->IsRunning() && s->TypeName() == _requiredStatus) found = true;
        if (!found) return;
    }
    // A defender without a health part skips this filter and so passes it.
    if (_usingHealthThreshold && defender->Health()) {
        const float fraction = defender->Health()->CurrentHealthPercentage();
        // A fraction equal to the threshold passes in both modes. With 0.5 and _aboveThreshold
        // false, defenders at 0.3 and 0.5 pass and one at 0.6 does not; with true, 0.5 and 0.6
        // pass.
        if (_aboveThreshold ? fraction < _healthThreshold : fraction > _healthThreshold) return;
    }
    // Goes to the calculator of the defender, not to the attacker's own attributes, which stay as
    // they were.
    defender->DamageCalculator()->AddAttackerTemporaryModifier(_buff.AttributeName(), _buff.Modifier());
}

// --- BuffOnNotReceiveDamage

void BuffOnNotReceiveDamage::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_statusTemplate", _statusTemplate);
    f("_duration", _duration);
}

void BuffOnNotReceiveDamage::EngineEnable() {
    PassiveSkill::EngineEnable();
    BattleEvents::Listen(
        BattleEvents::Key::DAMAGE_TO_HEALTH,
        BattleEvents::DamageToHealthHandler(this, &BuffOnNotReceiveDamage::OnDamageToHealth));
    BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                         BattleEvents::StatusHandler(this, &BuffOnNotReceiveDamage::OnRemoveStatus));
}

void BuffOnNotReceiveDamage::EngineDisable() {
    BattleEvents::Unlisten(
        BattleEvents::Key::DAMAGE_TO_HEALTH,
        BattleEvents::DamageToHealthHandler(this, &BuffOnNotReceiveDamage::OnDamageToHealth));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &BuffOnNotReceiveDamage::OnRemoveStatus));
    PassiveSkill::EngineDisable();
}

// Counts only while the status is absent. Once the time is reached, the status is added and
// _active stops the count until OnRemoveStatus clears it.
void BuffOnNotReceiveDamage::OnExecuting() {
    PassiveSkill::OnExecuting();
    if (_active) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _duration) return;
    Character::Actor* caster = Caster();
    engine::GameObject* tmpl = _statusTemplate.Get();
    // Returning here keeps the elapsed time, so the attempt is made again on the next frame.
    if (!caster || !tmpl) return;
    Status::BaseStatus* status =
        caster->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), tmpl, false);
    _status = status;
    // A null result leaves _active false and the timer full, so adding is tried again next frame
    // without a new wait.
    if (status) {
        _active = true;
        _timer = 0;
    }
}

void BuffOnNotReceiveDamage::OnDamageToHealth(Character::Actor*, Character::Actor* defender, float,
                                              Damage::DamageSource*) {
    // Damage only restarts the wait. It does not touch a status already earned, during which the
    // timer stands at zero anyway.
    if (defender && defender == Caster()) _timer = 0;
}

void BuffOnNotReceiveDamage::OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    Character::Actor* caster = Caster();
    // Other statuses leaving the caster, even of the same type, must not restart the wait, so the
    // very instance added by OnExecuting is compared.
    if (!caster || owner != caster->gameObject() || !status || status != _status.Get()) return;
    _status = nullptr;
    _active = false;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::IncreaseCritRateOvertime);
ENGINE_COMPONENT(Framework::Skills::StackableBuffOnKill);
ENGINE_COMPONENT(Framework::Skills::BuffOnAttack);
ENGINE_COMPONENT(Framework::Skills::BuffOnNotReceiveDamage);
