#pragma once
// ItemPrices: the coin and gem numbers of a bag item that the inventory screens show and charge: the sell
// price by colour and upgrade level, the sales of a quick sell, the price of four more bag slots, the upgrade
// level cap and the support-talent discount on upgrade prices. Plain functions over the profile's records;
// the screens only call them.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/RecordList.h"

class ItemController;

namespace ItemPrices {

// [colour][upgrade level]: coins paid for a sold item (red items and artifacts: 10000 at every level).
extern const std::array<std::vector<int>, 5> priceSellAll;
// [level of support talent 8]: the discount on upgrade prices, in percent.
inline constexpr std::array<int, 4> priceTalentDes = {0, 10, 15, 20};
// The support talent that discounts upgrades.
inline constexpr int kDiscountTalent = 8;

// The sell price of an item of that colour and level. A level past the end of its row sells at the row's
// last price and a negative one at the first; an unknown colour sells for 0.
int SellPrice(int colour, int levelItem);
int SellPrice(const ItemController& item);

// One item of a quick sell and the coins it brings.
struct Sale {
    int ItemID = 0;
    int price = 0;
};
// The sales of a quick sell of the marked item ids, in marking order: only items that are in the bag and
// worn by no hero, each id at most once however often it was marked.
std::vector<Sale> QuickSellSales(const RecordList<ItemController>& bag, const std::vector<int>& markedIds);
int SalesTotal(const std::vector<Sale>& sales);

// Gems for four more bag slots: min(500, (totalSlotBag - 40) / 4 x 100 + 100), never below 100.
int BagSlotPrice(int totalSlotBag);

// The highest upgrade level of a colour: 10, 12 or 15 for colours 0 to 2; 0 for red items, artifacts and
// unknown colours, which are not upgraded this way.
int UpgradeLevelCap(int colour);

// The discount percent of the given support talent levels (levelTalentSupportFake); 0 when talent 8 is
// missing or its level is outside the table.
int DiscountPercent(const std::vector<int>& supportTalentLevels);
// price - price x percent / 100, the division rounding down (105 at 10 % costs 95).
int Discounted(int price, int percent);
// Entry levelItem of an upgrade price list "a_b_c"; none when the list is not whole numbers, is too
// short or holds a negative price there.
std::optional<int> ListedPrice(std::string_view priceList, int levelItem);

}  // namespace ItemPrices
