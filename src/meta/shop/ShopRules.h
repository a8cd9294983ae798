#pragma once
// ShopRules: the shop screen's own sales as plain functions over the profile: the four energy offers (two
// for coins, two for gems). The facilities tab's red dot is the menu's shop dot (ravude::ui::ShopDot); the
// gem packs are sold for real money through the store and granted by PackGrants.
#include <array>

class GameManager;

namespace shop {

// The screen's tab panels.
enum Tab { kTabItems = 0, kTabChests = 1, kTabEnergy = 2, kTabBundles = 3, kTabGems = 4, kTabFacilities = 5 };
constexpr int kTabs = 6;

struct EnergyOffer {
    int energy;
    int price;
    bool gems;
};
constexpr std::array<EnergyOffer, 4> kEnergyOffers = {
    {{1, 800, false}, {10, 7200, false}, {30, 250, true}, {100, 700, true}}};

// Buys energy offer `offer`: 13 too few gems, 6 too few coins, -1 no such offer (nothing changed);
// otherwise the price is taken (gems counted toward the spend event) and the energy added without a cap.
struct EnergyPurchase {
    int notice = 0;
    int energy = 0;
};
EnergyPurchase BuyEnergy(GameManager& profile, int offer);

}  // namespace shop
