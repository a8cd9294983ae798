#pragma once
// A node that picks one of its qualifiers (or its default qualifier) for the current context.
#include <vector>

#include "battle/actors/utility/ISelectable.h"
#include "engine/Asset.h"
#include "engine/Ref.h"

namespace UtilityAI {

class Qualifier;

class Selector : public engine::Asset, public ISelectable {
public:
    engine::Ref<Qualifier> defaultQualifier;         // may be none
    std::vector<engine::Ref<Qualifier>> qualifiers;  // in order

    // The chosen qualifier whose action is to run, or none.
    Qualifier* Select(IContext& context) override = 0;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace UtilityAI
