#pragma once
// The DrTamp boss's skill rotation in three phases (main, after the hidden-colour lightning, and the
// stretch after it), asked from its brain; it always answers false. The counts live on each boss
// (DrTampActor) and the phases share them: a phase entered without a clear skips the steps whose counts
// the previous phase used up.
#include "battle/actors/bosses/BossRotationCounts.h"
#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class DrTampActor;
}

namespace Framework::AI {

class DrTampMechanic : public BrackwynGames::AI::BrainDecision {
public:
    // The counts live on each boss; the rotation steps through some of them.
    using Counters = BossRotationCounts;

    // How many times each step of the rotation runs before the next.
    static constexpr int SKILL_1_NUMBER = 3;
    static constexpr int SKILL_1_2_NUMBER = 2;
    static constexpr int SKILL_1_3_NUMBER = 1;
    static constexpr int SKILL_1_4_NUMBER = 2;
    static constexpr int SKILL_2_NUMBER = 1;
    static constexpr int SKILL_3_NUMBER = 1;
    static constexpr int SKILL_4_NUMBER = 1;
    static constexpr int SKILL_4_2_NUMBER = 1;

    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    void ResetSkillCount(Character::DrTampActor& boss) const;
};

}  // namespace Framework::AI
