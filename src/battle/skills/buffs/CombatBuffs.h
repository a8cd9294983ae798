/*
 * Declares four skills that share one pattern: EngineEnable subscribes a public handler to a
 * battle event, EngineDisable takes it back, and the handler works on private state that the cast
 * or the frame update also uses. Three of the four keep a timer that OnExecuting advances and an
 * event can influence or reset. BuffOnAttack has no timer and acts only inside its event.
 */
#pragma once
// Passive buffs that follow the caster's fighting: a crit chance growing each second until the caster's
// next critical hit, a modifier stacked by kills within a window, a one-hit modifier on attacks against
// defenders that pass filters, and a status earned by a time without damage taken.
#include <memory>
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/PassiveSkill.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageSource;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

// The bonus starts at one step when cast and gains a step for each full second; a crit by the
// caster sets it to zero and the growth begins again.
class IncreaseCritRateOvertime : public BaseSkill {
public:
    float BuffPercentagePerSec() const { return _buffPercentagePerSec; }
    // Does not alter the current bonus; the new step is used from the next full second or the next
    // cast.
    void SetBuffPercentagePerSec(float v) { _buffPercentagePerSec = v; }
    // Zero before EngineAwake has created the modifier.
    float CurrentBonus() const { return _mod ? _mod->Value() : 0; }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void OnCrit(Character::Actor* attacker, Character::Actor* defender);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;

private:
    float _buffPercentagePerSec = 0;
    ModifierPtr _mod;
    float _timer = 0;
};

// The value is always _buffPercentage times the stack count once a kill has counted, and zero
// after the window has run out.
class StackableBuffOnKill : public BaseSkill {
public:
    float ActiveDuration() const { return _duration; }
    void SetActiveDuration(float v) { _duration = v; }
    int CurrentStack() const { return _currentStack; }
    Attributes::ModifierData& BuffData() { return _buffData; }

    void EngineEnable() override;
    void EngineDisable() override;
    void OnKilledBy(Character::Actor* killed, Character::Actor* killer, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    float _duration = 0;
    int _maxStack = 20;
    float _buffPercentage = 0;
    Attributes::ModifierData _buffData;
    int _currentStack = 0;
    bool _active = false;
    // Seconds since the last counted kill, advanced only while _active is set.
    float _timer = 0;
};

// Keeps no state between attacks: the filters are tested anew for each damage calculation.
class BuffOnAttack : public BaseSkill {
public:
    Attributes::ModifierData& BuffData() { return _buff; }

    void EngineEnable() override;
    void EngineDisable() override;
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource*,
                            int);
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _usingHealthThreshold = false;
    // A health fraction of the defender, where 1 is full health; read only when
    // _usingHealthThreshold is set.
    float _healthThreshold = 1;
    // False lets defenders at or below the threshold pass, true those at or above it.
    bool _aboveThreshold = false;
    std::string _requiredStatus;  // a status class name; empty: any defender
    Attributes::ModifierData _buff;
};

// Alternates between two states: waiting, with the timer running, and holding the status, with the
// timer at rest.
class BuffOnNotReceiveDamage : public PassiveSkill {
public:
    bool Active() const { return _active; }

    void EngineEnable() override;
    void EngineDisable() override;
    void OnDamageToHealth(Character::Actor* attacker, Character::Actor* defender, float,
                          Damage::DamageSource*);
    void OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnExecuting() override;

private:
    engine::Ref<engine::GameObject> _statusTemplate;
    float _duration = 0;
    float _timer = 0;
    bool _active = false;
    // The instance this skill added, kept to recognise its removal among the other statuses of the
    // caster.
    engine::Ref<Status::BaseStatus> _status;
};

}  // namespace Framework::Skills
