/*
 * Sets a minion's base values in two passes, the master's first and the listed ones second,
 * touching only keys the minion already has.
 */
#include "framework/attributes/MinionAttributeOverride.h"

#include "framework/attributes/AttributeGroup.h"

namespace Framework::Attributes {

void MinionAttributeOverride::SetAttributes(AttributeGroup* minion, AttributeGroup* master) {
    if (!_hasOverrideAttributes || !minion) return;
    if (master)
        for (std::string_view key : master->AttributeNames())
            if (minion->HasAttribute(key)) minion->SetBaseValue(key, master->GetAttributeBaseValue(key));
    // Runs last so that a listed value replaces the copied one, and also runs without a master.
    for (const AttributeData& entry : _overrideAttributes) {
        const std::string_view key = entry.NameView();
        if (minion->HasAttribute(key)) minion->SetBaseValue(key, entry.Attribute().BaseValue());
    }
}

}  // namespace Framework::Attributes

ENGINE_COMPONENT(Framework::Attributes::MinionAttributeOverride);
