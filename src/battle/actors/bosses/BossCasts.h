#pragma once
// The casts the boss rotations request.
#include "battle/skills/ISkillEngine.h"
#include "framework/util/MathUtils.h"

namespace Framework::AI::BossCasts {

// Forces skill 0 or skill 1, each with chance 1/2.
inline void RandomBasic(Character::ISkillEngine& skills) {
    skills.ForceCastSkillById(BrackwynGames::Util::MathUtils::RandomBoolean() ? 0 : 1);
}

}  // namespace Framework::AI::BossCasts
