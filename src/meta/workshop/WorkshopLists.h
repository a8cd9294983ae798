#pragma once
// WorkshopLists: which bag items the workshop screens offer and in what order, and the enhance tab's roll.
// The upgrade tab lists every upgradable item, worn or not; the awakening screen lists the unworn items it
// may feed; the artifact screen the unworn artifacts. Each list is sorted the way its screen shows it.
#include <memory>
#include <string>
#include <vector>

#include "game/data/RecordList.h"

class GameManager;
class ItemController;
class RollSource;

namespace workshop {

// Colour descending, then type ascending, then levelID descending, then ItemID ascending.
bool ByColourTypeSet(const ItemController& a, const ItemController& b);
// Level descending, then heroID ascending, then ItemID descending (the newer first).
bool ByLevelHeroNewest(const ItemController& a, const ItemController& b);

// The upgrade tab's items: every bag item but red items and artifacts, worn or not, sorted.
RecordList<ItemController> EnhanceItems(const RecordList<ItemController>& bag);

// The enhance tab's roll: a whole number 0 to 99, so a chance p succeeds on ceil(p) rolls of 100 and a
// chance of 100 never fails.
float EnhanceRoll(RollSource& source);

// The bag item of that id; null for none.
std::shared_ptr<ItemController> FindItem(const RecordList<ItemController>& bag, int ItemID);
// Whether the list holds an item of that id.
bool Holds(const RecordList<ItemController>& list, int ItemID);
// Removes the items of these ids from the bag and renumbers every item's posList to its index.
void RemoveFromBag(RecordList<ItemController>& bag, const std::vector<int>& ids);
void SortPostList(RecordList<ItemController>& bag);

// The materials tab's cells: upgrade materials (kind 1), then soul lamps (kind 2), then crafting
// materials (kind 0), each in index order and only those held (count above 0).
struct MaterialCell {
    int typeMaterial = 0;
    int type = 0;
    int count = 0;
    bool operator==(const MaterialCell&) const = default;
};
inline constexpr int kCraftMaterial = 0, kUpgradeMaterial = 1, kConditionMaterial = 2;
std::vector<MaterialCell> MaterialCells(const GameManager& profile);

// A localized format with every "{0}" replaced by arg.
std::string Fill(std::string text, const std::string& arg);

}  // namespace workshop
