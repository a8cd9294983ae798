#pragma once
// The Bazus boss's skill rotation, asked from its brain like any decision: it always answers false and
// its work is the cast it requests. The counts of the rotation live on each boss (BazusActor), not on
// this shared asset, so two Bazus bosses naming one asset keep their own rotations.
#include <cstdint>

#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class BazusActor;
}

namespace Framework::AI {

class BazusMechanic : public BrackwynGames::AI::BrainDecision {
public:
    static constexpr int SKILL_1_NUMBER = 3;
    static constexpr int SKILL_1_2_NUMBER = 2;
    static constexpr int SKILL_1_3_NUMBER = 2;
    static constexpr int SKILL_3_3_NUMBER = 1;
    static constexpr int SKILL_2_NUMBER = 1;
    static constexpr int SKILL_3_NUMBER = 1;
    static constexpr int SKILL_4_NUMBER = 1;
    static constexpr int SKILL_5_NUMBER = 1;

    // How often each step of the rotation ran since the last clear.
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

    // False on every unit; on a BazusActor it requests the rotation's next cast.
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    // Sets all eight counts of that boss to 0.
    void ResetSkillCount(Character::BazusActor& boss) const;
};

}  // namespace Framework::AI
