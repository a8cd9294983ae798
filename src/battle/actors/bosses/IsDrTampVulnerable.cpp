/*
 * Reads the flag that also holds DrTampMechanic back from casting; a machine that is no
 * DrTampActor casts to null and gives false.
 */
#include "battle/actors/bosses/IsDrTampVulnerable.h"

#include "battle/actors/bosses/DrTampActor.h"

namespace Framework::AI {

bool IsDrTampVulnerable::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::DrTampActor*>(&machine);
    return boss && boss->Vulnerable;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsDrTampVulnerable);
