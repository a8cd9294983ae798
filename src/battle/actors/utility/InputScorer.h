#pragma once
// Rates one input of type T of an action for the current context.
#include "battle/actors/utility/InputScorerBase.h"

namespace UtilityAI {

class IContext;

template <class T>
class InputScorer : public InputScorerBase {
public:
    virtual float Score(IContext& context, const T& input) = 0;
};

}  // namespace UtilityAI
