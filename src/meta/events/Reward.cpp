/*
 * Credits code and count pairs to the profile and splits such a list into two parallel ones.
 */
#include "meta/events/Reward.h"

#include "game/profile/GameManager.h"

namespace events {

// Pairs are credited in list order and never merged, so a code listed twice is credited twice;
// codes other than 0, 1 and 2 are not logged.
void Credit(GameManager& gm, const std::vector<Reward>& rewards, const std::string& source) {
    for (const Reward& r : rewards) {
        gm.CheckTypeReWard(r.code, r.count);
        if (r.code == 0) GameManager::LogEarnCurrency(source, "Coin", r.count);
        if (r.code == 1) GameManager::LogEarnCurrency(source, "Gem", r.count);
        if (r.code == 2) GameManager::LogEarnCurrency(source, "Stone", r.count);
    }
}

std::vector<int> CodesOf(const std::vector<Reward>& rewards) {
    std::vector<int> codes;
    for (const Reward& r : rewards) codes.push_back(r.code);
    return codes;
}

// Keeps the order of CodesOf, so equal indexes belong to the same reward.
std::vector<int> CountsOf(const std::vector<Reward>& rewards) {
    std::vector<int> counts;
    for (const Reward& r : rewards) counts.push_back(r.count);
    return counts;
}

}  // namespace events
