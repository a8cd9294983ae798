#pragma once
// A reward as a reward code and a count, and the one way the event screens credit such pairs: through the
// profile's reward switch (which also counts ingots toward the monthly ingot event), with the earn-currency
// analytics of coins, gems and soul stones under the screen's source name.
#include <string>
#include <vector>

class GameManager;

namespace events {

struct Reward {
    int code = 0;
    int count = 0;
    bool operator==(const Reward&) const = default;
};

// Credits each pair and logs the coins, gems and soul stones earned; no toast (the screen shows them).
void Credit(GameManager& gm, const std::vector<Reward>& rewards, const std::string& source);
// The codes and counts of a list, as the reward toasts take them.
std::vector<int> CodesOf(const std::vector<Reward>& rewards);
std::vector<int> CountsOf(const std::vector<Reward>& rewards);

}  // namespace events
