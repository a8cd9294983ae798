#pragma once
// ItemStats: the stats of a piece of equipment, declared once: the main stats, then the sub-stats. The item
// record, the shop offer and their stored twins hold them under these names, which are also their JSON and
// store keys, in this order; the factories take them as one value. A new stat is one line below.
#include "engine/Reflection.h"
#include "game/data/SameValue.h"
#include "game/data/TrackedField.h"

// X(type, name) for every stat, in the stored order.
#define RAVUDE_ITEM_STATS(X) \
    X(float, HP)             \
    X(float, ATK)            \
    X(float, Armor)          \
    X(float, AntiMagic)      \
    X(float, Speed)          \
    X(float, AtkSpeed)       \
    X(float, Dodge)          \
    X(float, Crit)           \
    X(float, CritDamage)     \
    X(int, subATK)           \
    X(int, subArmor)         \
    X(float, subAntiMagic)   \
    X(float, subSpeed)       \
    X(float, subAtkSpeed)    \
    X(float, subDodge)       \
    X(float, subHP)          \
    X(float, subCrit)

struct ItemStats {
#define RAVUDE_ITEM_STAT_FIELD(type, name) Tracked<type> name{};
    RAVUDE_ITEM_STATS(RAVUDE_ITEM_STAT_FIELD)
#undef RAVUDE_ITEM_STAT_FIELD
    // Bit for bit (SameValue), every stat compared without a branch.
    bool operator==(const ItemStats& other) const {
#define RAVUDE_ITEM_STAT_SAME(type, name) &static_cast<int>(same_value::Number(name, other.name))
        return (1 RAVUDE_ITEM_STATS(RAVUDE_ITEM_STAT_SAME)) != 0;
#undef RAVUDE_ITEM_STAT_SAME
    }

    void Fields(engine::FieldVisitor& f) {
#define RAVUDE_ITEM_STAT_VISIT(type, name) f(#name, name.Edit());
        RAVUDE_ITEM_STATS(RAVUDE_ITEM_STAT_VISIT)
#undef RAVUDE_ITEM_STAT_VISIT
    }
};
