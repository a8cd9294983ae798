/*
 * Runs one choose-then-execute step. Elapsed time gates the choice, the selector tree names a
 * qualifier, and the old action is stopped before a different one begins. The context's running
 * action follows _running throughout, because scoring reads it to grant inertia.
 */
#include "battle/actors/utility/AI.h"

#include "battle/actors/utility/AIDebuggingHook.h"
#include "battle/actors/utility/Action.h"
#include "battle/actors/utility/Brain.h"
#include "battle/actors/utility/IContext.h"
#include "battle/actors/utility/IContextProvider.h"
#include "battle/actors/utility/IDebugger.h"
#include "battle/actors/utility/Qualifier.h"
#include "battle/actors/utility/Selector.h"
#include "engine/Time.h"

namespace UtilityAI {

AI::AI(Brain* brain) : _brain(brain) {}

void AI::Process(IContextProvider& contextProvider) {
    IContext* context = contextProvider.GetContext();
    // Without a context the step ends before the clock is advanced, so such frames do not count
    // towards the interval.
    if (!context) return;
    Brain* brain = _brain.Get();
    _sinceChoice += engine::Time::deltaTime();
    // With an interval of 0.5 and frames of 0.2, the sum goes 0.2, 0.4, 0.6, so the third frame
    // after a choice chooses again; the reset to 0 drops the extra 0.1.
    if (brain && (!_chosen || _sinceChoice >= brain->settings.updateInterval)) {
        _chosen = true;
        _sinceChoice = 0;
        if (&contextProvider == AIDebuggingHook::currentDebuggedContextProvider) {
            AIDebuggingHook::debugger = AIDebuggingHook::currentDebugger;
            if (AIDebuggingHook::debugger) AIDebuggingHook::debugger->FrameReset();
        }
        // A stopped action stays in _currentAction, so _running decides here whether it may still
        // earn inertia.
        context->SetRunningAction(_running ? _currentAction.Get() : nullptr);
        Selector* root = brain->root.Get();
        Qualifier* chosen = root ? root->Select(*context) : nullptr;
        // Cleared right after selection, so that other units' choices are not reported to the
        // watcher.
        AIDebuggingHook::debugger = nullptr;

        Action* current = _currentAction.Get();
        Action* next = chosen ? chosen->action.Get() : nullptr;
        if (current && (!chosen || next != current)) {
            current->Stop(*context);
            _running = false;
            context->SetRunningAction(nullptr);
        }
        if (chosen) {
            _currentAction = next;
            _running = next != nullptr;
            context->SetRunningAction(next);
            if (next) next->Begin(*context);
        }
    }
    if (Action* current = _currentAction.Get()) current->Execute(*context);
}

}  // namespace UtilityAI
