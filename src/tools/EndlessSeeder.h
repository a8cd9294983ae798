#pragma once
// EndlessSeeder: fills the endless mode's leaderboard with generated players: for each position from min
// to max - 1, in order, a result scaled to the position (rounds cleared and time in seconds), a name with
// its country and three random heroes, posted to Endless.php AddBot as "Bot_" and the position, one at a
// time (each after the previous reply). Replies are logged, never read; a failed post is logged as an
// error and the run goes on.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "services/HttpRequest.h"

namespace ravude::tools {

class AdminPost;

struct EndlessBot {
    int top = 0;
    int roundRd = 0, timeRd = 0, timeTrust = 0;
    std::string _name, _country;
    std::vector<int> ravudeBattle{-1, -1, -1};
    std::vector<int> levelRavudeBattle{-1, -1, -1};

    services::HttpFields Form() const;
};

class EndlessSeeder {
public:
    explicit EndlessSeeder(std::uint32_t seed) : random_(seed) {}

    int min = 0, max = 0;

    // One bot for a position (draws in order: rounds, minutes, name, seconds, three heroes).
    EndlessBot RandomFollowTOP(int top);
    // The run; returns the number of bots posted.
    int AddBot(AdminPost& post);

private:
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::mt19937 random_;
};

}  // namespace ravude::tools
