#pragma once
// The statuses that act on their unit every period: PeriodicHurt (a hit reaction, counted only while
// the unit is not already reacting), PeriodicalStatus (another status added again, under the engine's
// refresh and stack rules) and PeriodicalStealAttribute (a steal taken for the giver, all handed back
// when the status ends).
#include "battle/effects/status/ActorStatus.h"
#include "battle/effects/status/PeriodTimer.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class StealthAttributeEffect;
}

namespace Framework::Status {

class PeriodicHurt : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _period = 0;
    PeriodTimer _timer;
};

class PeriodicalStatus : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;

private:
    engine::Ref<engine::GameObject> _status;
    float _period = 0;
    PeriodTimer _periodTimer;
};

class PeriodicalStealAttribute : public ActorStatus {
public:
    Damage::StealthAttributeEffect* StealEffect() const { return _stealthAttribute.Get(); }
    engine::Ref<Character::Actor> Owner;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _period = 1;
    engine::Ref<Damage::StealthAttributeEffect> _stealthAttribute;
    PeriodTimer _timer;
};

}  // namespace Framework::Status
