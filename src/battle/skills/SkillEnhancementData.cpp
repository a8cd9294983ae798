/*
 * Reads a skill id and its templates as asset data and finds a template by its variation index.
 */
#include "battle/skills/SkillEnhancementData.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void SkillEnhancementData::Fields(engine::FieldVisitor& f) {
    f("_skillId", _skillId);
    f("_skillTemplates", _skillTemplates);
}

engine::GameObject* SkillEnhancementData::GetSkillTemplate(int variation) const {
    // Negative values are refused before the cast to size_t, which would turn -1 into a huge
    // index.
    if (variation < 0 || variation >= static_cast<int>(_skillTemplates.size())) return nullptr;
    return _skillTemplates[static_cast<size_t>(variation)].Get();
}

}  // namespace Framework::Skills

ENGINE_ASSET(Framework::Skills::SkillEnhancementData);
