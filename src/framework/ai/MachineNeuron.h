/*
 * Ties a list of transitions to one state class, held as a reference that can give either a type
 * or its stored text.
 */
#pragma once
// The transitions a brain evaluates while the machine is in one state class.
#include <typeinfo>
#include <vector>

#include "engine/Reflection.h"
#include "framework/ai/BrainTransition.h"
#include "framework/statemachine/StateTypeReference.h"

namespace BrackwynGames::AI {

class MachineNeuron {
public:
    const std::type_info* StateType() const { return _state.Type(); }
    const std::vector<BrainTransition>& Transitions() const { return _transitions; }
    std::vector<BrainTransition>& MutableTransitions() { return _transitions; }
    void SetStateType(const std::type_info* type) { _state.Set(type); }
    const StateMachine::StateTypeReference& StateReference() const { return _state; }

    void Fields(engine::FieldVisitor& f) {
        // The class goes through the visitor as text, since a type_info pointer has no meaning
        // outside the running program.
        f("_state", _state.Text());
        f("_transitions", _transitions);
    }

private:
    StateMachine::StateTypeReference _state;
    std::vector<BrainTransition> _transitions;
};

}  // namespace BrackwynGames::AI
