#pragma once
// The context of one unit's utility brain: the unit itself.
#include "battle/actors/utility/IContext.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::UAI {

class ActorContext : public UtilityAI::IContext {
public:
    engine::Ref<Character::Actor> Actor;

    // The unit of a context the actor layer is given; any other kind of context is a programming error.
    static ActorContext& From(UtilityAI::IContext& context);
};

}  // namespace Framework::UAI
