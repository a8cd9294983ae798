/*
 * Looks for the CC tag rather than for named statuses, so any status that carries the tag counts;
 * no actor gives false.
 */
#include "battle/actors/decisions/AIIsBeingCC.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/effects/IStatusEngine.h"

namespace Framework::AI {

bool AIIsBeingCC::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->StatusEngine()->HasStatusWithTag(Status::StatusTag::CC);
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIIsBeingCC);
