#pragma once
// The Bazus boss's vulnerable window; leaving it clears Vulnerable and keeps the rotation counts.
#include "battle/actors/bosses/BossVulnerableState.h"

namespace Framework::Character {

class BazusVulnerableState : public BossVulnerableState {
protected:
    void CloseWindow(Actor& boss) override;
};

}  // namespace Framework::Character
