/*
 * Works out how far each milestone of an event has come from a profile's counters and flag lists,
 * and pays a milestone once. ViewOf is the one place that decides whether a milestone is ready;
 * Collect and AnyReady both ask it, so what a row shows and what gets paid follow the same test.
 * FieldsOf supplies the values to read and FlagsOf the list to write. The gift hero stands apart,
 * with a single flag and a fixed reward. The count-downs only combine a start stamp in the profile
 * with a period length.
 */
#include "meta/events/MilestoneRules.h"

#include <algorithm>
#include <array>

#include "game/profile/GameManager.h"
#include "meta/events/EventTime.h"

namespace events {

namespace {

// The flags are pointed at inside the profile, so this must not outlive it; the progress and the
// thresholds are copies taken at the call.
struct EventFields {
    int progress;
    const std::vector<int>* flags;
    std::array<int, 4> thresholds;
};

EventFields FieldsOf(const GameManager& gm, Milestone event) {
    switch (event) {
        case Milestone::Summon:
            return {gm.progressSummonEvent, &gm.BonusSummonEvent, gm.maxProgressSummonEvent};
        case Milestone::MissionSpecial:
            return {gm.progressMissionSpecialEvent, &gm.BonusMissionSpecialEvent,
                    gm.maxProgressMissionSpecial};
        case Milestone::Ingot:
            return {gm.progressCollectIngotEvent, &gm.BonusCollectIngotEvent, gm.maxProgressCollectIngot};
        case Milestone::SpendGem:
        default:
            return {gm.progressSpendGemEvent, &gm.BonusSpendGemEvent, gm.maxProgressSpendingGem};
    }
}

// The writable counterpart of FieldsOf. Both must name the same list for an event: if they
// differed, Collect would mark a flag that ViewOf never reads and the milestone could be paid
// again.
std::vector<int>& FlagsOf(GameManager& gm, Milestone event) {
    switch (event) {
        case Milestone::Summon:
            return gm.BonusSummonEvent;
        case Milestone::MissionSpecial:
            return gm.BonusMissionSpecialEvent;
        case Milestone::Ingot:
            return gm.BonusCollectIngotEvent;
        case Milestone::SpendGem:
        default:
            return gm.BonusSpendGemEvent;
    }
}

// Null means that the event's coins are not logged; Collect tests for it before it logs.
const char* AnalyticsOf(Milestone event) {
    switch (event) {
        case Milestone::Summon:
            return "SummonEvent";
        case Milestone::Ingot:
            return "CollectIngotEvent";
        default:
            return nullptr;
    }
}

}  // namespace

MilestoneView MilestoneRules::ViewOf(const GameManager& gm, Milestone event, int milestone) {
    MilestoneView view;
    // An index out of range gives the default view, which is not ready, so Collect refuses it too.
    if (milestone < 0 || milestone >= kMilestones) return view;
    const EventFields f = FieldsOf(gm, event);
    const auto i = static_cast<size_t>(milestone);
    const int t = f.thresholds[i];
    view.threshold = t;
    // A flag list shorter than the index counts as not taken, and only the value 1 counts as
    // taken.
    view.taken = i < f.flags->size() && (*f.flags)[i] == 1;
    const bool reached = f.progress >= t;
    view.ready = !view.taken && reached;
    // With a threshold of 120, a progress of 30 gives 0.25 and the text "30/120"; a progress of
    // 130 gives 1 and "120/120". The test of t comes before the division, so a zero threshold is
    // never divided by.
    view.fill =
        view.taken || reached || t <= 0 ? 1.f : static_cast<float>(f.progress) / static_cast<float>(t);
    view.text = std::to_string(view.taken || reached ? t : f.progress) + "/" + std::to_string(t);
    return view;
}

// Each table holds one list of {code, count} pairs per milestone, in milestone order: Summon's
// milestone 0 pays 8000 of code 0 and 8 of code 14. The tables are built once, and the caller gets
// a copy.
std::vector<Reward> MilestoneRules::RewardOf(Milestone event, int milestone) {
    using List = std::array<std::vector<Reward>, 4>;
    static const List kSummon = {
        {{{0, 8000}, {14, 8}}, {{0, 15000}, {14, 20}}, {{0, 30000}, {14, 35}}, {{4000, 5}}}};
    static const List kSpecial = {
        {{{9, 180}, {2, 100}}, {{9, 320}, {2, 150}}, {{9, 400}, {2, 200}}, {{4000, 4}}}};
    static const List kIngot = {{{{0, 12000}},
                                 {{0, 40000}, {4, 1}, {4000, 1}},
                                 {{0, 70000}, {4, 1}, {4000, 1}},
                                 {{4, 2}, {4000, 3}}}};
    static const List kGem = {{{{15, 100}, {14, 10}, {4000, 2}},
                               {{15, 200}, {14, 20}, {4000, 2}},
                               {{15, 300}, {14, 30}, {4000, 2}},
                               {{14, 50}, {4000, 10}}}};
    if (milestone < 0 || milestone >= kMilestones) return {};
    const auto i = static_cast<size_t>(milestone);
    switch (event) {
        case Milestone::Summon:
            return kSummon[i];
        case Milestone::MissionSpecial:
            return kSpecial[i];
        case Milestone::Ingot:
            return kIngot[i];
        case Milestone::SpendGem:
        default:
            return kGem[i];
    }
}

const char* MilestoneRules::TitleKey(Milestone event) {
    switch (event) {
        case Milestone::Summon:
            return "Mission/Des_MainMission_63";
        case Milestone::MissionSpecial:
            return "UIText/txt_Event_CompleteMissionSpecial";
        case Milestone::Ingot:
            return "UIText/txt_Event_CollectIngot";
        case Milestone::SpendGem:
        default:
            return "UIText/txt_Event_SpendingGems";
    }
}

std::optional<std::vector<Reward>> MilestoneRules::Collect(GameManager& gm, Milestone event, int milestone) {
    if (!ViewOf(gm, event, milestone).ready) return std::nullopt;
    std::vector<int>& flags = FlagsOf(gm, event);
    // The list may hold fewer than four flags; the added zeros make the index valid and leave the
    // other milestones unpaid.
    if (flags.size() < static_cast<size_t>(kMilestones)) flags.resize(kMilestones, 0);
    // Marked before anything is credited, so a further call for this milestone finds it taken.
    flags[static_cast<size_t>(milestone)] = 1;
    std::vector<Reward> rewards = RewardOf(event, milestone);
    // Only the coins of the summon and ingot milestones are reported as earned.
    for (const Reward& r : rewards) {
        gm.CheckTypeReWard(r.code, r.count);
        if (const char* source = AnalyticsOf(event); source && r.code == 0)
            GameManager::LogEarnCurrency(source, "Coin", r.count);
    }
    return rewards;
}

bool MilestoneRules::AnyReady(const GameManager& gm, Milestone event) {
    for (int i = 0; i < kMilestones; ++i)
        if (ViewOf(gm, event, i).ready) return true;
    return false;
}

std::optional<std::vector<Reward>> MilestoneRules::CollectGiftHero(GameManager& gm) {
    if (gm.BonusHeroSummonEvent == 0) return std::nullopt;
    // Cleared before the credit, so a second call returns none.
    gm.BonusHeroSummonEvent = 0;
    // PeriodEvent's gift hero row writes out the same three pairs for display; change both
    // together.
    std::vector<Reward> rewards = {{1, 300}, {15, 100}, {4000, 3}};
    for (const Reward& r : rewards) gm.CheckTypeReWard(r.code, r.count);
    // The 300 repeats the count of code 1 in the list above and must stay equal to it.
    GameManager::LogEarnCurrency("SummonEvent", "Gem", 300);
    return rewards;
}

int64_t MilestoneRules::WeekLeft(const GameManager& gm, const services::Clock& clock) {
    return SecondsLeft(gm._saveTimeEventWeek, kWeekSeconds, clock);
}

// The month is a fixed 30 days (30 * 86400 = 2592000 seconds), not a calendar month.
int64_t MilestoneRules::MonthLeft(const GameManager& gm, const services::Clock& clock) {
    return SecondsLeft(gm._saveTimeEventMonth, kMonthSeconds, clock);
}

// A full week is 168 hours and a full month 720, so three digits of hours hold either period.
std::string MilestoneRules::CountdownText(int64_t seconds) {
    return ClockText(seconds, 3);
}

}  // namespace events
