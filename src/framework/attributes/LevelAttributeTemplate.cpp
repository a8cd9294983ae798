/*
 * Looks up level data in the asset's list, by attribute name and level or by plain position.
 */
#include "framework/attributes/LevelAttributeTemplate.h"

#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Framework::Attributes {

const BrackwynGames::Attributes::AttributeModifier* LevelAttributeTemplate::GetData(const std::string& name,
                                                                                    int level) const {
    for (const LevelAttribute& a : _levelAttributes) {
        // The search ends at the first match, so a later entry with the same name is never
        // reached.
        if (a.AttributeName().Key() != name) continue;
        // With three modifiers, levels 0 to 2 pass.
        if (level < 0 || level >= static_cast<int>(a.ModData().size())) {
            engine::Log::Error("LevelAttributeTemplate '{}': level {} of '{}' is outside its {} levels",
                               path(), level, name, a.ModData().size());
            return nullptr;
        }
        // Points into the asset's own vector, so resizing that list can leave the pointer
        // dangling.
        return &a.ModData()[static_cast<size_t>(level)];
    }
    return nullptr;
}

const LevelAttribute* LevelAttributeTemplate::GetLevelAttribute(int level) const {
    if (level < 0 || level >= static_cast<int>(_levelAttributes.size())) return nullptr;
    return &_levelAttributes[static_cast<size_t>(level)];
}

}  // namespace Framework::Attributes

ENGINE_ASSET(Framework::Attributes::LevelAttributeTemplate);
