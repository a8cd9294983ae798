#pragma once
// A utility brain: how often to choose, and the root selector of its tree of qualifiers and actions.
// A shared data asset: every unit that runs it keeps its own running state in its runner and context.
#include "battle/actors/utility/AISettings.h"
#include "engine/Asset.h"
#include "engine/Ref.h"

namespace UtilityAI {

class Selector;

class Brain : public engine::Asset {
public:
    AISettings settings;
    engine::Ref<Selector> root;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace UtilityAI
