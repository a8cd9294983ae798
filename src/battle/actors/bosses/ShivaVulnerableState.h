#pragma once
// The Shiva boss's vulnerable window; leaving it clears Vulnerable and starts the rotation afresh.
#include "battle/actors/bosses/BossVulnerableState.h"

namespace Framework::Character {

class ShivaVulnerableState : public BossVulnerableState {
protected:
    void CloseWindow(Actor& boss) override;
};

}  // namespace Framework::Character
