#pragma once
// EventMilestoneTables: the targets of the event missions and of the milestones of the timed events.
#include <array>

struct EventMilestoneTables {
    // [event mission id 0 to 13]: the progress that completes it.
    static constexpr std::array<int, 14> maxprogressEvent = {300, 10, 20, 10, 15, 5, 3, 2, 1, 1, 1, 1, 1, 1};
    // [milestone 0 to 3] of the weekly summon event, the monthly gem spending, ingot collecting and
    // special-mission events.
    static constexpr std::array<int, 4> maxProgressSummonEvent = {10, 30, 50, 100};
    static constexpr std::array<int, 4> maxProgressSpendingGem = {3000, 8000, 17000, 30000};
    static constexpr std::array<int, 4> maxProgressCollectIngot = {50, 100, 150, 200};
    static constexpr std::array<int, 4> maxProgressMissionSpecial = {5, 10, 15, 25};
};
