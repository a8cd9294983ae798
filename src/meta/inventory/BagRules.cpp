/*
 * Applies the bag's changes directly to the profile's records. Worn and unworn items share one
 * list: isUse holds the wearer's hero id, or -1 when nobody wears the item, so wearing and taking
 * off only change that field, while a sale erases the record. Actions look an item up by ItemID
 * and settle refusals before they wear, sell or charge. QuickSell and BuyBagSlots move the
 * currency, at prices taken from ItemPrices, and Sell goes through QuickSell.
 */
#include "meta/inventory/BagRules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemPrices.h"

namespace bag_rules {

namespace {

bool ValidType(int type) {
    return type >= 0 && type < kSlots;
}

RecordList<ItemController>::iterator Position(RecordList<ItemController>& bag, int itemId) {
    return std::find_if(bag.begin(), bag.end(), [itemId](const auto& i) { return i && i->ItemID == itemId; });
}

}  // namespace

std::shared_ptr<ItemController> Find(const RecordList<ItemController>& bag, int itemId) {
    for (const auto& item : bag)
        if (item && item->ItemID == itemId) return item;
    return nullptr;
}

std::shared_ptr<ItemController> Worn(const RecordList<ItemController>& bag, int idHr, int type) {
    for (const auto& item : bag)
        if (item && item->isUse == idHr && item->type == type) return item;
    return nullptr;
}

int CountUnworn(const RecordList<ItemController>& bag) {
    return static_cast<int>(
        std::count_if(bag.begin(), bag.end(), [](const auto& i) { return i && i->isUse == -1; }));
}

// Worn items take no room. With 20 slots, 19 unworn items leave place for one more and 20 leave
// none.
bool BagFull(const RecordList<ItemController>& bag, int totalSlotBag) {
    return CountUnworn(bag) >= totalSlotBag;
}

int EquipRefusal(const ItemController& item, int idHr, int heroLevel) {
    if (item.type == kArtifactType && item.heroID != idHr) return kNoticeOtherHero;
    if (heroLevel < item.requied) return kNoticeLevel;
    return 0;
}

// Only an unworn item is accepted, so moving one between heroes takes an Unequip first. A swap
// leaves the unworn count as it was, and filling an empty slot lowers it by one.
int Equip(RecordList<ItemController>& bag, int itemId, int idHr, int heroLevel) {
    std::shared_ptr<ItemController> item = Find(bag, itemId);
    if (!item || item->isUse != -1 || !ValidType(item->type) || idHr < 0 || idHr >= kMostHeroes)
        return kNoticeNone;
    if (int refusal = EquipRefusal(*item, idHr, heroLevel)) return refusal;
    // The old item is released before the new one is marked; the other way round, Worn could
    // return the new item and take it straight off again.
    if (auto old = Worn(bag, idHr, item->type)) old->isUse = -1;
    item->isUse = idHr;
    return 0;
}

int Unequip(RecordList<ItemController>& bag, int itemId, int totalSlotBag) {
    std::shared_ptr<ItemController> item = Find(bag, itemId);
    if (!item || item->isUse == -1) return kNoticeNone;
    if (BagFull(bag, totalSlotBag)) return kNoticeFullBag;
    item->isUse = -1;
    return 0;
}

// ItemID settles the last tie, so items with different ids never compare equal and their order
// does not depend on where they sit in the bag.
bool BagOrder(const ItemController& a, const ItemController& b) {
    if (a.colour != b.colour) return a.colour > b.colour;
    if (a.type != b.type) return a.type < b.type;
    if (a.levelID != b.levelID) return a.levelID > b.levelID;
    if (a.levelItem != b.levelItem) return a.levelItem > b.levelItem;
    return a.ItemID < b.ItemID;
}

RecordList<ItemController> SortedUnworn(const RecordList<ItemController>& bag) {
    RecordList<ItemController> out;
    for (const auto& item : bag)
        if (item && item->isUse == -1) out.push_back(item);
    // The comparison dereferences both sides, which holds because the filter above let no null
    // entry through.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return BagOrder(*a, *b); });
    return out;
}

void SortPostList(RecordList<ItemController>& bag) {
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i]) bag[i]->posList = static_cast<int>(i);
}

SaleResult Sell(GameManager& profile, RecordList<ItemController>& bag, int itemId) {
    return QuickSell(profile, bag, {itemId});
}

SaleResult QuickSell(GameManager& profile, RecordList<ItemController>& bag,
                     const std::vector<int>& markedIds) {
    SaleResult result;
    const std::vector<ItemPrices::Sale> sales = ItemPrices::QuickSellSales(bag, markedIds);
    SortPostList(bag);
    if (sales.empty()) {
        // An empty marking is not a refusal and gives 0; marks that lead to no sale give -1.
        result.notice = markedIds.empty() ? 0 : kNoticeNone;
        return result;
    }
    for (const ItemPrices::Sale& sale : sales) {
        // The position is looked up afresh for each sale, since an erase shifts the items behind
        // it.
        bag.erase(Position(bag, sale.ItemID));
        profile.totalCoin += sale.price;
        GameManager::LogEarnCurrency("SellItem", "Coin", sale.price);
    }
    SortPostList(bag);
    result.coins = ItemPrices::SalesTotal(sales);
    result.sold = static_cast<int>(sales.size());
    return result;
}

SlotPurchase BuyBagSlots(GameManager& profile) {
    if (profile.totalSlotBag >= kMostBagSlots) return {kNoticeNone, 0};
    // The price depends on the slots owned before the purchase, so it is worked out before the
    // count goes up.
    const int price = ItemPrices::BagSlotPrice(profile.totalSlotBag);
    if (profile.totalGem < price) return {kNoticeFewGems, 0};
    profile.totalGem -= price;
    profile.progressSpendGemEvent += price;
    profile.totalSlotBag += kSlotsPerPurchase;
    GameManager::LogSpendCurrency("BuySlotBag", "Gem", price);
    return {0, price};
}

// Goes through the bag in order, so of two items claiming the same hero and slot the earlier one
// keeps it.
int Repair(RecordList<ItemController>& bag) {
    int changed = 0;
    std::set<std::pair<int, int>> taken;  // (hero, slot) already worn
    for (size_t i = 0; i < bag.size(); ++i) {
        ItemController* item = bag[i].get();
        if (!item) continue;
        if (item->posList != static_cast<int>(i)) {
            item->posList = static_cast<int>(i);
            ++changed;
        }
        if (item->isUse == -1) continue;
        const bool wearable = item->isUse >= 0 && item->isUse < kMostHeroes && ValidType(item->type);
        // An unwearable item fails the first test and is never inserted, so it cannot take a slot
        // from a valid item further on.
        if (!wearable || !taken.insert({item->isUse, item->type}).second) {
            item->isUse = -1;
            ++changed;
        }
    }
    return changed;
}

}  // namespace bag_rules
