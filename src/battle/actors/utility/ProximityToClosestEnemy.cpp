/*
 * Gives the response curve a constant raw score of 0.
 */
#include "battle/actors/utility/ProximityToClosestEnemy.h"

#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

float ProximityToClosestEnemy::RawScore(UtilityAI::IContext& context) {
    // Called for its type check alone: a context of another kind throws.
    ActorContext::From(context);
    return 0;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::ProximityToClosestEnemy);
