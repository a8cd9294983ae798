#pragma once
// Tags a skill may carry; the battle only tests ONE_HIT (front-hit shields let those hits through unless
// they are set to stop them too).
#include <cstdint>

namespace Framework::Skills {

enum class SkillTag : int32_t { PASSIVE = 0, SUPPORT = 1, BUFF = 2, ONE_HIT = 3 };

}  // namespace Framework::Skills
