#pragma once
// An action over inputs of type T. GetBest rates each input by the product of every scorer's score
// (starting at 1) and answers the first input with the highest score above 0, or T{} when none scores
// above 0. Every scorer must rate inputs of type T; one that does not is a programming error.
#include <stdexcept>
#include <vector>

#include "battle/actors/utility/ActionWithInputsBase.h"
#include "battle/actors/utility/InputScorer.h"

namespace UtilityAI {

template <class T>
class ActionWithInputs : public ActionWithInputsBase {
public:
    T GetBest(IContext& context, const std::vector<T>& inputs) {
        T best{};
        float bestScore = 0;
        for (const T& input : inputs) {
            float score = 1;
            for (const engine::Ref<InputScorerBase>& ref : scorers) {
                InputScorerBase* base = ref.Get();
                if (!base) continue;
                auto* scorer = dynamic_cast<InputScorer<T>*>(base);
                if (!scorer)
                    throw std::logic_error("An input scorer does not rate the inputs of its action.");
                score *= scorer->Score(context, input);
            }
            if (score > bestScore) {
                best = input;
                bestScore = score;
            }
        }
        return best;
    }
};

}  // namespace UtilityAI
