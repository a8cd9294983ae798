#include "battle/behaviours/CollectAllItems.h"

#include "engine/Reflection.h"

void CollectAllItems::Fields(engine::FieldVisitor& f) {
    f("_UIGamePlay", _UIGamePlay);
    f("_UIGoldDungeon", _UIGoldDungeon);
    f("percentGold", percentGold);
}

ENGINE_COMPONENT(CollectAllItems);
