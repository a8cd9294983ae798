/*
 * Turns the target finder's sight check into a raw score for the response curve; a context whose
 * actor is gone scores 0 instead of failing.
 */
#include "battle/actors/utility/FoundEnemy.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

float FoundEnemy::RawScore(UtilityAI::IContext& context) {
    Character::Actor* actor = ActorContext::From(context).Actor.Get();
    return actor && actor->TargetFinder()->HasEnemyInSight() ? 1.0f : 0.0f;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::FoundEnemy);
