/*
 * Rolls the item shop's offers, times their renewal and carries out purchases. On opening,
 * FillFirst makes sure a full list of the current version exists and CatchUp settles the time
 * spent away, giving the seconds that Tick then counts down. All three renew through RollAll,
 * which replaces the saved list with offers from MakeOffer. The profile's anchor stamp is the
 * shared state that keeps CatchUp and Tick on one schedule.
 */
#include "meta/shop/ItemShopRules.h"

#include <algorithm>
#include <cstdio>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemsRefresh.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"

namespace item_shop {

// The row number is the slot, so reordering rows changes what each cell sells. The first column
// also steers MakeOffer, which scales the count for kind numbers 0 to 2. For materials the third
// column is the index into the profile's material list.
const std::array<Kind, kSlots> kKinds = {{
    {41, kUpgradeMaterial, 0, 2, 3600, 30},
    {42, kUpgradeMaterial, 1, 2, 2400, 20},
    {43, kUpgradeMaterial, 2, 2, 4800, 40},
    {50, kWheelTickets, 0, 2, 0, 30},
    {44, kUpgradeMaterial, 3, 1, 7200, 60},
    {45, kUpgradeMaterial, 4, 1, 4800, 40},
    {46, kUpgradeMaterial, 5, 1, 9600, 80},
    {51, kSuperWheelTickets, 0, 1, 0, 200},
    {1, kEnergy, 0, 10, 3200, 35},
    {0, kCoins, 0, 6000, 0, 50},
    {49, kRaidTickets, 0, 5, 0, 100},
    {2, kSoulStones, 0, 20, 600, 15},
    {47, kConditionMaterial, 1, 1, 0, 400},
    {48, kBlackPearls, 0, 10, 0, 300},
}};

namespace {

using std::chrono::hours;
using std::chrono::seconds;

// An index outside the list is ignored, and the list is not grown.
void AddAt(std::vector<int>& counts, int index, int by) {
    if (index >= 0 && static_cast<size_t>(index) < counts.size()) counts[static_cast<size_t>(index)] += by;
}

}  // namespace

const Kind& KindOfCell(int cell) {
    // Clamping keeps the lookup inside the table: cell 20 gives row 13 and a negative cell gives
    // row 0.
    return kKinds[static_cast<size_t>(std::clamp(cell, 0, kSlots - 1))];
}

std::shared_ptr<ItemsRefresh> MakeOffer(const Kind& kind, int currency, int factor) {
    const int idPrice = kind.coinPrice > 0 ? currency : kPriceGems;
    const int base = idPrice == kPriceCoins ? kind.coinPrice : kind.gemPrice;
    const bool scalesCount = kind.kind <= 2;  // coins, energy and soul stones
    auto offer = std::make_shared<ItemsRefresh>();
    offer->ItemID = 0;
    offer->typeShop = kind.typeShop;
    // Multiplies before dividing, since factor / 100 alone would truncate to 0 or 1. At factor 95,
    // 20 soul stones become 19 and 10 energy become 9; at 105 the energy stays 10.
    offer->numberShop = scalesCount ? kind.count * factor / 100 : kind.count;
    offer->type = kind.type;
    offer->nameImage = "0";
    offer->priceUp = offer->priceUpGem = "0";
    offer->soldOut = 0;
    offer->idPrice = idPrice;
    // A coin price of 4800 at factor 103 gives 4944; a gem price of 40 gives 41, cut down from
    // 41.2.
    offer->valuePrice = base * factor / 100;
    return offer;
}

void ItemShopRules::RollAll(int cells) {
    RecordList<ItemsRefresh>& offers = DataController::Get().ListItemRefresh;
    offers.clear();
    for (int i = 0; i < std::max(cells, kSlots); ++i) {
        const Kind& kind = KindOfCell(i);
        // The currency is drawn only for kinds with a coin price, so gems-only slots use one
        // random number instead of two.
        const int currency = kind.coinPrice > 0 ? rolls_.Int(0, 1) : kPriceGems;
        const int factor = rolls_.Int(95, 105);
        offers.push_back(MakeOffer(kind, currency, factor));
    }
}

bool ItemShopRules::FillFirst(int cells) {
    const auto& offers = DataController::Get().ListItemRefresh;
    if (profile_.checkItemRefresh == kOffersVersion &&
        offers.size() >= static_cast<size_t>(std::max(cells, kSlots)))
        return false;
    RollAll(cells);
    profile_.checkItemRefresh = kOffersVersion;
    return true;
}

void ItemShopRules::StoreAnchor(std::chrono::system_clock::time_point localAnchor) {
    // Stamped as local time because CatchUp and Tick read it back with ReadLocal.
    profile_._saveTimeItemShop =
        services::TimeStamp::Encode({localAnchor, services::DateKind::Local}, clock_);
}

// Example: 9 h 30 min after the anchor, hoursPart is 9 and minutes 30. The offers are rolled once,
// the anchor moves on 8 hours, and 14400 - 3600 - 1800 = 9000 seconds are left.
std::optional<int> ItemShopRules::CatchUp(int cells) {
    if (profile_.Tutorial < kTutorialStepShown) return std::nullopt;
    const auto now = clock_.LocalNow();
    const auto anchor = services::TimeStamp::ReadLocal(profile_._saveTimeItemShop, clock_);
    if (!anchor || *anchor > now) {
        StoreAnchor(now);
        return kPeriodSeconds;
    }
    const int64_t span = services::Clock::WholeSeconds(now - *anchor);
    const int64_t days = span / 86400, hoursPart = span % 86400 / 3600;
    const int64_t minutes = span % 3600 / 60, secs = span % 60;
    // Together the two tests mean a span of at least 4 hours; days are tested apart because
    // hoursPart starts again at 0 each day. However many periods were missed, one roll is enough.
    if (hoursPart > 3 || days >= 1) RollAll(cells);
    // The integer division drops the started period: 1 day and 5 hours moves the anchor 28 hours,
    // leaving 1 hour of the new period used.
    StoreAnchor(*anchor + hours(hoursPart / 4 * 4 + days * 24));
    return static_cast<int>(kPeriodSeconds - hoursPart % 4 * 3600 - minutes * 60 - secs);
}

int ItemShopRules::Tick(int secondsLeft, int cells) {
    secondsLeft -= 1;
    if (secondsLeft >= 1) return secondsLeft;
    const auto anchor = services::TimeStamp::ReadLocal(profile_._saveTimeItemShop, clock_);
    // Steps from the stored anchor rather than from now, so late ticks do not push the grid along;
    // now is used only if the stamp cannot be read.
    StoreAnchor(anchor ? *anchor + hours(4) : clock_.LocalNow());
    RollAll(cells);
    return kPeriodSeconds;
}

std::string TimerText(int secondsLeft) {
    // A negative count shows as 0:00:00; 14399 seconds show as 3:59:59.
    const int s = std::max(0, secondsLeft);
    char text[32];
    std::snprintf(text, sizeof text, " %d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

int Buy(GameManager& profile, ItemsRefresh& offer) {
    if (offer.soldOut != 0) return kNoticeNone;
    const int price = offer.valuePrice;
    if (offer.idPrice == kPriceGems) {
        // The balance is tested before anything changes, so a refusal leaves profile and offer as
        // they were. A balance equal to the price is enough.
        if (profile.totalGem < price) return kNoticeFewGems;
        profile.totalGem -= price;
        profile.progressSpendGemEvent += price;
    } else if (offer.idPrice == kPriceCoins) {
        if (profile.totalCoin < price) return kNoticeFewGold;
        profile.totalCoin -= price;
    } else {
        return kNoticeNone;
    }

    const int count = offer.numberShop;
    switch (offer.typeShop) {
        case kCoins:
            profile.totalCoin += count;
            EventManager::TriggerEvent("MissionSystem", 51, count);
            GameManager::LogEarnCurrency("BuyItemShop", "Coin", count);
            break;
        case kSoulStones:
            profile.totalStone += count;
            EventManager::TriggerEvent("MissionSystem", 53, count);
            GameManager::LogEarnCurrency("BuyItemShop", "Stone", count);
            break;
        case kEnergy:
            profile.totalEnergy += count;
            break;
        case kUpgradeMaterial:
            AddAt(profile.MaterialUpgrade, offer.type, count);
            // Upgrade materials of type 3 to 5 in the slot table also count toward the ingot
            // event; types 0 to 2 do not.
            if (offer.type >= 3) profile.progressCollectIngotEvent += count;
            break;
        case kConditionMaterial:
            AddAt(profile.MaterialCondition, offer.type, count);
            break;
        case kBlackPearls:
            profile.totalBlackPearl += count;
            break;
        case kRaidTickets:
            profile.totalTicketRaid += count;
            break;
        case kWheelTickets:
            profile.totalTicket += count;
            break;
        case kSuperWheelTickets:
            profile.totalTicketSuper += count;
            break;
        default:
            break;
    }
    EventManager::TriggerEvent("MissionSystem", 67, 1);
    EventManager::TriggerEvent("MissionSystem", 1003, 1);
    // This mark makes a second Buy of the same record return at the first test without charging.
    offer.soldOut = 1;
    GameManager::LogSpendCurrency("BuyItemShop", offer.idPrice == kPriceGems ? "Gem" : "Coin", price);
    return 0;
}

}  // namespace item_shop
