/*
 * Checks a brain's stored content and logs what it finds without changing it. OnLoaded sends the
 * core, global and per-state lists through CheckList, which passes both branch references of each
 * transition to CheckReference.
 */
#include "framework/ai/MachineBrain.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflection.h"

namespace BrackwynGames::AI {

namespace {

void CheckReference(const std::string& where, const StateMachine::StateTypeReference& ref) {
    if (ref.IsUnresolved()) engine::Log::Error("{}: '{}' is not a known state class", where, ref.Text());
}

void CheckList(const std::string& where, const std::vector<BrainTransition>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The location grows on the way down, so a log line names the exact field, such as
        // _localTransitions[2]._transitions[0]._trueBranch after the asset's path.
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!list[i].Decision()) engine::Log::Error("{}: transition without a decision is skipped", at);
        // Branches are checked even when the decision is missing, so one load can report both
        // problems.
        CheckReference(at + "._trueBranch", list[i].TrueBranchReference());
        CheckReference(at + "._falseBranch", list[i].FalseBranchReference());
    }
}

}  // namespace

void MachineBrain::OnLoaded() {
    CheckList(path() + ": _coreTransitions", _coreTransitions);
    CheckList(path() + ": _globalTransitions", _globalTransitions);
    for (size_t i = 0; i < _localTransitions.size(); ++i) {
        std::string at = path() + ": _localTransitions[" + std::to_string(i) + "]";
        CheckReference(at + "._state", _localTransitions[i].StateReference());
        CheckList(at + "._transitions", _localTransitions[i].Transitions());
    }
}

}  // namespace BrackwynGames::AI

ENGINE_ASSET(BrackwynGames::AI::MachineBrain);
