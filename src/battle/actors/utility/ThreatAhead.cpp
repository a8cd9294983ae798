/*
 * Exposes its five settings, after those of the base scorer, to the field visitor and scores 0 for
 * every context. The settings have no influence on the score.
 */
#include "battle/actors/utility/ThreatAhead.h"

#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void ThreatAhead::Fields(engine::FieldVisitor& f) {
    ContextualScorer::Fields(f);
    f("_damageWeight", _damageWeight);
    f("_healthWeight", _healthWeight);
    f("_distance", _distance);
    f("_angleMin", _angleMin);
    f("_angleMax", _angleMax);
}

float ThreatAhead::RawScore(UtilityAI::IContext& context) {
    ActorContext::From(context);
    return 0;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::ThreatAhead);
