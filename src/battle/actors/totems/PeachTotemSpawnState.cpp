/*
 * Execute polls the animation engine each frame and changes state once the start animation is
 * complete. The state keeps no timer or flag, since the progress lives in the animation engine.
 */
#include "battle/actors/totems/PeachTotemSpawnState.h"

#include "battle/actors/IAnimationEngine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void PeachTotemSpawnState::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_animation", _animation);
    f("_nextState", _nextState.Text());
}

void PeachTotemSpawnState::Execute() {
    State::Execute();
    Actor* totem = machine();
    IAnimationEngine* animation = totem->AnimationEngine();
    // The frame that starts the animation only starts it.
    if (!animation->EnsureSetAnimation(_animation, false)) return;
    if (!animation->IsCurrentAnimationComplete()) return;
    // The type is looked up when it is needed; if the text yields none, the totem stays in this
    // state.
    if (const std::type_info* next = _nextState.Type())
        totem->ChangeState(*next);
    else
        engine::Log::Error("PeachTotemSpawnState on '{}' names no next state ('{}')", gameObject()->name(),
                           _nextState.Text());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PeachTotemSpawnState);
