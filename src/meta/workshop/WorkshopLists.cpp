/*
 * Sorts, searches and edits the item lists behind the workshop screens, and turns the profile's
 * material counts into cells. The lists hold shared pointers, so a list built here points at the
 * same items as the bag, and null entries in a bag are tolerated. Removing items ends in a
 * renumbering, so that posList matches the index again.
 */
#include "meta/workshop/WorkshopLists.h"

#include <algorithm>

#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"

namespace workshop {

// Each field decides only when those before it tie: colour 4 comes before colour 3 whatever the
// types, and ItemID settles the rest.
bool ByColourTypeSet(const ItemController& a, const ItemController& b) {
    if (a.colour != b.colour) return a.colour > b.colour;
    if (a.type != b.type) return a.type < b.type;
    if (a.levelID != b.levelID) return a.levelID > b.levelID;
    return a.ItemID < b.ItemID;
}

bool ByLevelHeroNewest(const ItemController& a, const ItemController& b) {
    if (a.levelItem != b.levelItem) return a.levelItem > b.levelItem;
    if (a.heroID != b.heroID) return a.heroID < b.heroID;
    return a.ItemID > b.ItemID;
}

RecordList<ItemController> EnhanceItems(const RecordList<ItemController>& bag) {
    RecordList<ItemController> list;
    // Nulls are dropped here because the comparator below dereferences both pointers.
    for (const auto& item : bag)
        if (item && item->type != 1 && item->type != 2) list.push_back(item);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return ByColourTypeSet(*a, *b); });
    return list;
}

float EnhanceRoll(RollSource& source) {
    return static_cast<float>(source.Int(0, 99));
}

std::shared_ptr<ItemController> FindItem(const RecordList<ItemController>& bag, int ItemID) {
    auto it = std::find_if(bag.begin(), bag.end(), [&](const auto& i) { return i && i->ItemID == ItemID; });
    return it == bag.end() ? nullptr : *it;
}

bool Holds(const RecordList<ItemController>& list, int ItemID) {
    return FindItem(list, ItemID) != nullptr;
}

void RemoveFromBag(RecordList<ItemController>& bag, const std::vector<int>& ids) {
    std::erase_if(
        bag, [&](const auto& i) { return i && std::find(ids.begin(), ids.end(), i->ItemID) != ids.end(); });
    SortPostList(bag);
}

void SortPostList(RecordList<ItemController>& bag) {
    // A null entry still uses up its index: in a bag of A, null, B the positions become 0 and 2.
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i]) bag[i]->posList = static_cast<int>(i);
}

std::string Fill(std::string text, const std::string& arg) {
    // The search resumes behind the inserted text, so an arg that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size()))
        text.replace(at, 3, arg);
    return text;
}

std::vector<MaterialCell> MaterialCells(const GameManager& p) {
    std::vector<MaterialCell> cells;
    // The index in counts becomes the cell's type: counts of 0, 3, 1 for kind 1 give the cells (1,
    // 1, 3) and (1, 2, 1).
    auto add = [&cells](int kind, const std::vector<int>& counts) {
        for (size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > 0) cells.push_back({kind, static_cast<int>(i), counts[i]});
    };
    add(kUpgradeMaterial, p.MaterialUpgrade);
    add(kConditionMaterial, p.MaterialCondition);
    add(kCraftMaterial, p.NumberMaterial);
    return cells;
}

}  // namespace workshop
