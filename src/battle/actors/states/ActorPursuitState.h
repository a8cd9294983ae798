#pragma once
// Closing in on the current target with a dash: with the success chance, the unit aims at its target
// (with some noise) and dashes, unless a dash, clamped into the bound, would not bring it closer. The
// dash's end, or a refused start, returns it to the default state. Leaving starts a cooldown, counted
// every frame whether or not the state is current.
#include "battle/actors/Actor.h"
#include "battle/actors/states/DashLink.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorPursuitState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    // The state's own cooldown, or a dash that is cooling down, locked or missing.
    bool IsCoodowning() const;
    float EndPursuitRange() const { return _endPursuitRange; }
    engine::Vector3 Direction() const { return _direction; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void OnDashExit();

    float _successChance = 0.75f;
    float _cooldown = 3;
    float _endPursuitRange = 6;
    float _noiseAngle = 45;
    DashLink _dash;
    engine::Vector3 _direction{};
    bool _isCooldown = false;
    float _cooldownTimer = 0;
};

}  // namespace Framework::Character
