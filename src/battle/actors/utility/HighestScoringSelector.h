#pragma once
// Scores every qualifier and picks the highest. The default qualifier counts as the earliest candidate,
// ties keep the earlier one and a NaN score never wins (nor is a NaN best ever replaced). The winner's
// own Select then descends into its sub-selector when it has no action.
#include "battle/actors/utility/Selector.h"

namespace UtilityAI {

class HighestScoringSelector : public Selector {
public:
    Qualifier* Select(IContext& context) override;
};

}  // namespace UtilityAI
