/*
 * Hands the screen templates' references to the field visitor under their text names and registers
 * both types as components; each name string is the key a reference is bound by, separate from the
 * C++ member.
 */
#include "online/ranked/RankedParts.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ranked {

void RankRow::Fields(engine::FieldVisitor& f) {
    f("avatar", avatar);
    f("flag", flag);
    f("name", name);
    f("level", level);
    f("damage", damage);
    f("round", round);
    f("time", time);
    f("heroes", heroes);
    f("heroIcons", heroIcons);
}

void HeroPickBox::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
    f("name", name);
    f("lock", lock);
    f("picked", picked);
}

}  // namespace ranked

ENGINE_COMPONENT(ranked::RankRow);
ENGINE_COMPONENT(ranked::HeroPickBox);
