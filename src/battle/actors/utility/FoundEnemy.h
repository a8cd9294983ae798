#pragma once
// Raw score 1 while the unit's target finder sees an enemy, else 0.
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class FoundEnemy : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
};

}  // namespace Framework::UAI
