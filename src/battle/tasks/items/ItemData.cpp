/*
 * Looks up an item template by level, answering null for a level without one.
 */
#include "battle/tasks/items/ItemData.h"
#include "battle/actors/Actor.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ItemData::Fields(engine::FieldVisitor& f) {
    f("_groupId", _groupId);
    f("_id", _id);
    f("_templates", _templates);
}

engine::GameObject* ItemData::GetTemplate(int level) const {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. With three templates, levels 0 to 2 pass.
    if (level < 0 || level >= LevelCount()) return nullptr;
    return _templates[static_cast<size_t>(level)].Get();
}

}  // namespace Framework::Items

ENGINE_ASSET(Framework::Items::ItemData);
