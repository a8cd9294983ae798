#pragma once
// Backing away from the nearest enemy for at most MinDuration seconds, turning off the bound's edges
// and re-aiming every few seconds. The brain's safe-distance decision finds and stores the threat.
// Leaving starts a cooldown, counted every frame whether or not the state is current.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorKeepDistanceState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;

    bool IsCooldowning() const { return _isCooldowning; }
    float Distance() const { return _distance; }
    float MinDuration() const { return _minDuration; }
    Actor* CurrentThreat() const { return _target.Get(); }
    void SetCurrentThreat(Actor* threat) { _target = threat; }
    // The enemy in sight nearest to the unit (the first of equals), or none.
    Actor* FindPotentialThreat() const;
    engine::Vector3 CurrentDirection() const { return _currentDir; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void UpdateDirection();

    float _distance = 3;
    float _cooldownDuration = 3;
    float _minDuration = 2;
    float _changeDirCooldown = 2;
    float _cooldownTimer = 0;
    float _durationTimer = 0;
    float _changeDirTimer = 0;
    engine::Ref<Actor> _target;
    engine::Vector3 _currentDir{};
    bool _isCooldowning = false;
};

}  // namespace Framework::Character
