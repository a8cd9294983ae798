#pragma once
// Leaving the field: the unit stops its skills and statuses and runs out by the nearer side of its
// movement bound (a unit exactly in the middle leaves to the right) to 3 units beyond the edge, where
// its health is set to 0 and the death decision takes over.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class GetOutState : public BrackwynGames::StateMachine::State<Actor> {
public:
    static constexpr float Margin = 3;

    void Execute() override;
    void Enter() override;
    void Exit() override;
    engine::Vector3 Destination() const { return _destination; }

private:
    engine::Vector3 _destination{};
};

}  // namespace Framework::Character
