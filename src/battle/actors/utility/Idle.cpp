/*
 * Requests the idle state from Begin, so once for each choice that picks this action and not every
 * frame; a context without an actor is skipped.
 */
#include "battle/actors/utility/Idle.h"

#include "battle/actors/Actor.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void Idle::Begin(UtilityAI::IContext& context) {
    if (Character::Actor* actor = ActorContext::From(context).Actor.Get())
        actor->ChangeState<Character::ActorIdleState>();
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::Idle);
