#pragma once
// BagRules: what the equipment screen does to the bag, as plain functions over the profile's records: wear
// and take off items under the level, artifact and bag-room rules, count and order the unworn items, sell
// one item or a marked set, and buy bag slots. Items are always found by their ItemID, never by a stored
// index, and every change renumbers posList so it equals the item's index again. Each action returns the
// notice number of a refusal (nothing changed) or 0.
#include <memory>
#include <vector>

#include "game/data/RecordList.h"

class GameManager;
class ItemController;

namespace bag_rules {

constexpr int kSlots = 9;  // worn slots: one per item type
constexpr int kArtifactType = 2;
constexpr int kSlotsPerPurchase = 4;
constexpr int kMostBagSlots = 80;  // the purchase is offered below this many slots
constexpr int kMostHeroes = 18;

constexpr int kNoticeLevel = 4;
constexpr int kNoticeFewGems = 13;
constexpr int kNoticeFullBag = 14;
constexpr int kNoticeOtherHero = 36;
// A refusal the player never meets through the screen (the item is gone or not in a state to act on).
constexpr int kNoticeNone = -1;

std::shared_ptr<ItemController> Find(const RecordList<ItemController>& bag, int itemId);
// The item hero idHr wears in slot type, or none.
std::shared_ptr<ItemController> Worn(const RecordList<ItemController>& bag, int idHr, int type);
// The items no hero wears.
int CountUnworn(const RecordList<ItemController>& bag);
// True when a worn item cannot go back: the unworn items fill every bag slot.
bool BagFull(const RecordList<ItemController>& bag, int totalSlotBag);

// Why hero idHr at heroLevel may not wear the item (36 another hero's artifact, checked first; 4 the level
// it requires), or 0.
int EquipRefusal(const ItemController& item, int idHr, int heroLevel);
// Puts the unworn item itemId on hero idHr; the item the hero wore in that slot goes back to the bag, so an
// equip never needs bag room.
int Equip(RecordList<ItemController>& bag, int itemId, int idHr, int heroLevel);
// Takes a worn item off into the bag (14 when the bag is full).
int Unequip(RecordList<ItemController>& bag, int itemId, int totalSlotBag);

// The bag's order: colour down, type up, levelID down, levelItem down, ItemID up.
bool BagOrder(const ItemController& a, const ItemController& b);
// The unworn items in bag order.
RecordList<ItemController> SortedUnworn(const RecordList<ItemController>& bag);
// posList = index, for every item.
void SortPostList(RecordList<ItemController>& bag);

// Sells one unworn item: its own sell price is credited. The coins paid, or none on a refusal.
struct SaleResult {
    int notice = 0;
    int coins = 0;
    int sold = 0;  // items sold
};
SaleResult Sell(GameManager& profile, RecordList<ItemController>& bag, int itemId);
// Sells the marked items that are in the bag and worn by no hero, each once, in marking order.
SaleResult QuickSell(GameManager& profile, RecordList<ItemController>& bag,
                     const std::vector<int>& markedIds);

// Four more bag slots for gems (13 when too few gems; none at the slot limit). The gems paid.
struct SlotPurchase {
    int notice = 0;
    int gems = 0;
};
SlotPurchase BuyBagSlots(GameManager& profile);

// Repairs what a stored bag may hold that the screens cannot show: posList renumbered, a wearer that is no
// hero id, an item type outside the nine slots and a second item a hero wears in one slot all go back to
// the bag. The number of items changed.
int Repair(RecordList<ItemController>& bag);

}  // namespace bag_rules
