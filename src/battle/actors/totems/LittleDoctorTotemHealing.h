#pragma once
// The little doctor totem (summoned by a hero's skill): every _healingPeriod seconds it heals each
// hero in its sight and inside its line-of-sight trigger by _healingPercentage of its master's maximum
// health (taken when the machine initialises), and, with a damage dealer, hits each enemy there on the
// master's behalf.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class Minion;

class LittleDoctorTotemHealing : public BrackwynGames::StateMachine::State<Actor> {
public:
    float HealingPercentage() const { return _healingPercentage; }
    void SetHealingPercentage(float value) { _healingPercentage = value; }
    float MaxMasterHealth() const { return _maxMasterHealth; }

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    Actor* Master() const;

    float _healingPercentage = 0;
    float _healingPeriod = 1;
    std::string _animation;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _timer = 0;
    engine::Ref<Minion> _minion;
    float _maxMasterHealth = 0;
};

}  // namespace Framework::Character
