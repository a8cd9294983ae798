#pragma once
// How a hit is delivered. Only MELEE and RANGE change a result; the others are carried along.
#include <cstdint>

namespace Framework::Damage {

enum class MethodType : int32_t { MELEE = 0, RANGE = 1, AOE = 2, OVERTIME = 3, REFLECT = 4, NONE = 5 };

}  // namespace Framework::Damage
