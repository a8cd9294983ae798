#pragma once
// The boss event's rules as plain functions: each boss's level and stored health, the window's health
// text and bar, the portrait and the rewards of a boss level, and the result's credit (a win pays the
// level's rewards and moves the boss to its next level; a defeat pays 300 coins). The boss tab, the boss
// window and the boss-event result only call these and draw.
#include <string>
#include <vector>

class GameManager;

namespace boss_event {

inline constexpr int kBosses = 3;
inline constexpr int kLevels = 5;
inline constexpr int kDefeatCoins = 300;

struct Reward {
    int code = 0;  // the game-wide reward code
    int count = 0;
};

// A boss's level, 0 to 4 while it can be fought and 5 once beaten five times; -1 for no such boss.
int Level(const GameManager& profile, int boss);
// A boss's button shows while its level is 0 to 4.
bool Available(const GameManager& profile, int boss);
// The stored health of a boss at a level; 0 outside the tables.
int Health(const GameManager& profile, int boss, int level);
// Full health of a level (every boss); 0 outside 0 to 4.
float MaxHealth(int level);
// The percentage text of the health left: "1%" below one percent, else the rounded percentage (halves
// to even) and "%".
std::string PercentText(int health, int level);
// The health bar's fill, 0 to 1.
float Fill(int health, int level);
// The portrait id of a boss at a level, -1 outside the tables.
int Portrait(int boss, int level);
// What a win against a boss at a level pays; empty outside the tables.
std::vector<Reward> WinRewards(int boss, int level);

// A win against the chosen boss (typeBossEvent): its level's rewards credited, then its level raised by
// one (a level above 4 pays nothing but still rises). Any other boss changes nothing. Gives the rewards.
std::vector<Reward> CreditWin(GameManager& profile);
// A defeat: 300 coins, level unchanged.
Reward CreditLose(GameManager& profile);

}  // namespace boss_event
