/*
 * Answers the events hub's questions by reading the profile and changing nothing in it. Weekly and
 * Monthly share HubClaimable, which holds taken flags against thresholds. TemplateOf and Weekly
 * both split on week kind 0 against any other value, so the two have to stay in step.
 */
#include "meta/events/EventsHubRules.h"

#include <vector>

#include "game/profile/GameManager.h"

namespace events_hub {

namespace {

// True at the first milestone whose flag is 0 and whose threshold the progress has reached.
bool HubClaimable(const std::vector<int>& flags, const std::array<int, 4>& thresholds, int progress) {
    // The shorter of the two lists ends the scan, so a milestone without a stored flag is not
    // claimable. With flags {1, 0, 0, 0} and thresholds 10, 20, 30, 40, progress 15 gives false
    // and 20 gives true.
    for (size_t k = 0; k < thresholds.size() && k < flags.size(); ++k)
        if (flags[k] == 0 && thresholds[k] <= progress) return true;
    return false;
}

}  // namespace

const char* TemplateOf(int typeEventWeek) {
    return typeEventWeek == 0 ? kSnowmanWeekTemplate : kSummonWeekTemplate;
}

WeeklyDots Weekly(const GameManager& p) {
    WeeklyDots dots;
    if (p.typeEventWeek == 0) {
        dots.milestone = p.numberSnowman >= kSnowmenForDot;
        return dots;
    }
    dots.milestone =
        HubClaimable(p.BonusSummonEvent, GameManager::maxProgressSummonEvent, p.progressSummonEvent);
    dots.giftHeroDecided = true;
    dots.giftHero = p.BonusHeroSummonEvent != 0;
    return dots;
}

std::array<bool, 3> Monthly(const GameManager& p) {
    return {HubClaimable(p.BonusMissionSpecialEvent, GameManager::maxProgressMissionSpecial,
                         p.progressMissionSpecialEvent),
            HubClaimable(p.BonusCollectIngotEvent, GameManager::maxProgressCollectIngot,
                         p.progressCollectIngotEvent),
            HubClaimable(p.BonusSpendGemEvent, GameManager::maxProgressSpendingGem, p.progressSpendGemEvent)};
}

Goto GotoOf(int idMission) {
    switch (idMission) {
        case 0:
        case 1:
        case 4:
        case 5:
            return Goto::Campaign;
        case 2:
            return Goto::CraftTab0;
        case 3:
            return Goto::Inventory;
        case 6:
            return Goto::Arena;
        case 7:
            return Goto::DeadCity;
        case 8:
            return Goto::ChaosGate;
        case 9:
            return Goto::GoldDungeon;
        case 10:
            return Goto::Summon;
        case 11:
            return Goto::CraftTab1;
        // Negative and unlisted ids land here, so a new mission needs its own case before it leads
        // anywhere.
        default:
            return Goto::Nowhere;
    }
}

}  // namespace events_hub
