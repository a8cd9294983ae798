/*
 * Passes the unit's health share on to the response curve; a missing actor gives 0 just as a
 * missing health part does, so the curve cannot tell these from empty health.
 */
#include "battle/actors/utility/HealthScore.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

float HealthScore::RawScore(UtilityAI::IContext& context) {
    Character::Actor* actor = ActorContext::From(context).Actor.Get();
    Character::IHealth* health = actor ? actor->Health() : nullptr;
    return health ? health->CurrentHealthPercentage() : 0.0f;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::HealthScore);
