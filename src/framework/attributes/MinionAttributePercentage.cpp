/*
 * Fills a minion's base values in two steps: a bulk copy scaled by the global percentage, then the
 * individually scaled keys, which overwrite the copy's result.
 */
#include "framework/attributes/MinionAttributePercentage.h"

#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Attributes {

void MinionAttributePercentage::Fields(engine::FieldVisitor& f) {
    f("_globalPercentage", _globalPercentage);
    f("_mods", _mods);
    f("_ignoreKeys", _ignoreKeys);
}

bool MinionAttributePercentage::IsIgnore(const std::string& key) const {
    if (!_hasIgnoreKeys) return false;
    for (const auto& k : _ignoreKeys)
        if (k.Key() == key) return true;
    return false;
}

void MinionAttributePercentage::SetAttributes(AttributeGroup* minion, AttributeGroup* master) {
    if (master && minion) {
        // The ignore list applies to both steps: it is handed to the copy here and checked again
        // for each scaled key below.
        if (_hasIgnoreKeys)
            minion->Copy(*master, _ignoreKeys, _globalPercentage);
        else
            minion->Copy(*master, _globalPercentage);
    }
    // The scaled keys read the master's final values: without a master there is nothing to scale.
    if (!_hasMods || !master) return;
    for (const MinionAttributeModifier& entry : _mods) {
        std::string key = entry.ModifierName.Key();
        if (IsIgnore(key)) continue;
        float v = master->GetAttributeValue(key);
        // For a master's final value of 150 and a percentage of 0.5, the minion's base becomes 75,
        // whatever the copy had set.
        if (minion) minion->SetBaseValue(key, v * entry.Percentage);
    }
}

}  // namespace Framework::Attributes

ENGINE_COMPONENT(Framework::Attributes::MinionAttributePercentage);
