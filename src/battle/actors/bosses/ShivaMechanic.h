#pragma once
// The Shiva boss's skill rotation, asked from its brain; it always answers false. The counts live on
// each boss (ShivaActor).
#include "battle/actors/bosses/BossRotationCounts.h"
#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class ShivaActor;
}

namespace Framework::AI {

class ShivaMechanic : public BrackwynGames::AI::BrainDecision {
public:
    // The counts live on each boss; the rotation steps through some of them.
    using Counters = BossRotationCounts;

    // How many times each step of the rotation runs before the next.
    static constexpr int SKILL_1_NUMBER = 3;
    static constexpr int SKILL_1_2_NUMBER = 3;
    static constexpr int SKILL_1_3_NUMBER = 3;
    static constexpr int SKILL_3_3_NUMBER = 1;
    static constexpr int SKILL_2_NUMBER = 1;
    static constexpr int SKILL_3_NUMBER = 1;
    static constexpr int SKILL_4_NUMBER = 1;
    static constexpr int SKILL_5_NUMBER = 1;

    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    void ResetSkillCount(Character::ShivaActor& boss) const;
};

}  // namespace Framework::AI
