/*
 * Closes the window on a ShivaActor by dropping the flag and then the counts; for another kind of
 * boss it does nothing.
 */
#include "battle/actors/bosses/ShivaVulnerableState.h"

#include "battle/actors/bosses/ShivaActor.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ShivaVulnerableState::CloseWindow(Actor& boss) {
    if (auto* shiva = dynamic_cast<ShivaActor*>(&boss)) {
        shiva->Vulnerable = false;
        shiva->ResetMechanic();
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ShivaVulnerableState);
