#include "battle/actors/bosses/BazusVulnerableState.h"

#include "battle/actors/bosses/BazusActor.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void BazusVulnerableState::CloseWindow(Actor& boss) {
    // The Bazus rotation goes on where it stood.
    if (auto* bazus = dynamic_cast<BazusActor*>(&boss)) bazus->Vulnerable = false;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::BazusVulnerableState);
