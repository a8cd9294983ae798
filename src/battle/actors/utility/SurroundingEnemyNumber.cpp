/*
 * Scores crowding by walking the enemies that the actor's target finder has in sight and counting
 * those near the actor's position.
 */
#include "battle/actors/utility/SurroundingEnemyNumber.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::UAI {

void SurroundingEnemyNumber::Fields(engine::FieldVisitor& f) {
    ContextualScorer::Fields(f);
    f("_sqrRadius", _sqrRadius);
}

float SurroundingEnemyNumber::RawScore(UtilityAI::IContext& context) {
    Character::Actor* actor = ActorContext::From(context).Actor.Get();
    // Without an actor or a transform there is no centre to measure from, so the score equals that
    // of no enemy nearby.
    if (!actor || !actor->CachedTransform()) return 0;
    const engine::Vector3 at = actor->CachedTransform()->position();
    int count = 0;
    for (const engine::Ref<Character::Actor>& ref : actor->TargetFinder()->InSightEnemy()) {
        Character::Actor* enemy = ref.Get();
        if (!enemy || !enemy->CachedTransform()) continue;
        // Both sides are squared, which saves the square root: a _sqrRadius of 9 reaches 3 units,
        // edge included.
        if ((enemy->CachedTransform()->position() - at).SqrMagnitude() <= _sqrRadius) ++count;
    }
    // Seven enemies give 0.07; the count is not capped, so more than 100 would exceed 1.
    return count / 100.0f;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::SurroundingEnemyNumber);
