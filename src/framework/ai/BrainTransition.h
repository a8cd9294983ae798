#pragma once
// One transition of a brain: a decision and the state class to switch to on either answer.
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/ai/BrainDecision.h"
#include "framework/statemachine/StateTypeReference.h"

namespace BrackwynGames::AI {

class BrainTransition {
public:
    BrainDecision* Decision() const { return _decision.Get(); }
    // The referenced classes, or none when the reference is empty.
    const std::type_info* TrueBranchState() const { return _trueBranch.Type(); }
    const std::type_info* FalseBranchState() const { return _falseBranch.Type(); }

    void SetDecision(BrainDecision* decision) { _decision = decision; }
    void SetTrueBranch(const std::type_info* type) { _trueBranch.Set(type); }
    void SetFalseBranch(const std::type_info* type) { _falseBranch.Set(type); }
    const StateMachine::StateTypeReference& TrueBranchReference() const { return _trueBranch; }
    const StateMachine::StateTypeReference& FalseBranchReference() const { return _falseBranch; }

    void Fields(engine::FieldVisitor& f) {
        f("_decision", _decision);
        f("_trueBranch", _trueBranch.Text());
        f("_falseBranch", _falseBranch.Text());
    }

private:
    engine::Ref<BrainDecision> _decision;
    StateMachine::StateTypeReference _trueBranch;
    StateMachine::StateTypeReference _falseBranch;
};

}  // namespace BrackwynGames::AI
