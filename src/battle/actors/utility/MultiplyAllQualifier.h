#pragma once
// Scores the product of its scorers' mapped scores (1 without scorers), plus its action's inertia while
// that action is the one this unit runs, so a running action keeps a lead over equal rivals.
#include "battle/actors/utility/Qualifier.h"

namespace UtilityAI {

class MultiplyAllQualifier : public Qualifier {
public:
    float Score(IContext& context) override;
};

}  // namespace UtilityAI
