#pragma once
// The peach totem's healing of its master: every second, while the totem's minion link has a master,
// the master heals _percentageHealth of its maximum health. Without a master the clock stands still.
#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class Minion;

class PeachTotemUltimateHealing : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    float Timer() const { return _timer; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    Actor* Master() const;

    float _percentageHealth = 0;
    float _timer = 0;
    engine::Ref<Minion> _minion;
};

}  // namespace Framework::Character
