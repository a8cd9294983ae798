/*
 * Starts one animation on entry and adds no per-frame work, so nothing here requests a switch; the
 * animation's name is a configured field.
 */
#include "battle/actors/totems/HealingBarkDeactive.h"

#include "battle/actors/IAnimationEngine.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void HealingBarkDeactive::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_deactiveAnimation", _deactiveAnimation);
}

void HealingBarkDeactive::Enter() {
    State::Enter();
    machine()->AnimationEngine()->ChangeAnimation(_deactiveAnimation, true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HealingBarkDeactive);
