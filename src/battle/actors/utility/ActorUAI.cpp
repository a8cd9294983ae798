#include "battle/actors/utility/ActorUAI.h"

#include "battle/actors/Actor.h"
#include "battle/actors/utility/AIDebuggingHook.h"
#include "battle/actors/utility/Brain.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void ActorUAI::Fields(engine::FieldVisitor& f) {
    f("_brain", _brain);
}

void ActorUAI::Awake() {
    _ai = std::make_unique<UtilityAI::AI>(_brain.Get());
    _actor = gameObject()->GetInterface<Character::Actor>();
    _context = std::make_unique<ActorContext>();
    _context->Actor = _actor;
}

void ActorUAI::Update() {
    Character::Actor* actor = _actor.Get();
    if (!actor || !actor->EnableAI() || !_ai) return;
    _ai->Process(*this);
}

void ActorUAI::OnDestroy() {
    // The watch is by identity only; a destroyed provider must not be mistaken for a new one.
    if (UtilityAI::AIDebuggingHook::currentDebuggedContextProvider == this)
        UtilityAI::AIDebuggingHook::currentDebuggedContextProvider = nullptr;
}

}  // namespace Framework::UAI

ENGINE_COMPONENT(Framework::UAI::ActorUAI);
