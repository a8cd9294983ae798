/*
 * Multiplies the mapped scores, so a single 0 cancels the other factors, and reports each one to a
 * listening debugger.
 */
#include "battle/actors/utility/MultiplyAllQualifier.h"

#include "battle/actors/utility/AIDebuggingHook.h"
#include "battle/actors/utility/Action.h"
#include "battle/actors/utility/ContextualScorer.h"
#include "battle/actors/utility/IContext.h"
#include "battle/actors/utility/IDebugger.h"
#include "engine/Reflection.h"

namespace UtilityAI {

float MultiplyAllQualifier::Score(IContext& context) {
    float score = 1;
    for (const engine::Ref<ContextualScorer>& ref : scorers) {
        ContextualScorer* scorer = ref.Get();
        if (!scorer) continue;
        float s = scorer->Score(context);
        score *= s;
        if (IDebugger* debugger = AIDebuggingHook::debugger) debugger->ContextualScorer(scorer, s);
    }
    // Added after the product, not multiplied in: scores 0.5 and 0.8 give 0.4, and the default
    // inertia of 0.75 lifts a running action to 1.15, ahead of a rival at 1. Even a product of 0
    // gets this bonus.
    if (Action* a = action.Get(); a && context.IsRunning(a)) score += a->Inertia();
    return score;
}

}  // namespace UtilityAI

ENGINE_ASSET(UtilityAI::MultiplyAllQualifier);
