#pragma once
// The statuses that heal through the battle bus ("hchange", scaled by the healed unit's "healing mul"):
// Healing (a flat and a share of maximum health every period, the first a period after the start),
// PeriodicalHealing (a share of maximum health every period, the first at once) and LifeStealOvertime
// (a link that heals the giver every second while it stays within reach of the carrier).
#include "battle/effects/status/ActorStatus.h"
#include "battle/effects/status/PeriodTimer.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework {
class Chains;
}

namespace Framework::Status {

class Healing : public ActorStatus {
public:
    float HealthFlat() const { return _healthFlat; }
    void SetHealthFlat(float v) { _healthFlat = v; }
    float HealthPercentage() const { return _healthPercentage; }
    void SetHealthPercentage(float v) { _healthPercentage = v; }
    int TargetId = -1;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;

private:
    float _healthFlat = 0;
    float _healthPercentage = 0;
    float _period = 1;
    PeriodTimer _timer;
    float _healthBuff = 0;
};

class PeriodicalHealing : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;

private:
    float _healingPercentage = 0;
    float _period = 0;
    PeriodTimer _periodTimer;
};

class LifeStealOvertime : public ActorStatus {
public:
    static constexpr float HEAL_PERIOD = 1;
    Character::Actor* Owner() const { return _owner.Get(); }
    void OnHealthZero(int id);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<engine::GameObject> _linkEffect;
    float _lifeStealPercentagePerSec = 0;
    float _lifeStealPerSec = 0;
    float _maxDistance = 5;
    engine::Ref<Character::Actor> _target;
    engine::Ref<Character::Actor> _owner;
    engine::Ref<Chains> _chains;
    PeriodTimer _timer;
    float _stealHP = 0;
};

}  // namespace Framework::Status
