/*
 * Asks the unit's animation engine whether the current animation is complete, whichever animation
 * that is; a machine without an actor gives false.
 */
#include "battle/actors/decisions/AICompleteAnimation.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AICompleteAnimation::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->AnimationEngine()->IsCurrentAnimationComplete();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AICompleteAnimation);
