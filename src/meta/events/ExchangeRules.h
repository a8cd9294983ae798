#pragma once
// ExchangeRules: the events hub's trades, as plain functions over the profile: the limited event's three
// recipes (event items for a random reward, the rarest a colour-2 item for the bag), the snowman exchange's
// fourteen offers (the four hero-soul offers once a week each) and the boss-event key purchase. A trade
// that is refused changes nothing; one whose item prize the catalogue lacks gives its price back.
#include <array>
#include <memory>
#include <string>
#include <vector>

class GameManager;
class ItemController;
class RollSource;
class SetDataItemsInGame;

namespace exchange {

enum class Refusal { None, NoSuchOffer, BagFull, NotEnough, LimitReached, MissingCatalogue };

// The text key of a refusal's toast (empty for None).
const char* MessageKey(Refusal refusal);

// What a trade gave, as reward codes and counts for the hub's popup (a hero's souls as 300 + hero), and
// the bag item when it made one.
struct Trade {
    Refusal refusal = Refusal::None;
    std::vector<int> codes, counts;
    std::shared_ptr<ItemController> item;
};

// ------------------------------------------------------------------ the limited event's recipes

constexpr int kRecipes = 3;
constexpr std::array<std::array<int, 3>, kRecipes> kRecipeCosts = {{{2, 3, 2}, {7, 6, 6}, {15, 15, 15}}};

// The row a draw r in [0, 100] takes in a recipe's table (the last row is the item).
int RecipeRow(int recipe, float r);
// Runs recipe `recipe`: the bag needs a free slot, the three event items their costs; then the table is
// drawn and its reward credited.
Trade Exchange(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller, int recipe);

// ------------------------------------------------------------------ the snowman exchange

constexpr int kSnowmanOffers = 14;
constexpr int kHeroSoulOffers = 4;
constexpr std::array<int, kSnowmanOffers> kSnowmanPrices = {1000, 1000, 1000, 1000, 5,  40, 40,
                                                            60,   60,   60,   60,   60, 60, 200};
constexpr std::array<int, kHeroSoulOffers> kSoulOfferHeroes = {14, 13, 9, 6};
constexpr int kSoulOfferLimit = 1;  // each hero-soul offer, per week

// The two offer sets, one shown per snowman week (typeBonusChanceWeek 0, then 1): each holds two of the
// hero-soul offers, one ingot, and the coins, soul stones, ancient tokens and condition material.
constexpr int kSnowmanSetOffers = 9;
constexpr std::array<std::array<int, kSnowmanSetOffers>, 2> kSnowmanOfferSets = {{
    {0, 1, 4, 5, 6, 8, 10, 12, 13},
    {2, 3, 4, 5, 6, 7, 9, 11, 13},
}};
// Whether offer `offer` is in the set this week shows.
bool SnowmanOfferShown(const GameManager& profile, int offer);

// Exchanges left this week of hero-soul offer `offer` (0 to 3).
int SoulOfferLeft(const GameManager& profile, int offer);
// Buys an offer of this week's set (another is refused as no such offer).
Trade BuySnowmanOffer(GameManager& profile, int offer);

// ------------------------------------------------------------------ boss-event keys

constexpr int kKeyPrice = 50;
// The most keys the gems held can pay for.
int AffordableKeys(const GameManager& profile);
// Buys `keys` keys at 50 gems each: false and nothing changed for none, or more than the gems pay for.
bool BuyKeys(GameManager& profile, int keys);

}  // namespace exchange
