/*
 * Changes a modifier's amount in place and turns type names into modifier types.
 */
#include "framework/attributes/AttributeModifier.h"

#include "framework/attributes/Attribute.h"

namespace BrackwynGames::Attributes {

void AttributeModifier::SetValue(float value) {
    _value = value;
    // The amount is stored first, so the recalculation sees it; an unattached modifier just keeps
    // it.
    if (attribute_) attribute_->RecalculateValue();
}

AttributeModType AttributeModifier::StringToType(std::string_view text) {
    if (text == "Flat") return AttributeModType::Flat;
    if (text == "PercentAdd") return AttributeModType::PercentAdd;
    if (text == "PercentMult") return AttributeModType::PercentMult;
    return AttributeModType::Flat;
}

}  // namespace BrackwynGames::Attributes
