/*
 * Folds several decisions' answers into one without operator precedence, and logs empty entries
 * when OnLoaded runs.
 */
#include "framework/ai/BrainDecisionGroup.h"

#include "engine/Log.h"

namespace BrackwynGames::AI {

bool BrainDecisionGroup::Decide(StateMachine::MachineInterface& machine) {
    // A first entry with AND, the default operator, keeps this false whatever it answers; NONE or
    // OR lets its answer in.
    bool value = false;
    for (const DecisionOperator& entry : _decisionOperators) {
        BrainDecision* d = entry.Decision();
        // A missing decision counts as false before the inversion, so with _not it contributes
        // true.
        bool v = d ? d->Decide(machine) : false;
        if (entry.IsNot()) v = !v;
        switch (entry.Operator()) {
            case BooleanOperator::NONE:
                value = v;
                break;
            case BooleanOperator::OR:
                value = value || v;
                break;
            case BooleanOperator::AND:
                value = value && v;
                break;
        }
    }
    return value;
}

void BrainDecisionGroup::OnLoaded() {
    for (size_t i = 0; i < _decisionOperators.size(); ++i)
        if (!_decisionOperators[i].Decision())
            engine::Log::Error("{}: _decisionOperators[{}] has no decision and answers false", path(), i);
}

}  // namespace BrackwynGames::AI

ENGINE_ASSET(BrackwynGames::AI::BrainDecisionGroup);
