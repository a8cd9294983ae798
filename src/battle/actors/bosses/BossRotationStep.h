#pragma once
// One step of a boss's skill rotation: cast one skill while the step's count stays below its limit. A
// rotation is a short table of steps read top to bottom; RunNextStep runs the first one not used up.
#include <cstdint>
#include <span>

#include "battle/actors/bosses/BossRotationCounts.h"

namespace Framework::Character {
class ISkillEngine;
}

namespace Framework::AI {

struct BossRotationStep {
    enum class Cast {
        RandomBasic,  // forces skill 0 or skill 1, each with chance 1/2
        Force,        // forces skillId, whatever its cooldown
        Normal,       // asks for skillId, which may refuse
    };

    int32_t BossRotationCounts::*count;
    int32_t limit;
    Cast cast;
    int skillId = 0;  // not read by RandomBasic
};

// Counts the first step whose count is below its limit and requests its cast. False, with nothing
// requested, when every step is used up: the caller says what the rotation does then.
bool RunNextStep(std::span<const BossRotationStep> steps, BossRotationCounts& counts,
                 Character::ISkillEngine& skills);

}  // namespace Framework::AI
