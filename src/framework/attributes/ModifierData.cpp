/*
 * Keeps each ModifierData the owner of a separate modifier object, so that changing one copy's
 * amount leaves the other's alone.
 */
#include "framework/attributes/ModifierData.h"

namespace Framework::Attributes {

using BrackwynGames::Attributes::AttributeModifier;

// Starts with a default modifier, because Value, SetValue and Fields dereference the pointer
// unchecked.
ModifierData::ModifierData() : _mod(std::make_shared<AttributeModifier>()) {}

ModifierData::ModifierData(BrackwynGames::Inspector::Keyword attributeName, const AttributeModifier& mod)
    : _attributeName(std::move(attributeName)), _mod(std::make_shared<AttributeModifier>(mod)) {}

ModifierData::ModifierData(const ModifierData& o)
    : AttributeNameStr(o.AttributeNameStr),
      _attributeName(o._attributeName),
      _mod(std::make_shared<AttributeModifier>(*o._mod)) {}

ModifierData& ModifierData::operator=(const ModifierData& o) {
    if (this == &o) return *this;
    AttributeNameStr = o.AttributeNameStr;
    _attributeName = o._attributeName;
    // Puts a new object in place instead of writing into the old one, so an attribute still
    // sharing the old modifier is unaffected.
    _mod = std::make_shared<AttributeModifier>(*o._mod);
    return *this;
}

std::string ModifierData::AttributeName() const {
    return AttributeNameStr.empty() ? _attributeName.Key() : AttributeNameStr;
}

void ModifierData::Fields(engine::FieldVisitor& f) {
    f("_attributeName", _attributeName);
    // Visits the modifier object itself, not the pointer.
    f("_mod", *_mod);
}

}  // namespace Framework::Attributes
