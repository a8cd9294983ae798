#pragma once
// MilestoneRules: the weekly and monthly milestone events. Each event has a progress counter, raised all
// over the game, and four milestones that pay a fixed reward once the counter has reached their threshold;
// a milestone's flag keeps it paid until its period's reset (the main menu's). Beside them the summon
// week's gift hero, collectable while its flag is set, and the count-downs of the week and the month.
#include <optional>
#include <string>
#include <vector>

#include "meta/events/Reward.h"

class GameManager;
namespace services {
class Clock;
}

namespace events {

enum class Milestone { Summon, MissionSpecial, Ingot, SpendGem };

struct MilestoneView {
    int threshold = 0;
    bool taken = false;
    bool ready = false;  // reached and not taken: the collect button shows
    float fill = 0;      // the bar, 0 to 1
    std::string text;    // "progress/threshold", the threshold twice once reached or taken
};

class MilestoneRules {
public:
    static constexpr int kMilestones = 4;
    static constexpr int64_t kWeekSeconds = 604800, kMonthSeconds = 2592000;

    static MilestoneView ViewOf(const GameManager& gm, Milestone event, int milestone);
    // The milestone's reward (the popup lists these codes and counts).
    static std::vector<Reward> RewardOf(Milestone event, int milestone);
    // The localisation key of the milestones' titles (the threshold is its {0}).
    static const char* TitleKey(Milestone event);
    // Pays a reached milestone not taken yet and marks it taken; none, and nothing changed, otherwise.
    static std::optional<std::vector<Reward>> Collect(GameManager& gm, Milestone event, int milestone);
    // Some milestone of the event is ready.
    static bool AnyReady(const GameManager& gm, Milestone event);

    // The gift hero of the summon week: pays it once while its flag is set.
    static std::optional<std::vector<Reward>> CollectGiftHero(GameManager& gm);

    // Seconds left of the week and of the month, from their start stamps.
    static int64_t WeekLeft(const GameManager& gm, const services::Clock& clock);
    static int64_t MonthLeft(const GameManager& gm, const services::Clock& clock);
    // The count-down text "hhh:mm:ss" (the hours with at least three digits).
    static std::string CountdownText(int64_t seconds);
};

}  // namespace events
