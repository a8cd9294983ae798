#pragma once
// A decision made of other decisions, combined strictly left to right: the running value starts false,
// each entry's answer (inverted with _not) replaces it (NONE), or is OR-ed or AND-ed into it. Every
// entry is asked on every call, so side effects of all entries happen.
#include <vector>

#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/ai/BooleanOperator.h"
#include "framework/ai/BrainDecision.h"

namespace BrackwynGames::AI {

class BrainDecisionGroup : public BrainDecision {
public:
    class DecisionOperator {
    public:
        DecisionOperator() = default;
        DecisionOperator(BrainDecision* decision, BooleanOperator op, bool isNot)
            : _decision(decision), _operator(op), _not(isNot) {}
        BrainDecision* Decision() const { return _decision.Get(); }
        BooleanOperator Operator() const { return _operator; }
        bool IsNot() const { return _not; }
        void Fields(engine::FieldVisitor& f) {
            f("_decision", _decision);
            f("_operator", _operator);
            f("_not", _not);
        }

    private:
        engine::Ref<BrainDecision> _decision;
        BooleanOperator _operator = BooleanOperator::AND;
        bool _not = false;
    };

    bool Decide(StateMachine::MachineInterface& machine) override;
    std::vector<DecisionOperator>& DecisionOperators() { return _decisionOperators; }
    void Fields(engine::FieldVisitor& f) override { f("_decisionOperators", _decisionOperators); }
    void OnLoaded() override;

private:
    std::vector<DecisionOperator> _decisionOperators;
};

}  // namespace BrackwynGames::AI
