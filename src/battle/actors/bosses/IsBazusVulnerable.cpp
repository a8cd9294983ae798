/*
 * Answers whether a BazusActor has its Vulnerable flag set; the cast gives null for another kind
 * of machine, which reads as false.
 */
#include "battle/actors/bosses/IsBazusVulnerable.h"

#include "battle/actors/bosses/BazusActor.h"

namespace Framework::AI {

bool IsBazusVulnerable::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::BazusActor*>(&machine);
    return boss && boss->Vulnerable;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsBazusVulnerable);
