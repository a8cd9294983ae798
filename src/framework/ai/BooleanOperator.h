/*
 * Tells how one answer joins a running boolean; NONE overwrites it.
 */
#pragma once
#include <cstdint>

namespace BrackwynGames::AI {

enum class BooleanOperator : int32_t { AND = 0, OR = 1, NONE = 2 };

}  // namespace BrackwynGames::AI
