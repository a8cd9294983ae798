/*
 * Turns zero health into the lasting Die flag and shuts the unit down at that moment.
 */
#include "battle/actors/decisions/AIDead.h"

#include "battle/actors/IHealth.h"
#include "battle/actors/decisions/ActorMachine.h"
#include "battle/effects/IStatusEngine.h"

namespace Framework::AI {

bool AIDead::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    // A unit already marked leaves here, so the shutdown below runs only on the call that sets the
    // flag.
    if (actor->Die()) return true;
    const Character::IHealth* health = actor->Health();
    if (!health) return false;
    actor->SetDie(health->CurrentHealth() <= 0);
    if (!actor->Die()) return false;
    actor->SetEnableAI(false);
    actor->StatusEngine()->SetIsLocked(true);
    actor->StatusEngine()->ClearAllStatus(false);
    return true;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIDead);
