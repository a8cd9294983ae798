#pragma once
// The Shiva boss's skill rotation, asked from its brain; it always answers false. The counts live on
// each boss (ShivaActor).
#include <cstdint>

#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class ShivaActor;
}

namespace Framework::AI {

class ShivaMechanic : public BrackwynGames::AI::BrainDecision {
public:
    static constexpr int SKILL_1_NUMBER = 3;
    static constexpr int SKILL_1_2_NUMBER = 3;
    static constexpr int SKILL_1_3_NUMBER = 3;
    static constexpr int SKILL_3_3_NUMBER = 1;
    static constexpr int SKILL_2_NUMBER = 1;
    static constexpr int SKILL_3_NUMBER = 1;
    static constexpr int SKILL_4_NUMBER = 1;
    static constexpr int SKILL_5_NUMBER = 1;

    struct Counters {
        int32_t _skill1Count = 0;
        int32_t _skill12Count = 0;
        int32_t _skill2Count = 0;
        int32_t _skill3Count = 0;
        int32_t _skill4Count = 0;
        int32_t _skill5Count = 0;
        int32_t _skill13Count = 0;
        int32_t _skill33Count = 0;
        bool operator==(const Counters&) const = default;
    };

    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    void ResetSkillCount(Character::ShivaActor& boss) const;
};

}  // namespace Framework::AI
