/*
 * Ends the DrTamp boss's vulnerable window: DrTampMechanic casts nothing while Vulnerable is set,
 * and the cleared counts let its rotation start from the first step.
 */
#include "battle/actors/bosses/DrTampVulnerableState.h"

#include "battle/actors/bosses/DrTampActor.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void DrTampVulnerableState::CloseWindow(Actor& boss) {
    if (auto* drTamp = dynamic_cast<DrTampActor*>(&boss)) {
        drTamp->Vulnerable = false;
        drTamp->ResetMechanic();
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::DrTampVulnerableState);
