#pragma once
// MissionRules: the missions' rules over the profile and the record lists, for the mission cells, the
// system and daily panels and the missions screen. A system mission has one table row per tier (targets
// compared with the running total), its record's starMission counting the tiers claimed; a daily mission
// has one row. Claiming pays the tier's reward by the table's own reward kinds (0 coins, 1 gems, 2 soul
// stones, 3 and 4 the condition materials, 5 raid tickets, 6 wheel tickets), moves to the next tier and
// raises the missions the payment itself counts for. The special mission is one hero's task for two
// hours, paid with one of that hero's souls.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/DataMission.h"

class DataController;
class GameManager;
class MissionMain;

namespace services {
class Clock;
}

namespace missions {

inline constexpr int kSystemTabs = 6;
inline constexpr int kDailySlots = 11;
inline constexpr int kSpecialSeconds = 7200;
inline constexpr std::array<int, 18> kSpecialTargets = {100, 200, 500, 500, 20,  20000, 30,  30, 20,
                                                        20,  15,  500, 20,  100, 30,    100, 30, 100};
inline constexpr std::array<int, 14> kEventTargets = {300, 10, 20, 10, 15, 5, 3, 2, 1, 1, 1, 1, 1, 1};

// The table rows of one mission, one per tier in table order.
std::vector<DataMission> RowsOf(const std::vector<DataMission>& table, int id);

// What a cell shows of its current tier.
struct TierView {
    bool allClaimed = false;   // every tier claimed (or no row for the tier): no button, no texts
    bool reached = false;      // the progress reaches the tier's target: the receive button
    float fill = 0;            // the bar, 0 to 1
    std::string progressText;  // "57/50": the progress unclamped over the target
    int kind = 0, bonus = 0;   // the tier's reward kind and amount
    int target = 0;
};
TierView ViewOf(const MissionMain& record, const std::vector<DataMission>& rows);

// The number text of a progress: whole values without decimals.
std::string NumberText(float value);

// What a claim paid: its reward kind and amount; fly is the reward fly's kind (0 coins, 1 gems, 2 soul
// stones) or -1. Nothing is paid (claimed false) unless the current tier is reached.
struct Claimed {
    bool claimed = false;
    int kind = -1, amount = 0, fly = -1;
};
// Claims the current tier of a system (daily false) or daily mission: pays, raises 51, 52 or 53 with
// the amount for coins, gems and soul stones, adds a tier; a daily claim raises 36 and 1014; the boss
// missions 26 and 27 start their next tier from no progress and no kill.
Claimed Claim(GameManager& profile, MissionMain& record, const std::vector<DataMission>& rows, bool daily);
// Pays an amount of a mission reward kind into the profile; false for a kind that pays nothing.
bool PayKind(GameManager& profile, int kind, int amount);

// The ids of a system tab's missions in the order the panel lists them: missions whose current tier is
// reached first (a later one above an earlier one), the others in table order.
std::vector<int> SystemTabOrder(const DataController& data, const std::vector<DataMission>& table, int tab);
// Reached tiers per tab: each mission counts at most once.
std::array<int, kSystemTabs> SystemTabDots(const DataController& data, const std::vector<DataMission>& table);
// The claimable system missions and the claimable missions of today's daily list.
int SystemReady(const DataController& data, const std::vector<DataMission>& table);
int DailyReady(const GameManager& profile, const DataController& data, const std::vector<DataMission>& table);

// Today's daily slots that name a daily row, in the order the panel lists them: claimable first (a later
// slot above an earlier one), open ones in slot order, claimed ones last.
std::vector<int> DailyOrder(const GameManager& profile, const DataController& data,
                            const std::vector<DataMission>& table);

// The special mission.
enum class SpecialState { None, Running, Reached, Collected, Over };
class SpecialMission {
public:
    SpecialMission(GameManager& profile, DataController& data, const services::Clock& clock);

    SpecialState State() const;
    // Seconds left of the two hours (0 once over; a take stamp ahead of now counts as just taken).
    int SecondsLeft() const;
    // A count-down tick found the time over: the mission is over for good.
    void MarkOverIfDue();
    int Target() const;
    float Progress() const;
    // Takes a special mission for an owned hero picked by index (pick(n) gives 0 to n - 1): every special
    // record starts again. False when no hero is owned.
    bool Take(const std::function<int(int)>& pick);
    // Collects a reached mission while its time runs: one soul of the hero; false otherwise.
    bool Collect();

private:
    MissionMain* Record() const;

    GameManager& profile_;
    DataController& data_;
    const services::Clock& clock_;
};

// Claims a reached event mission: one snowman; false when not reached or claimed already.
bool ClaimEvent(GameManager& profile, MissionMain& record);

// "H:MM:SS" of a count of seconds, hours not limited to 24.
std::string Clock3(int seconds);

}  // namespace missions
