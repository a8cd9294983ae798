#pragma once
// The statuses that change numbers rather than behaviour: modifiers that follow health (TankerRage on
// the carrier's own health, BuffDamageByTargetHealthLostStatus on its target's), per-hit modifiers and
// reactions heard on the battle bus ("begincal", "hit", "dtd"), a damage cut that heals afterwards and
// a marker. Per-hit modifiers are queued on the defender's calculator for the one hit being resolved.
#include <memory>

#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/DamageType.h"
#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class GameObject;
}

namespace Framework::Status {

using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;

class TankerRage : public ActorStatus {
public:
    const Attributes::ModifierData& Mod() const { return _mod; }
    float PercentAttackAdd() const { return _percentAttackAdd; }
    void SetPercentAttackAdd(float v) { _percentAttackAdd = v; }
    float CurrentBonus() const { return _percentAtk; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    Attributes::ModifierData _mod;
    float _percentAttackAdd = 0;
    float _healthPercentStep = 0.1f;
    float _percentAtk = 0;
};

// The base of the kinds that listen to the battle bus only while their object is enabled.
class BusStatus : public ActorStatus {
protected:
    void EngineEnable() override;
    void EngineDisable() override;
    virtual void Subscribe(bool on) = 0;
};

class BuffDamageByTargetHealthLostStatus : public BusStatus {
public:
    float BuffDamagePercentage() const { return _buffDamagePercentage; }
    void SetBuffDamagePercentage(float v) { _buffDamagePercentage = v; }
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                            Damage::DamageSource* source, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void Subscribe(bool on) override;

private:
    float _healthPercentageGap = 0.1f;
    float _buffDamagePercentage = 0;
    ModifierPtr _mod;
};

class BuffAttackerOnHit : public BusStatus {
public:
    void OnBeforeDamage(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource* source,
                        int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Subscribe(bool on) override;

private:
    Attributes::ModifierData _modData;
};

class CauseStatusOnHit : public BusStatus {
public:
    void OnHitEnemy(Character::Actor* attacker, int targetId, int idSkill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Subscribe(bool on) override;
    void OnBegin(Character::Actor& actor) override { RaiseOverHead(actor); }

private:
    engine::Ref<engine::GameObject> _status;
    bool _onlyNormalAttack = false;
    float _radius = 0;
};

class ReflectDamageStatus : public BusStatus {
public:
    float ReflectPercentage() const { return _reflectPercentage; }
    void SetReflectPercentage(float v) { _reflectPercentage = v; }
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                            Damage::DamageSource* source, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void Subscribe(bool on) override;

private:
    float _reflectPercentage = 0;
    Damage::DamageType _reflectDamageType = Damage::DamageType::PHYSICAL;
    Damage::DamageSource _damageSource;
};

// A buff that lasts a number of hits instead of a time: the carrier's basic-attack hits
// (TemporaryBuffAttackCount) or every announced hit it takes (TemporaryBuffHitCount).
class HitCountStatus : public BusStatus {
public:
    int HitCounter() const { return _hitCounter; }
    void OnBeforeDamage(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource* source,
                        int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void Subscribe(bool on) override;
    void OnBegin(Character::Actor& actor) override { _hitCounter = 0; }
    // Whether this hit counts; queues the modifier for it when it does.
    virtual bool Counts(Character::Actor& carrier, Character::Actor* attacker, Character::Actor* defender,
                        int skillId) = 0;

    Attributes::ModifierData _modData;

private:
    int _hitNumber = 1;
    int _hitCounter = 0;
};

class TemporaryBuffAttackCount : public HitCountStatus {
protected:
    bool Counts(Character::Actor& carrier, Character::Actor* attacker, Character::Actor* defender,
                int skillId) override;
};

class TemporaryBuffHitCount : public HitCountStatus {
protected:
    bool Counts(Character::Actor& carrier, Character::Actor* attacker, Character::Actor* defender,
                int skillId) override;
};

class SpiritBarrageStatus : public ActorStatus {
public:
    static constexpr float HEAL_SHARE = 0.2f;
    static constexpr float SELF_CAP = 0.2f;
    static constexpr float ALLY_CAP = 0.1f;
    float DamageReceived() const { return _damageReceive; }
    void OnDamageToHealth(Character::Actor* attacker, Character::Actor* defender, float damage,
                          Damage::DamageSource* source);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnDestroy() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _reduceDamagePercentage = 0;
    bool _healAllies = false;
    ModifierPtr _mod;
    float _damageReceive = 0;
};

class ChangeAllAttributes : public ActorStatus {};

}  // namespace Framework::Status
