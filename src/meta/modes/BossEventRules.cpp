/*
 * Holds the boss event's tables and the rules that read and credit them. Bosses and levels both
 * count from zero, and a boss's level in the profile is the one to fight next. Queries answer an
 * unknown boss or level with a neutral value instead of reading outside a table. CreditWin pays by
 * the level just beaten and then moves that boss on.
 */
#include "meta/modes/BossEventRules.h"

#include <array>
#include <cmath>

#include "game/profile/GameManager.h"

namespace boss_event {

namespace {

constexpr std::array<float, kLevels> kMaxHealth = {1700000, 4500000, 9000000, 15000000, 30000000};
// One row per boss, one column per level.
constexpr std::array<std::array<int, kLevels>, kBosses> kPortraits = {{
    {5, 4, 11, 0, 1},
    {8, 12, 3, 10, 2},
    {7, 13, 9, 14, 6},
}};
constexpr std::array<int, kLevels> kCoins = {10000, 20000, 30000, 60200, 104100};
constexpr std::array<int, kLevels> kStones = {420, 848, 1266, 1833, 2911};
constexpr std::array<int, kLevels> kFragments = {35, 102, 156, 211, 341};
constexpr std::array<int, kLevels> kUpgrades = {10, 15, 20, 30, 40};

bool InTables(int boss, int level) {
    return boss >= 0 && boss < kBosses && level >= 0 && level < kLevels;
}

// Gives the address of the profile's own field, so that CreditWin can raise it in place; null for
// an unknown boss.
int* LevelField(GameManager& p, int boss) {
    switch (boss) {
        case 0:
            return &p.levelBossEvent1;
        case 1:
            return &p.levelBossEvent2;
        case 2:
            return &p.levelBossEvent3;
        default:
            return nullptr;
    }
}

const std::vector<int>* HealthField(const GameManager& p, int boss) {
    switch (boss) {
        case 0:
            return &p.HPBossEvent1;
        case 1:
            return &p.HPBossEvent2;
        case 2:
            return &p.HPBossEvent3;
        default:
            return nullptr;
    }
}

// An index past the end of the list is ignored: the list is not grown.
void Add(std::vector<int>& counts, size_t index, int by) {
    if (index < counts.size()) counts[index] += by;
}

}  // namespace

int Level(const GameManager& profile, int boss) {
    switch (boss) {
        case 0:
            return profile.levelBossEvent1;
        case 1:
            return profile.levelBossEvent2;
        case 2:
            return profile.levelBossEvent3;
        default:
            return -1;
    }
}

// The level passes the last table entry after the final win, which closes the boss. The -1 of an
// unknown boss fails the same test.
bool Available(const GameManager& profile, int boss) {
    const int level = Level(profile, boss);
    return level >= 0 && level < kLevels;
}

int Health(const GameManager& profile, int boss, int level) {
    const std::vector<int>* health = HealthField(profile, boss);
    if (!health || level < 0 || static_cast<size_t>(level) >= health->size()) return 0;
    return (*health)[static_cast<size_t>(level)];
}

float MaxHealth(int level) {
    return level >= 0 && level < kLevels ? kMaxHealth[static_cast<size_t>(level)] : 0;
}

// A result below 1 is shown as "1%", so no health reads as zero. At level 0, 212500 of 1700000 is
// 12.5 and gives "12%".
std::string PercentText(int health, int level) {
    const float max = MaxHealth(level);
    if (max <= 0) return "1%";
    const double p = std::nearbyint(static_cast<double>(health) / max * 100.0);  // halves to even
    return p < 1 ? std::string("1%") : std::to_string(static_cast<long long>(p)) + "%";
}

// Clamped to 0 to 1 for a bar: 425000 at level 0 gives 0.25. The check on max also prevents a
// division by zero.
float Fill(int health, int level) {
    const float max = MaxHealth(level);
    if (max <= 0) return 0;
    const float f = static_cast<float>(health) / max;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

int Portrait(int boss, int level) {
    return InTables(boss, level) ? kPortraits[static_cast<size_t>(boss)][static_cast<size_t>(level)] : -1;
}

// Boss 0 pays coins (code 0) and stones (code 2), in that order, which the earnings log in
// CreditWin relies on. At level 2 that is 30000 and 1266. The other bosses pay the same count of
// three materials.
std::vector<Reward> WinRewards(int boss, int level) {
    if (!InTables(boss, level)) return {};
    const auto l = static_cast<size_t>(level);
    switch (boss) {
        case 0:
            return {{0, kCoins[l]}, {2, kStones[l]}};
        case 1:
            return {{150, kFragments[l]}, {151, kFragments[l]}, {152, kFragments[l]}};
        default:
            return {{103, kUpgrades[l]}, {104, kUpgrades[l]}, {105, kUpgrades[l]}};
    }
}

std::vector<Reward> CreditWin(GameManager& p) {
    const int boss = p.typeBossEvent;
    int* level = LevelField(p, boss);
    if (!level) return {};
    // Must be read before the level goes up, or the win would pay the next level's rewards.
    std::vector<Reward> rewards = WinRewards(boss, *level);
    for (const Reward& r : rewards) {
        if (r.code == 0) p.totalCoin += r.count;
        if (r.code == 2) p.totalStone += r.count;
        if (r.code >= 150 && r.code <= 152)
            Add(p.MaterialFragment, static_cast<size_t>(r.code - 150), r.count);
        if (r.code >= 103 && r.code <= 105) {
            // Codes 103 to 105 land in slots 3 to 5, while fragment codes 150 to 152 start at slot
            // 0. The event progress adds up all three: a level 0 win gives 30.
            Add(p.MaterialUpgrade, static_cast<size_t>(r.code - 100), r.count);
            p.progressCollectIngotEvent += r.count;
        }
    }
    if (boss == 0 && !rewards.empty()) {
        GameManager::LogEarnCurrency("ClearBossEvent", "Stone", rewards[1].count);
        GameManager::LogEarnCurrency("ClearBossEvent", "Coin", rewards[0].count);
    }
    *level += 1;
    return rewards;
}

// A defeat pays a fixed amount and leaves the boss's level as it is.
Reward CreditLose(GameManager& p) {
    p.totalCoin += kDefeatCoins;
    return {0, kDefeatCoins};
}

}  // namespace boss_event
