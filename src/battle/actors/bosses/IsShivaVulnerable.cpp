/*
 * Answers whether a ShivaActor has its Vulnerable flag set; the cast gives null for another kind
 * of machine, which reads as false.
 */
#include "battle/actors/bosses/IsShivaVulnerable.h"

#include "battle/actors/bosses/ShivaActor.h"

namespace Framework::AI {

bool IsShivaVulnerable::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::ShivaActor*>(&machine);
    return boss && boss->Vulnerable;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsShivaVulnerable);
