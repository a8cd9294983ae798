#pragma once
// PanelSales: what the offer panels around the shop sell for gems and pay out, as plain functions over the
// profile: the potion shop, the gem-priced bundles, the boosts' count-downs, the first-purchase bonus,
// the team-level and hero-17 milestone packages and the monthly cards' remaining days. Real-money packs
// are credited by PackGrants; the panels only show what it gave. Every sale checks its price against the
// purse at payment, whatever the button showed, and changes nothing when refused.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameManager;

namespace services {
class Clock;
}

namespace shop {

// A gem payment: refused (false, nothing changed) when the purse holds less than the price; otherwise the
// price is taken, counted toward the spend-gems event and sent to analytics under `itemName`.
bool PayGems(GameManager& profile, int price, const std::string& itemName);

// ------------------------------------------------------------------ potion shop

constexpr int kPotionKinds = 5;
constexpr int kPotionOffers = 10;
// Offers 0 to 4: two potions of kind `offer` for 50 gems; 5 to 9: ten of kind `offer - 5` for 200.
struct PotionOffer {
    int kind;
    int potions;
    int gems;
};
PotionOffer PotionOfferOf(int offer);

// What a gem sale did: its notice (13 too few gems, -1 no such offer, 0 bought) and what it gave, as
// reward codes and counts for the toasts.
struct Sale {
    int notice = 0;
    std::vector<int> codes, counts;
};

// The potions go to numberPotionSupport (they have no reward code: the sale lists none).
Sale BuyPotion(GameManager& profile, int offer);

// ------------------------------------------------------------------ bundles

// The shop's material bundles for gems: 0 (150 gems) five of each of the first three upgrade materials, 1
// (700 gems) five of each ingot and 5000 coins.
constexpr std::array<int, 2> kMaterialBundlePrices = {150, 700};
// The hero-material bundles 0 to 2 (200 gems each): 30 ancient tokens, 15 of fragment 1, 0 or 2, 8000
// coins and 5 energy.
constexpr int kHeroBundlePrice = 200;
constexpr int kHeroBundles = 3;
constexpr std::array<int, kHeroBundles> kHeroBundleFragment = {1, 0, 2};

Sale BuyMaterialBundle(GameManager& profile, int bundle);
Sale BuyHeroBundle(GameManager& profile, int bundle);

// ------------------------------------------------------------------ boosts

constexpr int kBoostDaySeconds = 86400;
constexpr int kBoostDaysPerPurchase = 3;
// The seconds a boost of `days` that began at `stamp` has left: days × 86400 minus the whole seconds
// since the stamp, below 1 when it has run out; 0 when no boost runs (days 0).
int64_t BoostSecondsLeft(int days, const std::string& stamp, const services::Clock& clock);

// ------------------------------------------------------------------ first purchase

constexpr int kFirstPurchaseHero = 16;
constexpr int kFirstPurchaseCoins = 5000, kFirstPurchaseStones = 200;
// Claims the first-purchase bonus when it is claimable (state 1): 5000 coins, 200 soul stones, hero 16
// (and its support-talent level points); false and nothing changed otherwise.
bool ClaimFirstPurchase(GameManager& profile);

// ------------------------------------------------------------------ milestone packages

// What a milestone row pays, straight into the profile.
struct MilestoneReward {
    int gems = 0, coins = 0, stones = 0, superTickets = 0;
    int material86 = 0;  // NumberMaterial[86]
    int condition1 = 0;  // MaterialCondition[1]
    int heroSouls = 0;   // souls of hero 17
    int fragment0 = 0;   // MaterialFragment[0]
    int blackPearls = 0;
};
constexpr std::array<int, 8> kTeamMilestones = {1, 10, 20, 30, 40, 50, 60, 70};
constexpr std::array<int, 5> kWukuMilestones = {10, 20, 30, 40, 45};
constexpr int kWukuHero = 17;
const MilestoneReward& TeamMilestoneReward(int row);
const MilestoneReward& WukuMilestoneReward(int row);

enum class RowState { Locked, Open, Reached, Taken };
// Reached: the target is met but nothing may be collected yet (the team bundle not bought).
struct MilestoneRow {
    RowState state = RowState::Locked;
    int progress = 0;  // what the bar shows, up to the target
    int target = 0;
};
MilestoneRow TeamMilestone(const GameManager& profile, int row);
MilestoneRow WukuMilestone(const GameManager& profile, int row);
// Collects a row that is open; false and nothing changed for any other.
bool CollectTeamMilestone(GameManager& profile, int row);
bool CollectWukuMilestone(GameManager& profile, int row);

// ------------------------------------------------------------------ promotions

constexpr int kCardDays = 30;
// The days a monthly card has left (1 to 30), or 0 when it does not run: never bought, its flag not
// set, an unreadable stamp, or 30 whole days gone.
int CardDaysLeft(const std::string& stamp, int promoFlag, const services::Clock& clock);

}  // namespace shop
