#pragma once
// Raw score 0: its settings are kept for the brains that list them but rate nothing yet.
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class ThreatAhead : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _damageWeight = 0;
    float _healthWeight = 0;
    float _distance = 0;
    float _angleMin = 0;
    float _angleMax = 0;
};

}  // namespace Framework::UAI
