#pragma once
// Raw score 0: a placeholder scorer that brains may list; it rates nothing yet.
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class ProximityToClosestEnemy : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
};

}  // namespace Framework::UAI
