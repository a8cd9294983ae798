#pragma once
// A brain: the transitions a state machine evaluates by itself (core ones every frame step, global and
// per-state local ones once per AI period). The machine walks them; see MachineBehaviour.
#include <vector>

#include "engine/Asset.h"
#include "framework/ai/BrainTransition.h"
#include "framework/ai/MachineNeuron.h"

namespace BrackwynGames::AI {

class MachineBrain : public engine::Asset {
public:
    const std::vector<BrainTransition>& CoreTransitions() const { return _coreTransitions; }
    const std::vector<BrainTransition>& GlobalTransitions() const { return _globalTransitions; }
    const std::vector<MachineNeuron>& LocalTransitions() const { return _localTransitions; }
    // For brains built in code (tests, tools).
    std::vector<BrainTransition>& MutableCoreTransitions() { return _coreTransitions; }
    std::vector<BrainTransition>& MutableGlobalTransitions() { return _globalTransitions; }
    std::vector<MachineNeuron>& MutableLocalTransitions() { return _localTransitions; }

    void Fields(engine::FieldVisitor& f) override {
        f("_coreTransitions", _coreTransitions);
        f("_globalTransitions", _globalTransitions);
        f("_localTransitions", _localTransitions);
    }
    // Reports content errors (a transition without decision, a class name no type carries).
    void OnLoaded() override;

private:
    std::vector<BrainTransition> _coreTransitions;
    std::vector<BrainTransition> _globalTransitions;
    std::vector<MachineNeuron> _localTransitions;
};

}  // namespace BrackwynGames::AI
