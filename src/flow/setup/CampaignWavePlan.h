#pragma once
// CampaignWavePlan: a campaign stage's wave row turned into what the spawner runs: the monster pool as
// parallel id and count lists, and the turn counts and planned total of every wave. Build checks the
// row first, so a row that could never end a wave is refused rather than fought: 1 to 3 waves, turn
// texts of whole non-negative numbers, a pool of positive counts whose ids have a stat row and a
// template, and a pool that holds at least every wave's planned total.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SpawnEnemiesStg;

struct CampaignWavePlan {
    std::vector<int> ids, counts;         // the pool
    std::vector<std::vector<int>> turns;  // per wave, the count of each timed turn
    std::vector<int> totals;              // per wave, the planned total

    // hasTemplate answers whether a pool id has a monster template. None with the reason in why.
    static std::optional<CampaignWavePlan> Build(const SpawnEnemiesStg& row,
                                                 const std::function<bool(int)>& hasTemplate,
                                                 std::string& why);
};
