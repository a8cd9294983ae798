#pragma once
// Puts its modifier on an attribute group when it begins, with itself as source; a group that already
// holds it keeps one (its value is recalculated instead).
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Tasks {

class AddAttributeMod : public BrackwynGames::TaskManagement::Task {
public:
    const Attributes::ModifierData& Mod() const { return _mod; }
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
    Attributes::ModifierData _mod;
};

}  // namespace Framework::Tasks
