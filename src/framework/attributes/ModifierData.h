#pragma once
// A named modifier as statuses, items, talents, skills and tasks store it: the attribute it is meant
// for (a keyword whose last segment is the key) and the modifier itself. Code may override the key.
#include <memory>
#include <string>

#include "engine/Reflection.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class ModifierData {
public:
    using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;

    ModifierData();
    ModifierData(BrackwynGames::Inspector::Keyword attributeName,
                 const BrackwynGames::Attributes::AttributeModifier& mod);
    // A copy holds its own modifier object (the same amount, kind, order and source).
    ModifierData(const ModifierData& o);
    ModifierData& operator=(const ModifierData& o);
    ModifierData(ModifierData&&) noexcept = default;
    ModifierData& operator=(ModifierData&&) noexcept = default;

    // The override set by code when there is one, else the stored keyword's key.
    std::string AttributeName() const;
    void SetAttributeName(const std::string& name) { AttributeNameStr = name; }
    float Value() const { return _mod->Value(); }
    // Recalculates the attribute the modifier is linked to; tells no listener.
    void SetValue(float value) { _mod->SetValue(value); }
    BrackwynGames::Attributes::AttributeModType ModType() const { return _mod->Type(); }
    const ModifierPtr& Modifier() const { return _mod; }

    // Set by code; empty by default.
    std::string AttributeNameStr;

    void Fields(engine::FieldVisitor& f);

private:
    BrackwynGames::Inspector::Keyword _attributeName;
    ModifierPtr _mod;
};

}  // namespace Framework::Attributes
