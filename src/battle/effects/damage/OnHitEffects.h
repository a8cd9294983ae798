#pragma once
// The on-hit damage effects a dealer lists. BEFORE kinds change the hit being resolved by queuing
// temporary modifiers on the defender's calculator (the first queued per attribute name counts); AFTER
// kinds add something to a landed hit (a push, a flicker, a heal, a counter-hit, damage over time).
// Each kind sets its own applying order when it wakes.
#include <memory>
#include <vector>

#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/StatusTag.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class Minion;
}
namespace Framework::Status {
class DamageOvertime;
}

namespace Framework::Damage {

class DamageDealer;
class DamageSource;
using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;
using ModifierList = std::vector<Attributes::ModifierData>;

// Queues every entry of the lists on the defender's calculator for this hit.
void QueueTemporaryModifiers(Character::Actor* defender, const ModifierList& attacker,
                             const ModifierList& forDefender);

// Works through the bus: between its attacker's "begincal" and "damresult" of one skill the defender
// carries a modifier.
class AttributeDamageEffect : public BaseDamageEffect {
public:
    engine::Ref<Character::Actor> Attacker;
    int SkillId = -1;
    const Attributes::ModifierData& ModData() const { return _defenderModData; }
    void SetModData(const Attributes::ModifierData& mod) { _defenderModData = mod; }
    void Apply(Character::Actor*, Character::Actor*) override {}
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, DamageSource* source,
                            int skillId);
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Attributes::ModifierData _defenderModData;
};

class BuffDamageByHealth : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    float _healthPercentToDamage = 0;
    ModifierPtr _mod;
};

class BuffDamageByTargetHealthLostEffect : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    float _healthPercentageGap = 0.1f;
    float _buffDamagePercentage = 0;
    ModifierPtr _mod;
};

class DamageFlickeringHurt : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _flickerDuration = 0.1f;
    int _amount = 2;
    float _opacity = 0.3f;
    bool _lock = false;
};

class DamageHurtEffect : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;

protected:
    void Awake() override;

private:
    ModifierPtr _mod;
};

class DamageKnockBack : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;
    // Whether a push may move that unit at all.
    static bool Pushable(Character::Actor& defender);

private:
    float _pushTargetBackDistance = 1;
};

class DamageKnockBackDirection : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _pushTargetBackDistance = 1;
    bool _horizontalOnly = false;
};

// Raises the hit's "attack" by its modifier when the defender is in a state the kind names.
class ConditionalAttackBuff : public BaseDamageEffect {
public:
    const ModifierPtr& Mod() const { return _modPtr; }
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    virtual bool Holds(Character::Actor& defender) const = 0;

private:
    BrackwynGames::Attributes::AttributeModifier _mod;
    ModifierPtr _modPtr;
};

// ... a defender carrying a live negative attribute status.
class DamageOnDebuffTarget : public ConditionalAttackBuff {
protected:
    bool Holds(Character::Actor& defender) const override;
};

// ... a defender with one live status carrying every tag of the list (any status for an empty list).
class DamageOnTagStatusTarget : public ConditionalAttackBuff {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    bool Holds(Character::Actor& defender) const override;

private:
    std::vector<Status::StatusTag> _tags;
};

// On a projectile: the farther the defender from where the projectile started, the harder the hit
// (PercentAdd of the per-unit share times the distance flown).
class DamageOverDistanceEffect : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    float _buffPercentagePerMeter = 0;
    ModifierPtr _mod;
};

class DamageOvertimeEffect : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _dotEffect;
};

class HealMasterEffect : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::Minion> _minion;
    float _percentage = 0;
};

class TemporaryAttributeEffect : public BaseDamageEffect {
public:
    const ModifierList& AttackerMods() const { return _attackerTemp; }
    const ModifierList& DefenderMods() const { return _defenderTemp; }
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

    ModifierList _attackerTemp;
    ModifierList _defenderTemp;
};

// The buff of the next few hits after a Reset (a talent resets it when the hero casts a skill).
class LimitUseTempAttribute : public TemporaryAttributeEffect {
public:
    ModifierList& AttackerTemp() { return _attackerTemp; }
    ModifierList& DefenderTemp() { return _defenderTemp; }
    int Count() const { return _count; }
    void Reset() { _count = 0; }
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _maxUse = 1;
    int _count = 0;
};

class TempAttributeHealthThreshold : public TemporaryAttributeEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _healthPercentageThreshold = 0.5f;
};

class ReflectDamageToSelf : public BaseDamageEffect {
public:
    static constexpr int COUNTER_SKILL_ID = 999;
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _damagePercentage = 0;
    engine::Ref<DamageDealer> _damageDealer;
};

class SetDamageOvertimeValue : public BaseDamageEffect {
public:
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<Status::DamageOvertime> _damageOvertime;
    engine::Ref<DamageDealer> _sourceDamageDealer;
};

}  // namespace Framework::Damage
