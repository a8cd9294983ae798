/*
 * Runs through the reasons against a dash, then measures the distance to the current target. The
 * tests go from the state's presence to its cooldown to the target, as each later step uses what
 * the earlier one made sure of. It only answers; starting the dash is left to the caller.
 */
#include "battle/actors/decisions/NeedToPursuitTarget.h"

#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorPursuitState.h"
#include "engine/Transform.h"

namespace Framework::AI {

bool NeedToPursuitTarget::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    using Character::ActorPursuitState;
    Character::Actor* actor = ActorOf(machine);
    if (!actor || !actor->HasState<ActorPursuitState>()) return false;
    auto* pursuit = actor->GetState<ActorPursuitState>();
    if (pursuit->IsCoodowning()) return false;
    const Character::Actor* target = actor->TargetFinder()->CurrentTargetEnemy();
    if (!target) return false;
    float sqr = (actor->CachedTransform()->position() - target->CachedTransform()->position()).SqrMagnitude();
    return sqr >= pursuit->EndPursuitRange();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::NeedToPursuitTarget);
