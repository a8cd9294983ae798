#pragma once
// One candidate of a selector: an action to run (or, without one, a sub-selector to descend into) and
// the scorers that rate it for the current context.
#include <vector>

#include "battle/actors/utility/ISelectable.h"
#include "engine/Asset.h"
#include "engine/Ref.h"

namespace UtilityAI {

class Action;
class ContextualScorer;
class Selector;

class Qualifier : public engine::Asset, public ISelectable {
public:
    engine::Ref<Action> action;      // may be none
    engine::Ref<Selector> selector;  // used when there is no action
    std::vector<engine::Ref<ContextualScorer>> scorers;

    // Itself when it has an action, else its selector's choice (none without a selector).
    Qualifier* Select(IContext& context) override;
    virtual float Score(IContext& context) = 0;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace UtilityAI
