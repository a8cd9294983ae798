#pragma once
// Rates one aspect of the context: a raw score mapped through the scorer's own response curve.
#include "battle/actors/utility/ResponseCurve.h"
#include "engine/Asset.h"

namespace UtilityAI {

class IContext;

class ContextualScorer : public engine::Asset {
public:
    ResponseCurve mapping = ResponseCurve::EaseInOut();

    virtual float RawScore(IContext& context) = 0;
    float Score(IContext& context) { return mapping.Evaluate(RawScore(context)); }

    void Fields(engine::FieldVisitor& f) override;
    void OnLoaded() override { mapping.Sort(); }
};

}  // namespace UtilityAI
