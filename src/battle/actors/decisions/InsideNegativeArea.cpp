/*
 * Checks the dodge state first and asks the area manager about the unit's position only when a
 * dodge is possible. Without an area manager the answer is false.
 */
#include "battle/actors/decisions/InsideNegativeArea.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/pathfinding/AreaManager.h"
#include "battle/actors/states/ActorDodgeState.h"
#include "engine/Transform.h"

namespace Framework::AI {

bool InsideNegativeArea::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    auto* dodge = actor->GetState<Character::ActorDodgeState>();
    if (dodge->IsCooldowning() || dodge->Lock()) return false;
    auto* areas = PathFinding::AreaManager::DoesInstanceExist();
    // 1 - TeamId() names the other side: team 0 asks about areas of team 1, and team 1 about those
    // of team 0. This works for the team numbers 0 and 1 only.
    return areas && areas->InsideNegativeArea(actor->CachedTransform()->position(), 1 - actor->TeamId(),
                                              dodge->DangerousThreshold());
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::InsideNegativeArea);
