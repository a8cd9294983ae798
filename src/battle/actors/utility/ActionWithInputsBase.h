#pragma once
// An action that picks the best of several inputs, rated by its input scorers.
#include <vector>

#include "battle/actors/utility/Action.h"
#include "battle/actors/utility/InputScorerBase.h"
#include "engine/Ref.h"

namespace UtilityAI {

class ActionWithInputsBase : public Action {
public:
    std::vector<engine::Ref<InputScorerBase>> scorers;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace UtilityAI
