/*
 * Settles the hub's trades directly on the profile: each function checks first, then takes the
 * price, then credits the prize. Exchange draws its prize from a table through RecipeRow and may
 * build a bag item, while BuySnowmanOffer pays a fixed prize for each offer. Both return a Trade
 * that either carries a refusal or records what was given. The range and stock checks at the top
 * of each trade are what keep the unchecked array accesses further down in bounds.
 */
#include "meta/events/ExchangeRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ChestRules.h"
#include "meta/shop/PanelSales.h"

namespace exchange {

namespace {

// Stands for a draw at or past a table's last bound, where the prize is an item instead of a
// reward code. RecipeRow also returns it for a recipe out of range, so Exchange rejects such a
// recipe before it draws.
constexpr int kItemRow = -1;

// One row of a recipe's table: the draw must be below `bound`; `code` is credited a whole amount from
// `low` to `high` (a reward code; 100 to 105 the upgrade materials, ingots counted by the reward switch).
struct Row {
    // Bounds are cumulative percentages and must rise from row to row; a row's share is its bound
    // less the one before.
    float bound;
    int code;
    int low, high;
};

// Indexes without a check, so the recipe must be 0 to 2. What the last bound leaves below 100 is
// the item's share: 1 percent for recipe 0 (99), half a percent for recipes 1 and 2 (99.5).
const std::vector<Row>& Table(int recipe) {
    static const std::array<std::vector<Row>, kRecipes> tables = {{
        {{25, 0, 500, 1000}, {50, 5, 2, 4}, {75, 2, 20, 70}, {99, 6, 1, 3}},
        {{31, 9, 5, 15}, {53, 150, 2, 5}, {75, 151, 2, 5}, {97, 152, 2, 5}, {99.5f, 3, 1, 1}},
        {{22.4f, 100, 1, 3},
         {44.7f, 101, 1, 3},
         {67, 102, 1, 3},
         {76.6f, 103, 1, 2},
         {86.1f, 104, 1, 2},
         {95.6f, 105, 1, 2},
         {99.5f, 4, 1, 1}},
    }};
    return tables[static_cast<size_t>(recipe)];
}

// The item prize's level ids: the weapon's, and the two the other pieces draw from.
struct ItemLevels {
    int weapon, low, high;
};
constexpr std::array<ItemLevels, kRecipes> kItemLevels = {{{2, 3, 4}, {4, 7, 8}, {5, 9, 10}}};

// Null means the reward is credited without an earn-currency log entry.
const char* EarnName(int code) {
    return code == 0 ? "Coin" : code == 2 ? "Stone" : nullptr;
}

bool HasItems(const GameManager& profile, const std::array<int, 3>& cost) {
    // A profile list shorter than three entries counts as not enough, which lets TakeItems index
    // it freely afterwards.
    for (size_t i = 0; i < cost.size(); ++i)
        if (i >= profile.numberItemEvent.size() || profile.numberItemEvent[i] < cost[i]) return false;
    return true;
}

// A sign of 1 takes the cost and -1 gives the same amounts back. Call it only after HasItems has
// passed.
void TakeItems(GameManager& profile, const std::array<int, 3>& cost, int sign) {
    for (size_t i = 0; i < cost.size(); ++i) profile.numberItemEvent[i] -= sign * cost[i];
}

}  // namespace

const char* MessageKey(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
        case Refusal::NoSuchOffer:
            return "";
        case Refusal::BagFull:
            return "UIText/txt_dialog_noti_fullBag2";
        case Refusal::NotEnough:
            return "UIText/txt_dialog_noti_notEnoughMaterial";
        case Refusal::LimitReached:
            return "UIText/txt_shop_soldOut";
        case Refusal::MissingCatalogue:
            return "UIText/txt_shop_failed";
    }
    return "";
}

int RecipeRow(int recipe, float r) {
    if (recipe < 0 || recipe >= kRecipes) return kItemRow;
    const std::vector<Row>& rows = Table(recipe);
    // The first bound strictly above r wins. For recipe 1, r = 60 passes 31 and 53 and stops at
    // 75, row 2; r = 31 belongs to row 1, and r = 99.7 passes every bound and gives the item.
    for (size_t i = 0; i < rows.size(); ++i)
        if (r < rows[i].bound) return static_cast<int>(i);
    return kItemRow;
}

