/*
 * Recomputes item stats from catalogue values and the item's own level and colour. ResetAll walks
 * the bag, the DataController overload finds the entry, and the other overload writes the result.
 */
#include "game/items/ResetAllOldItem.h"

#include "game/data/DataController.h"
#include "game/data/ItemController.h"

namespace item_rebuild {

namespace {

// Artifacts (colour 4) carry no main stats in the catalogue: they grow by nothing here.
float GrowthOf(int colour) {
    return colour >= 0 && colour < static_cast<int>(kGrowthPercent.size())
               ? static_cast<float>(kGrowthPercent[static_cast<size_t>(colour)])
               : 0.0f;
}

// Growth is linear, not compounded: base 200 at 20 percent and level 3 gives 200 * 20 / 100 * 3 +
// 200 = 320. Level 0 gives the base.
float Grown(float base, float hs, int level) {
    return base * hs / 100 * static_cast<float>(level) + base;
}

}  // namespace

bool ResetOldItems(ItemController& item, const ItemController& entry) {
    if (item.type == kRedItem) return false;
    item.nameImage = entry.nameImage;
    const float hs = GrowthOf(item.colour);
    const int level = item.levelItem;
    item.ATK = Grown(entry.ATK, hs, level);
    item.HP = Grown(entry.HP, hs, level);
    item.Armor = Grown(entry.Armor, hs, level);
    item.AtkSpeed = Grown(entry.AtkSpeed, hs, level);
    item.Speed = Grown(entry.Speed, hs, level);
    item.AntiMagic = Grown(entry.AntiMagic, hs, level);
    // Crit damage grows by a flat 1 per level, whatever the colour.
    if (item.type == kRing) item.CritDamage = entry.CritDamage + static_cast<float>(level);
    return true;
}

// The entry is looked up by type, levelID, colour and heroID together.
bool ResetOldItems(ItemController& item, DataController& data) {
    if (item.type == kRedItem) return false;
    auto entry = data.GetInfoItemBytype(item.type, item.levelID, item.colour, item.heroID);
    return entry && ResetOldItems(item, *entry);
}

int ResetAll(DataController& data) {
    int rebuilt = 0;
    // Empty slots are skipped and not counted.
    for (const auto& item : data.ItemBags)
        if (item && ResetOldItems(*item, data)) ++rebuilt;
    return rebuilt;
}

}  // namespace item_rebuild
