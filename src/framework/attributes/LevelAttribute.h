#pragma once
// One attribute of a level template: its name and one modifier per level (index = level).
#include <vector>

#include "engine/Reflection.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class LevelAttribute {
public:
    const BrackwynGames::Inspector::Keyword& AttributeName() const { return _attributeName; }
    std::vector<BrackwynGames::Attributes::AttributeModifier>& ModData() { return _modData; }
    const std::vector<BrackwynGames::Attributes::AttributeModifier>& ModData() const { return _modData; }
    void Fields(engine::FieldVisitor& f) {
        f("_attributeName", _attributeName);
        f("_modData", _modData);
    }

private:
    BrackwynGames::Inspector::Keyword _attributeName;
    std::vector<BrackwynGames::Attributes::AttributeModifier> _modData;
};

}  // namespace Framework::Attributes
