#pragma once
// Wandering: the unit walks to a random destination (anywhere in its movement bound, or within an area
// of offsets around itself), rests, and draws the next one. A walk that lasts the maximum moving time
// ends in a rest even when the destination was not reached.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"
#include "framework/util/Bound2D.h"

namespace Framework::Character {

class ActorRandomMovement : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;

    bool ReachTaget() const { return _reachTarget; }
    bool IsMovingDurationEnd = false;
    engine::Vector3 Destination() const { return _destination; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void DrawDestination();

private:
    bool _global = false;
    BrackwynGames::Util::Bound2D _randomArea;
    float _restDuration = 2;
    float _maxMovingDuration = 4;
    engine::Vector3 _destination{};
    float _restTimer = 0;
    float _movingTimer = 0;
    bool _reachTarget = false;
};

}  // namespace Framework::Character
