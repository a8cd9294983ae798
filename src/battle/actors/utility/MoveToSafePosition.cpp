/*
 * Gives the move order again at each Execute, so it is renewed every frame while the action is
 * current; a context without an actor is skipped.
 */
#include "battle/actors/utility/MoveToSafePosition.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/utility/ActorContext.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void MoveToSafePosition::Execute(UtilityAI::IContext& context) {
    if (Character::Actor* actor = ActorContext::From(context).Actor.Get())
        actor->MovementEngine()->MoveTo(engine::Vector3{0, 0, 0});
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::MoveToSafePosition);
