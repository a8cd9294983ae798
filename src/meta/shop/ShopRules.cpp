/*
 * Sells energy for coins or gems straight from the profile; each refusal returns before anything
 * is changed.
 */
#include "meta/shop/ShopRules.h"

#include <string>

#include "game/profile/GameManager.h"

namespace shop {

EnergyPurchase BuyEnergy(GameManager& profile, int offer) {
    if (offer < 0 || offer >= static_cast<int>(kEnergyOffers.size())) return {-1, 0};
    const EnergyOffer& o = kEnergyOffers[static_cast<size_t>(offer)];
    if (o.gems) {
        // Having exactly the price is enough: offer 2 takes 250 gems for 30 energy and can leave
        // the purse at 0.
        if (profile.totalGem < o.price) return {13, 0};
        profile.totalGem -= o.price;
        profile.progressSpendGemEvent += o.price;
    } else {
        if (profile.totalCoin < o.price) return {6, 0};
        profile.totalCoin -= o.price;
    }
    profile.totalEnergy += o.energy;
    GameManager::LogSpendCurrency("BuyEnergy", o.gems ? "Gem" : "Coin", o.price);
    return {0, o.energy};
}

}  // namespace shop
