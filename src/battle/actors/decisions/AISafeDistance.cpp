/*
 * Looks up the nearest threat through the unit's keep-distance state, stores it there and answers
 * whether it is far enough away. Asking is therefore not neutral: outside the cooldown each call
 * replaces the stored threat, with null when none is found.
 */
#include "battle/actors/decisions/AISafeDistance.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorKeepDistanceState.h"
#include "engine/Transform.h"

namespace Framework::AI {

bool AISafeDistance::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    auto* keep = actor->GetState<Character::ActorKeepDistanceState>();
    // Leaves before the search, so the threat stored earlier stays untouched during the cooldown.
    if (keep->IsCooldowning()) return true;
    Character::Actor* threat = keep->FindPotentialThreat();
    keep->SetCurrentThreat(threat);
    if (!threat) return true;
    float sqr = (threat->CachedTransform()->position() - actor->CachedTransform()->position()).SqrMagnitude();
    // Both sides are squared, which spares a root. With Distance 4, a threat 3 away gives 9 >= 16,
    // unsafe; one exactly 4 away is safe.
    return sqr >= keep->Distance() * keep->Distance();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AISafeDistance);
