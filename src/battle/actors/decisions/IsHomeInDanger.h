#pragma once
// A guard's question: is the unit it calls home in danger? True, while an enemy is in sight and the
// guard is free to go home (it has a home, is not cooling down or already going home, and is not busy
// with a real skill), when the home unit's health is at or below the threshold, or when an enemy in
// sight targets the home unit and stands within the dangerous range of the guard.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsHomeInDanger : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _dangerousHealthThreshold = 0.3f;
    float _dangerousRange = 3;
};

}  // namespace Framework::AI
