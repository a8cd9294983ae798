#pragma once
// The Bazus boss's skill rotation, asked from its brain like any decision: it always answers false and
// its work is the cast it requests. The counts of the rotation live on each boss (BazusActor), not on
// this shared asset, so two Bazus bosses naming one asset keep their own rotations.
#include "battle/actors/bosses/BossRotationCounts.h"
#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class BazusActor;
}

namespace Framework::AI {

class BazusMechanic : public BrackwynGames::AI::BrainDecision {
public:
    // The counts live on each boss; the rotation steps through some of them.
    using Counters = BossRotationCounts;

    // How many times each step of the rotation runs before the next.
    static constexpr int SKILL_1_NUMBER = 3;
    static constexpr int SKILL_1_2_NUMBER = 2;
    static constexpr int SKILL_1_3_NUMBER = 2;
    static constexpr int SKILL_3_3_NUMBER = 1;
    static constexpr int SKILL_2_NUMBER = 1;
    static constexpr int SKILL_3_NUMBER = 1;
    static constexpr int SKILL_4_NUMBER = 1;
    static constexpr int SKILL_5_NUMBER = 1;

    // False on every unit; on a BazusActor it requests the rotation's next cast.
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    // Sets every rotation count of that boss to 0.
    void ResetSkillCount(Character::BazusActor& boss) const;
};

}  // namespace Framework::AI
