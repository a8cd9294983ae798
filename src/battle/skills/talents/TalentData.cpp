/*
 * Exposes a talent's ids and level templates to the field visitor and looks a template up by
 * level.
 */
#include "battle/skills/talents/TalentData.h"
#include "battle/actors/Actor.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void TalentData::Fields(engine::FieldVisitor& f) {
    f("_setId", _setId);
    f("_id", _id);
    f("_talentLevels", _talentLevels);
}

engine::GameObject* TalentData::GetTemplate(int level) const {
    // With three levels, 0 to 2 pass; -1 must stop here, before the cast to size_t turns it into a
    // huge index.
    if (level < 0 || level >= LevelCount()) return nullptr;
    return _talentLevels[static_cast<size_t>(level)].Get();
}

}  // namespace Framework::Talents

ENGINE_ASSET(Framework::Talents::TalentData);
