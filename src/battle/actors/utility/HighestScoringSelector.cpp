/*
 * Makes one pass over the candidates, then lets the winner resolve itself, which may lead into a
 * further selector.
 */
#include "battle/actors/utility/HighestScoringSelector.h"

#include <limits>

#include "battle/actors/utility/AIDebuggingHook.h"
#include "battle/actors/utility/IDebugger.h"
#include "battle/actors/utility/Qualifier.h"
#include "engine/Reflection.h"

namespace UtilityAI {

Qualifier* HighestScoringSelector::Select(IContext& context) {
    Qualifier* best = defaultQualifier.Get();
    // Without a default the bar starts at the lowest float, so a negative score can still win.
    float bestScore = best ? best->Score(context) : std::numeric_limits<float>::lowest();
    for (const engine::Ref<Qualifier>& ref : qualifiers) {
        Qualifier* q = ref.Get();
        if (!q) continue;
        float s = q->Score(context);
        // Strictly less: with scores 0.4, 0.7 and 0.7 the second candidate is kept.
        if (bestScore < s) {
            best = q;
            bestScore = s;
        }
    }
    // Reported before descending, so a parent's pick reaches the debugger ahead of its
    // sub-selector's.
    if (IDebugger* debugger = AIDebuggingHook::debugger) debugger->BestQualifier(best, this);
    return best ? best->Select(context) : nullptr;
}

}  // namespace UtilityAI

ENGINE_ASSET(UtilityAI::HighestScoringSelector);
