/*
 * Prices, checks and decides upgrade tries. QuoteFor and Refusal only read; Settle changes the
 * purses and the item, and calls ApplySuccess and RaiseLevelMissions when a try succeeds. The
 * caller takes a quote, draws a number with Roll and passes both to Settle, which draws nothing
 * itself, so its result follows from its arguments. A new quote is needed after each try, since a
 * failure changes the chance and a success the level.
 */
#include "meta/inventory/ItemUpgrade.h"

#include <algorithm>
#include <cstddef>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemPrices.h"

namespace ItemUpgrade {

namespace {

template <class Table>
bool InRange(const Table& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < table.size();
}

// An unknown kind counts as none held, so a try that needs some of it is refused.
int Held(const GameManager& gm, int kind) {
    return InRange(gm.MaterialUpgrade, kind) ? gm.MaterialUpgrade[static_cast<size_t>(kind)] : 0;
}

}  // namespace

bool Upgradable(const ItemController& item) {
    return item.colour >= 0 && item.colour <= 2 && item.type != 1 && item.type != 2 && item.type >= 0 &&
           item.type <= 8;
}

float CoinChance(int colour, int levelItem, float numberFailed) {
    const auto& table = GameManager::percent;
    int base = 0;
    // The table is read by colour and then level. A base of 40 with 3.5 collected from failures
    // gives 43.5.
    if (InRange(table, colour) && InRange(table[static_cast<size_t>(colour)], levelItem))
        base = table[static_cast<size_t>(colour)][static_cast<size_t>(levelItem)];
    return static_cast<float>(base) + numberFailed;
}

float GemChance(float coinChance) {
    return std::min(100.0f, coinChance + kGemChanceBonus);
}

int MaterialKind(int colour, int type) {
    // Decided before the table is read, so whatever it holds for colour 0 or for these types has
    // no effect.
    if (colour == 0 || type == 1 || type == 2) return -1;
    const auto& table = GameManager::idMaterialItem;
    if (!InRange(table, colour) || !InRange(table[static_cast<size_t>(colour)], type)) return -1;
    return table[static_cast<size_t>(colour)][static_cast<size_t>(type)];
}

int MaterialNeed(int type, int colour, int levelItem) {
    // This table is read by type and then colour, the reverse of the one in MaterialKind.
    const auto& table = GameManager::conditionMaterial;
    if (!InRange(table, type) || !InRange(table[static_cast<size_t>(type)], colour)) return 0;
    const auto& row = table[static_cast<size_t>(type)][static_cast<size_t>(colour)];
    return InRange(row, levelItem) ? row[static_cast<size_t>(levelItem)] : 0;
}

Quote QuoteFor(const ItemController& item, const ItemController* entry, const GameManager& gm) {
    Quote q;
    q.ItemID = item.ItemID;
    q.levelItem = item.levelItem;
    // The defaults of a fresh Quote have atCap set, so this early return already makes Refusal
    // turn the try down.
    if (!Upgradable(item)) return q;
    q.lvMax = ItemPrices::UpgradeLevelCap(item.colour);
    // A negative level is treated like the cap, which keeps it away from the price and chance
    // lookups below.
    q.atCap = item.levelItem >= q.lvMax || item.levelItem < 0;
    if (q.atCap) return q;

    auto coin = entry ? ItemPrices::ListedPrice(entry->priceUp, item.levelItem) : std::nullopt;
    auto gem = entry ? ItemPrices::ListedPrice(entry->priceUpGem, item.levelItem) : std::nullopt;
    // A missing price becomes 0 below. This flag keeps that 0 from being charged, as Refusal stops
    // on it before it compares any purse.
    q.priced = coin && gem;
    const int discount = ItemPrices::DiscountPercent(gm.levelTalentSupportFake);
    q.priceCoin = ItemPrices::Discounted(coin.value_or(0), discount);
    q.priceGem = ItemPrices::Discounted(gem.value_or(0), discount);
    q.percentCoin = CoinChance(item.colour, item.levelItem, item.numberFailed);
    q.percentGem = GemChance(q.percentCoin);
    q.materialKind = MaterialKind(item.colour, item.type);
    if (q.materialKind >= 0) {
        q.materialNeed = MaterialNeed(item.type, item.colour, item.levelItem);
        q.materialHeld = Held(gm, q.materialKind);
    }
    return q;
}

int Refusal(const Quote& quote, int typeUp, const GameManager& gm) {
    if (quote.atCap || !quote.priced) return kNoticeMaxUpgrade;
    // The stock is read again from the profile, not from materialHeld, so materials spent since
    // the quote count.
    if (quote.materialKind >= 0 && Held(gm, quote.materialKind) < quote.materialNeed)
        return kNoticeFewMaterial;
    // Any typeUp other than kCoins is paid in gems, here and in Settle.
    if (typeUp == kCoins) return gm.totalCoin < quote.priceCoin ? kNoticeFewCoins : 0;
    return gm.totalGem < quote.priceGem ? kNoticeFewGems : 0;
}

float Roll(RollSource& source) {
    // Thousandths of a percent: the highest draw is 99.999, so a chance of 100 never fails.
    return static_cast<float>(source.Int(0, 99999)) / 1000.0f;
}

Outcome Settle(ItemController& item, const ItemController& entry, const Quote& quote, int typeUp, float roll,
               GameManager& gm) {
    Outcome out;
    // A success raises levelItem, so a second Settle with the same quote stops here and charges
    // nothing.
    if (item.ItemID != quote.ItemID || item.levelItem != quote.levelItem || !Upgradable(item)) {
        out.notice = kNoticeMaxUpgrade;
        return out;
    }
    out.notice = Refusal(quote, typeUp, gm);
    if (out.notice != 0) return out;

    // Materials and price are taken before the result is known, so a failed try costs as much as a
    // successful one.
    if (quote.materialKind >= 0)
        gm.MaterialUpgrade[static_cast<size_t>(quote.materialKind)] -= quote.materialNeed;
    float chance = 0;
    float bonus = 0;
    if (typeUp == kCoins) {
        gm.totalCoin -= quote.priceCoin;
        chance = quote.percentCoin;
        bonus = kCoinFailureBonus;
        GameManager::LogSpendCurrency("UpgradeItem", "Coin", quote.priceCoin);
    } else {
        gm.totalGem -= quote.priceGem;
        gm.progressSpendGemEvent += quote.priceGem;
        chance = quote.percentGem;
        bonus = kGemFailureBonus;
        GameManager::LogSpendCurrency("UpgradeItem", "Gem", quote.priceGem);
    }
    out.paid = true;
    // Strictly below: with a chance of 75, a roll of 74.999 succeeds and 75 fails, and a chance of
    // 0 never succeeds.
    out.success = roll < chance;
    if (out.success) {
        item.numberFailed = 0;
        ApplySuccess(item, entry);
        // Must follow ApplySuccess, so that the mission sees the new level.
        RaiseLevelMissions(item.levelItem);
    } else {
        item.numberFailed += bonus;
        out.notice = kNoticeFailed;
    }
    return out;
}

void ApplySuccess(ItemController& item, const ItemController& entry) {
    // The clamp keeps the index inside the three growth entries even for a caller that skipped
    // Upgradable.
    const int colour = std::clamp(item.colour.Get(), 0, 2);
    const float hs = static_cast<float>(growthPercent[static_cast<size_t>(colour)]);
    item.levelItem += 1;
    // Growth is a share of the catalogue value, not of the item's current one, so it does not
    // compound: a catalogue ATK of 50 at 10 percent adds 5 at each level.
    item.ATK += entry.ATK * hs / 100;
    item.HP += entry.HP * hs / 100;
    item.Armor += entry.Armor * hs / 100;
    item.AtkSpeed += entry.AtkSpeed * hs / 100;
    item.Speed += entry.Speed * hs / 100;
    item.AntiMagic += entry.AntiMagic * hs / 100;
    item.Crit += entry.Crit * hs / 100;
    if (item.type == 4) item.CritDamage += 1;
}

void RaiseLevelMissions(int levelItem) {
    EventManager::TriggerEvent("MissionSystem", kMissionUpgrade, 1);
    // Without such a mission only the upgrade event above is raised.
    if (auto mission = DataController::Get().GetMissionMainByID(kMissionItemLevel)) {
        if (mission->progress < static_cast<float>(levelItem))
            mission->progress = static_cast<float>(levelItem);
    }
}

}  // namespace ItemUpgrade
