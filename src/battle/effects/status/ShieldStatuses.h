#pragma once
// The statuses that shield their unit: two auras that cut the damage it receives while they strike
// the enemies around it every period (GravityShieldAura also slows them, without the slow running down
// while they stay inside), and two shields that absorb damage before health and end when used up. A
// shield takes away at its end only what is left of what it gave, never shield from other sources.
#include <map>

#include "battle/effects/DamageType.h"
#include "battle/effects/status/ActorStatus.h"
#include "battle/effects/status/PeriodTimer.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Status {

class DamageOvertimeShield : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
    // One strike on the enemies in sight; `inside` says whether the enemy stands within the radius.
    virtual void Pulse(Character::Actor& actor);
    bool Within(Character::Actor& actor, Character::Actor& enemy) const;
    void Strike(Character::Actor& actor, Character::Actor& enemy);

    Attributes::ModifierData _damageReductionMod;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _dealDamagePeriod = 1;
    float _radius = 2;
    PeriodTimer _damageTimer;
};

class GravityShieldAura : public DamageOvertimeShield {
public:
    // The slow the aura holds on that enemy now, or none.
    BaseStatus* HeldSlow(int enemyId) const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
    void Pulse(Character::Actor& actor) override;

private:
    engine::Ref<engine::GameObject> _slowStatus;
    std::map<int, engine::Ref<BaseStatus>> _insideIds;
};

class DamageProtectionShield : public ActorStatus {
public:
    float ShieldPercentage() const { return _shieldHpPercentage; }
    void SetShieldPercentage(float v) { _shieldHpPercentage = v; }
    void SetActiveRenderer(bool active) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    Damage::DamageType _damageType = Damage::DamageType::PHYSICAL;
    float _shieldBuff = 0;
    float _shieldHpPercentage = 0;
    float _given = 0;
};

class DreamShield : public ActorStatus {
public:
    Attributes::ModifierData& ArmorBuff() { return _armorBuff; }
    void SetActiveRenderer(bool active) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _shieldBuff = 0;
    float _shieldHpPercentage = 0;
    Attributes::ModifierData _armorBuff;
    float _given = 0;
};

}  // namespace Framework::Status
