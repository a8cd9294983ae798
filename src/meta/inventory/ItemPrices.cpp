/*
 * Works out item prices with functions that change neither the bag nor the profile. For a quick
 * sell, QuickSellSales filters the marked ids and prices each through SellPrice, and SalesTotal
 * adds them up. For an upgrade, ListedPrice reads the base price, DiscountPercent the talent's
 * percentage, and Discounted applies it. Table indices are checked or clamped before use.
 */
#include "meta/inventory/ItemPrices.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "game/data/ItemController.h"

namespace ItemPrices {

// The first three rows hold one price more than their colour's upgrade cap, because level 0 counts
// too: 11, 13 and 16 entries for caps 10, 12 and 15. Raising a cap without adding prices makes the
// extra levels sell at the row's last price.
const std::array<std::vector<int>, 5> priceSellAll = {{
    {5, 6, 7, 9, 10, 12, 15, 18, 21, 26, 31},
    {10, 12, 14, 17, 21, 25, 30, 36, 43, 51, 62, 90, 122},
    {34, 59, 84, 101, 126, 145, 169, 191, 224, 266, 331, 376, 402, 454, 511, 600},
    std::vector<int>(10, 10000),
    std::vector<int>(16, 10000),
}};

int SellPrice(int colour, int levelItem) {
    if (colour < 0 || colour >= static_cast<int>(priceSellAll.size())) return 0;
    const auto& row = priceSellAll[static_cast<size_t>(colour)];
    const int last = static_cast<int>(row.size()) - 1;
    // Colour 0 at level 12 is clamped to entry 10 and sells for 31.
    return row[static_cast<size_t>(std::clamp(levelItem, 0, last))];
}

int SellPrice(const ItemController& item) {
    return SellPrice(item.colour, item.levelItem);
}

std::vector<Sale> QuickSellSales(const RecordList<ItemController>& bag, const std::vector<int>& markedIds) {
    std::vector<Sale> sales;
    for (int id : markedIds) {
        bool seen = std::any_of(sales.begin(), sales.end(), [id](const Sale& s) { return s.ItemID == id; });
        if (seen) continue;
        auto it = std::find_if(bag.begin(), bag.end(),
                               [id](const auto& item) { return item && item->ItemID == id; });
        // An isUse of -1 means no hero wears the item. With marks 7, 7, 9 and item 9 worn, the
        // result is one sale, for 7.
        if (it == bag.end() || (*it)->isUse != -1) continue;
        sales.push_back({id, SellPrice(**it)});
    }
    return sales;
}

int SalesTotal(const std::vector<Sale>& sales) {
    long long total = 0;
    for (const Sale& s : sales) total += s.price;
    // The sum is kept in 64 bits and capped, so a huge total stops at the int maximum instead of
    // wrapping negative.
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int BagSlotPrice(int totalSlotBag) {
    // A store below the 40 starting slots would make the step negative; it pays the first step's price.
    const int steps = std::max(0, (totalSlotBag - 40) / 4);
    // 48 slots make 2 steps and cost 300; from 56 slots on the price stays at 500.
    return std::min(500, steps * 100 + 100);
}

int UpgradeLevelCap(int colour) {
    switch (colour) {
        case 0:
            return 10;
        case 1:
            return 12;
        case 2:
            return 15;
        default:
            return 0;
    }
}

int DiscountPercent(const std::vector<int>& supportTalentLevels) {
    // Talent 8 needs a list of at least nine entries.
    if (supportTalentLevels.size() <= static_cast<size_t>(kDiscountTalent)) return 0;
    const int level = supportTalentLevels[kDiscountTalent];
    if (level < 0 || level >= static_cast<int>(priceTalentDes.size())) return 0;
    return priceTalentDes[static_cast<size_t>(level)];
}

int Discounted(int price, int percent) {
    // The product is taken in 64 bits because a large price times the percent can exceed int. The
    // discount loses its fraction: 99 at 15 % takes off 14 and leaves 85.
    return price - static_cast<int>(static_cast<long long>(price) * percent / 100);
}

std::optional<int> ListedPrice(std::string_view priceList, int levelItem) {
    if (levelItem < 0) return std::nullopt;
    auto prices = ItemController::ParseList(priceList);
    // For "5_8_12", level 1 gives 8 and level 3 gives none.
    if (!prices || static_cast<size_t>(levelItem) >= prices->size()) return std::nullopt;
    const int price = (*prices)[static_cast<size_t>(levelItem)];
    if (price < 0) return std::nullopt;  // a negative price would pay the player for the try
    return price;
}

}  // namespace ItemPrices
