#pragma once
// ItemUpgrade: the upgrade of an ordinary equipment piece (colours 0 to 2, neither a red item nor an
// artifact), level by level up to its colour's cap. A try costs coins or gems and upgrade materials and
// succeeds against a chance that falls with the level and rises with every failed try of that item (the
// failure bonus numberFailed lives on the item). Plain functions over the profile's records; the detail
// panel shows a Quote and the upgrade overlay runs Settle.
//
// A try is bound at the tap: its Quote (item id, level, prices, chance, material need) is taken then, and
// Settle checks it again against the item and the purses before anything is paid, so a try whose item,
// level or purse changed meanwhile is refused instead of paid twice or past the cap.
#include <array>

#include "game/items/ResetAllOldItem.h"

class GameManager;
class ItemController;
class RollSource;

namespace ItemUpgrade {

// Refusals and the failed try, as numbered notices.
inline constexpr int kNoticeMaxUpgrade = 5;
inline constexpr int kNoticeFewMaterial = 16;
inline constexpr int kNoticeFewCoins = 6;
inline constexpr int kNoticeFewGems = 13;
inline constexpr int kNoticeFailed = 17;

// How a try pays (the overlay's two buttons).
inline constexpr int kCoins = 0;
inline constexpr int kGems = 1;
// What a failed try adds to the item's chance, in percentage points.
inline constexpr float kCoinFailureBonus = 1;
inline constexpr float kGemFailureBonus = 1.5f;
inline constexpr float kGemChanceBonus = 15;

// Mission hooks of a success: the upgrade counter and the record of the highest item level.
inline constexpr int kMissionUpgrade = 1006;
inline constexpr int kMissionItemLevel = 59;
// The mission event every try that is paid raises.
inline constexpr int kEventUpgradeTry = 2;

// Growth per success in percent of the catalogue value, by colour 0 to 2 (hs): the growth the bag's
// rebuild also grows an item by.
inline constexpr const std::array<int, 3>& growthPercent = item_rebuild::kGrowthPercent;

// Only colours 0 to 2 of types other than red items (1) and artifacts (2) are upgraded here.
bool Upgradable(const ItemController& item);
// The base chance of the table for the colour and level plus the failure bonus, without a cap; an index
// outside the table has a base chance of 0.
float CoinChance(int colour, int levelItem, float numberFailed);
// The coin chance plus 15, at most 100.
float GemChance(float coinChance);
// The entry of the profile's MaterialUpgrade a try consumes; -1 when it needs none (colour 0, red items,
// artifacts) or the colour or type is unknown.
int MaterialKind(int colour, int type);
// The material count a try from that level needs; 0 outside the table.
int MaterialNeed(int type, int colour, int levelItem);

// What the detail panel shows of the next try and what the try charges.
struct Quote {
    int ItemID = 0;
    int levelItem = 0;
    int lvMax = 0;        // the level cap of the colour (0: not upgraded here)
    bool atCap = true;    // no try is offered (at or past the cap, or not upgradable)
    bool priced = false;  // the catalogue lists both prices for this level
    int priceCoin = 0;    // after the support-talent discount
    int priceGem = 0;
    float percentCoin = 0;
    float percentGem = 0;
    int materialKind = -1;  // -1: no material
    int materialNeed = 0;
    int materialHeld = 0;
};
// The quote of the item's next try. entry is its catalogue entry (none: no prices are known, so no try).
Quote QuoteFor(const ItemController& item, const ItemController* entry, const GameManager& gm);

// The first refusal of a try by the quote, in the order cap, material, coins or gems; 0 when it may go on.
// An item without catalogue prices is refused as if at its cap.
int Refusal(const Quote& quote, int typeUp, const GameManager& gm);

// A uniform roll in [0, 100): a chance of 100 always succeeds.
float Roll(RollSource& source);

struct Outcome {
    int notice = 0;     // a refusal or kNoticeFailed; 0 on success
    bool paid = false;  // the price and the materials were taken
    bool success = false;
};
// Pays and decides the try quoted at the tap. Refused without paying when item is not the quoted item at
// the quoted level, or the quote's checks fail now. Paid: the material and the price are taken (gems also
// count toward the spending event); a roll below the quoted chance succeeds (ApplySuccess, the failure
// bonus cleared, the level missions raised), else the failure bonus grows by 1 (coins) or 1.5 (gems).
Outcome Settle(ItemController& item, const ItemController& entry, const Quote& quote, int typeUp, float roll,
               GameManager& gm);

// One level up: levelItem + 1 and each growing main stat + its catalogue value x growth / 100; a ring also
// gains 1 crit damage.
void ApplySuccess(ItemController& item, const ItemController& entry);

// The mission hooks of a success at the new level: the upgrade counter, and the item-level record raised to
// the level when below it (never lowered).
void RaiseLevelMissions(int levelItem);

}  // namespace ItemUpgrade