Trade Exchange(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller, int recipe) {
    Trade t;
    // Room is required for every trade, even though few draws make an item, because the prize is
    // known only after the price is paid.
    if (!chest::HasRoom(profile, 1)) {
        t.refusal = Refusal::BagFull;
        return t;
    }
    if (recipe < 0 || recipe >= kRecipes) {
        t.refusal = Refusal::NoSuchOffer;
        return t;
    }
    const std::array<int, 3>& cost = kRecipeCosts[static_cast<size_t>(recipe)];
    if (!HasItems(profile, cost)) {
        t.refusal = Refusal::NotEnough;
        return t;
    }
    TakeItems(profile, cost, 1);
    const int row = RecipeRow(recipe, rolls.Unit() * 100.f);
    if (row != kItemRow) {
        const Row& r = Table(recipe)[static_cast<size_t>(row)];
        const int amount = rolls.Int(r.low, r.high);
        profile.CheckTypeReWard(r.code, amount);
        if (const char* currency = EarnName(r.code))
            GameManager::LogEarnCurrency("ExchangeItemEvent", currency, amount);
        t.codes = {r.code};
        t.counts = {amount};
        return t;
    }
    // The item: a weapon of hero 0 or one of the six other pieces, the seven equally likely.
    const ItemLevels& levels = kItemLevels[static_cast<size_t>(recipe)];
    chest::Card card;
    card.idColor = 2;
    card.typesItem = chest::TypeOf(rolls.Int(2, 8));
    if (card.typesItem == 0) {
        card.levelID = levels.weapon;
        card.heroID = 0;
    } else {
        // For recipe 0 a weapon has level id 2, and any other piece 3 or 4 with one roll deciding.
        card.levelID = rolls.Int(0, 1) == 0 ? levels.low : levels.high;
    }
    DataController& data = DataController::Get();
    t.item = chest::BuildItem(card, roller, profile.countList, static_cast<int>(data.ItemBags.size()));
    if (!t.item) {
        engine::Log::Warning(
            "exchange: no catalogue item of type {} level id {} colour 2; the items are given back",
            card.typesItem, card.levelID);
        // The price was taken before the draw, so this late refusal has to restore it to leave the
        // held items as they were.
        TakeItems(profile, cost, -1);
        t.refusal = Refusal::MissingCatalogue;
        return t;
    }
    // The bag and the returned Trade share this one item object. BuildItem received the counter
    // and the bag size from before this push, so both must advance only after it.
    data.ItemBags.push_back(t.item);
    profile.countList += 1;
    return t;
}

int SoulOfferLeft(const GameManager& profile, int offer) {
    if (offer < 0 || offer >= kHeroSoulOffers) return 0;
    const size_t i = static_cast<size_t>(offer);
    // A missing counter reads as used up. That also means an offer that passes the limit check has
    // an entry to increment in BuySnowmanOffer.
    const int used = i < profile.litmitChangeEvent.size() ? profile.litmitChangeEvent[i] : kSoulOfferLimit;
    return std::max(0, kSoulOfferLimit - used);
}

bool SnowmanOfferShown(const GameManager& profile, int offer) {
    const auto& set = kSnowmanOfferSets[profile.typeBonusChanceWeek != 0 ? 1 : 0];
    return std::find(set.begin(), set.end(), offer) != set.end();
}

Trade BuySnowmanOffer(GameManager& profile, int offer) {
    Trade t;
    // Membership in the set also proves the offer is 0 to 13, so the price lookup below needs no
    // range check of its own.
    if (!SnowmanOfferShown(profile, offer)) {
        t.refusal = Refusal::NoSuchOffer;
        return t;
    }
    // The grey button is not the only guard: a used-up hero-soul offer is refused here too.
    if (offer < kHeroSoulOffers && SoulOfferLeft(profile, offer) < 1) {
        t.refusal = Refusal::LimitReached;
        return t;
    }
    const int price = kSnowmanPrices[static_cast<size_t>(offer)];
    if (profile.numberSnowman < price) {
        t.refusal = Refusal::NotEnough;
        return t;
    }
    profile.numberSnowman -= price;
    // Credits a reward and records it in the Trade together, so what is shown matches what was
    // asked for.
    auto give = [&t, &profile](int code, int count) {
        profile.CheckTypeReWard(code, count);
        t.codes.push_back(code);
        t.counts.push_back(count);
    };
    if (offer < kHeroSoulOffers) {
        const int hero = kSoulOfferHeroes[static_cast<size_t>(offer)];
        // Souls go straight onto the hero's record instead of through the reward switch, so the
        // codes and counts are recorded by hand: offer 0 is hero 14, reported as code 314 with
        // count 10.
        if (auto record = DataController::Get().GetHeroByID(hero)) record->soul += 10;
        profile.litmitChangeEvent[static_cast<size_t>(offer)] += 1;
        t.codes.push_back(300 + hero);
        t.counts.push_back(10);
        return t;
    }
    switch (offer) {
        case 4:
            give(0, 500);
            GameManager::LogEarnCurrency("ChangeEvent", "Coin", 500);
            break;
        case 5:
            give(2, 100);
            GameManager::LogEarnCurrency("ChangeEvent", "Stone", 100);
            break;
        case 6:
            give(9, 20);
            break;
        case 7:
        case 8:
        case 9:
            // Offers 7, 8 and 9 become codes 103, 104 and 105; the next group maps 10, 11 and 12
            // to 150, 151 and 152 the same way.
            give(103 + offer - 7, 1);  // the reward switch counts the ingot toward the ingot event
            break;
        case 10:
        case 11:
        case 12:
            give(150 + offer - 10, 10);
            break;
        // Only offer 13 gets here, since the set check has removed every number outside the two
        // sets.
        default:
            give(4, 1);
            break;
    }
    return t;
}

int AffordableKeys(const GameManager& profile) {
    // Whole keys only: 120 gems buy 2, and a zero or negative balance buys none.
    return profile.totalGem > 0 ? profile.totalGem / kKeyPrice : 0;
}

bool BuyKeys(GameManager& profile, int keys) {
    // Capping keys by the gems held also keeps the product below from overflowing, as it can never
    // exceed totalGem.
    if (keys <= 0 || keys > AffordableKeys(profile)) return false;
    if (!shop::PayGems(profile, keys * kKeyPrice, "BuyKeyBoss")) return false;
    profile.key_KillBossEvent += keys;
    return true;
}

}  // namespace exchange
