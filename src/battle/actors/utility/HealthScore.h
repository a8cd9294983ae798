#pragma once
// Raw score: the unit's current health as a fraction of its maximum (0 without a health part).
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class HealthScore : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
};

}  // namespace Framework::UAI
