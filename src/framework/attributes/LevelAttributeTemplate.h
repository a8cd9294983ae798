#pragma once
// A data asset of attributes by level: each named attribute holds one modifier per level.
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "framework/attributes/LevelAttribute.h"

namespace Framework::Attributes {

class LevelAttributeTemplate : public engine::Asset {
public:
    const std::vector<LevelAttribute>& LevelAttributes() const { return _levelAttributes; }
    std::vector<LevelAttribute>& MutableLevelAttributes() { return _levelAttributes; }
    // The modifier at that level of the first attribute whose key is name; none when no attribute has
    // that name, or (with an error in the log) when the level lies outside its list.
    const BrackwynGames::Attributes::AttributeModifier* GetData(const std::string& name, int level) const;
    // The attribute entry at that position; none outside the list.
    const LevelAttribute* GetLevelAttribute(int level) const;

    void Fields(engine::FieldVisitor& f) override { f("_levelAttributes", _levelAttributes); }

private:
    std::vector<LevelAttribute> _levelAttributes;
};

}  // namespace Framework::Attributes
