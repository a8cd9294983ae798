#pragma once
// The untyped base of the scorers of an action's inputs.
#include "engine/Asset.h"

namespace UtilityAI {

class InputScorerBase : public engine::Asset {};

}  // namespace UtilityAI
