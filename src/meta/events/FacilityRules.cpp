/*
 * Runs the timed facilities on state kept in the profile: a stamp for each and, for three of them,
 * a count of days left. InfoOf, StampOf and DaysOf map a facility to its constants and its profile
 * fields, and the other methods work through them. Collect pays, uses up a day and restarts the
 * stamp, and BuySoulMine fills the same fields that Collect later draws down.
 */
#include "meta/events/FacilityRules.h"

#include <array>

#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventTime.h"
#include "ui/menu/MenuDots.h"

namespace events {

const FacilityInfo& FacilityRules::InfoOf(Facility f) {
    // Indexed by the enum's value, so the rows must keep the order of Facility. The periods are in
    // seconds: 14400 is four hours, 86400 a day.
    static constexpr std::array<FacilityInfo, kFacilities> kInfo = {
        {{14400, 0, 1000, "Coin", 0, "UIText/txt_AUI_titleFacility_Gold", "DailyDungeon/Des_GoldMine"},
         {14400, 5, 4, nullptr, 4, "UIText/txt_AUI_titleFacility_Energy", "DailyDungeon/Des_EnergyFactory"},
         {86400, 2, 100, "Stone", 1, "UIText/txt_AUI_titleFacility_Soul", "DailyDungeon/Des_SoulMine"},
         {86400, 1, 40, "Gem", 2, "UIText/txt_AUI_titleFacility_SmallGem", "DailyDungeon/Des_GemTree"},
         {86400, 1, 100, "Gem", 3, "UIText/txt_AUI_titleFacility_BigGem", "DailyDungeon/Des_GemMine"}}};
    return kInfo[static_cast<size_t>(f)];
}

// Returns a reference into the profile, so assigning to the result, as Collect does, restarts the
// timer there.
std::string& FacilityRules::StampOf(Facility f) const {
    switch (f) {
        case Facility::Gold:
            return gm_._saveTimeGoldMine;
        case Facility::Energy:
            return gm_._saveTimeEnergyMine;
        case Facility::Soul:
            return gm_._saveTimeSoulMine;
        case Facility::SmallGem:
            return gm_._saveTimeSmallGemMine;
        case Facility::BigGem:
        default:
            return gm_._saveTimeBigGemMine;
    }
}

int* FacilityRules::DaysOf(Facility f) const {
    switch (f) {
        case Facility::Soul:
            return &gm_._saveTimeReceiveSoul;
        case Facility::SmallGem:
            return &gm_._saveTimeReceiveSmallGemMine;
        case Facility::BigGem:
            return &gm_._saveTimeReceiveBigGemMine;
        default:
            // Null means the facility has no day limit; Running treats it as always on and Collect
            // takes no day from it.
            return nullptr;
    }
}

bool FacilityRules::Running(Facility f) const {
    const int* days = DaysOf(f);
    return !days || *days > 0;
}

int FacilityRules::DaysLeft(Facility f) const {
    const int* days = DaysOf(f);
    return days && *days > 0 ? *days : 0;
}

int64_t FacilityRules::SecondsLeft(Facility f) const {
    const int64_t period = InfoOf(f).period;
    // A facility with no days left shows its full period, whatever its old stamp says.
    if (!Running(f)) return period;
    return events::SecondsLeft(StampOf(f), period, clock_);
}

bool FacilityRules::Ready(Facility f) const {
    return ravude::ui::FacilityReady(gm_, clock_, static_cast<int>(f));
}

bool FacilityRules::AnyReady() const {
    return ravude::ui::ShopDot(gm_, clock_);
}

bool FacilityRules::Collect(Facility f) {
    if (!Ready(f)) return false;
    const FacilityInfo& info = InfoOf(f);
    gm_.CheckTypeReWard(info.code, info.amount);
    if (int* days = DaysOf(f)) *days -= 1;
    // The new period starts at the collect, so waiting longer earns nothing extra: gold collected
    // after six hours pays 1000 once and then takes another four hours.
    StampOf(f) = NowStamp(clock_);
    if (info.currency) GameManager::LogEarnCurrency("Facility", info.currency, info.amount);
    EventManager::TriggerEvent("MissionSystem", kCollectMission, 1);
    return true;
}

FacilityRules::Purchase FacilityRules::BuySoulMine() {
    if (gm_.totalGem < kSoulMinePrice) return Purchase::NotEnoughGems;
    gm_.totalGem -= kSoulMinePrice;
    // The gems are deducted by hand here, so the spent-gem event's progress must be raised by hand
    // as well.
    gm_.progressSpendGemEvent += kSoulMinePrice;
    gm_.CheckTypeReWard(2, kSoulMineStones);
    // Sets the day count instead of adding to it. With the stamp set to now, the first collect is
    // a full period away; the stones credited above are paid at purchase.
    gm_._saveTimeReceiveSoul = kSoulMineDays;
    gm_._saveTimeSoulMine = NowStamp(clock_);
    GameManager::LogEarnCurrency("Facility", "Stone", kSoulMineStones);
    GameManager::LogSpendCurrency("BuyFacility", "Gem", kSoulMinePrice);
    return Purchase::Bought;
}

std::string FacilityRules::TimerText(int64_t seconds) {
    // One hour digit at least, so 14400 seconds reads 4:00:00.
    return ClockText(seconds, 1);
}

}  // namespace events
