#include "meta/shop/ShopRules.h"

#include <optional>
#include <string>

#include "game/profile/GameManager.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"

namespace shop {

namespace {

// Whole seconds from a stored stamp to now; none for no stamp.
std::optional<int64_t> Elapsed(const std::string& stamp, const services::Clock& clock) {
    const auto at = services::TimeStamp::ReadLocal(stamp, clock);
    if (!at) return std::nullopt;
    return services::Clock::WholeSeconds(clock.LocalNow() - *at);
}

bool AtLeast(const std::string& stamp, const services::Clock& clock, int64_t seconds) {
    const auto e = Elapsed(stamp, clock);
    return e && *e >= seconds;
}

}  // namespace

EnergyPurchase BuyEnergy(GameManager& profile, int offer) {
    if (offer < 0 || offer >= static_cast<int>(kEnergyOffers.size())) return {-1, 0};
    const EnergyOffer& o = kEnergyOffers[static_cast<size_t>(offer)];
    if (o.gems) {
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

bool FacilityReady(const GameManager& p, const services::Clock& clock) {
    return AtLeast(p._saveTimeGoldMine, clock, 14400) || AtLeast(p._saveTimeEnergyMine, clock, 14400) ||
           (p._saveTimeReceiveSmallGemMine > 0 && AtLeast(p._saveTimeSmallGemMine, clock, 86400)) ||
           (p._saveTimeReceiveBigGemMine > 0 && AtLeast(p._saveTimeBigGemMine, clock, 86400)) ||
           (p._saveTimeReceiveSoul >= 1 && AtLeast(p._saveTimeSoulMine, clock, 86400));
}

}  // namespace shop
