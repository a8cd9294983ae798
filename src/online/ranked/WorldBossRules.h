#pragma once
// WorldBossRules: the world boss's lobby, picker and result as plain functions over the profile: the boss
// of the day, the health and season figures, the start's checks, the single hero's medal lock and the
// fight's reward. The lobby, its picker and the result screen only call these and draw.
#include <array>
#include <string>

#include "online/ranked/RankedRecords.h"

class GameManager;

namespace world_boss {

inline constexpr int kBosses = 3;
inline constexpr int kFightSeconds = 300;

// The day index (Monday 0 to Sunday 6) and the boss preselected for a weekday (0 Sunday to 6 Saturday).
struct Day {
    int idDay = 0, boss = 0;
};
Day DayOf(int dayOfWeek);
// Boss 0 on Monday, Thursday and Sunday, boss 1 on Tuesday, Friday and Sunday, boss 2 on Wednesday,
// Saturday and Sunday.
bool FoughtToday(int boss, int idDay);

// A boss's health bar: currentHP / maxHP rounded to two decimals (halves to even), 0 for a fallen boss or
// a boss without health.
double HealthFill(const ranked::DataBoss& boss);
// The fill as the percentage text: "25%", "29%".
std::string PercentText(double fill);
bool Alive(const ranked::DataBoss& boss);

// The season: its bar, timeEnd / (timeStart + timeEnd) (0 for a season of no length), and its time left
// in days, hours and minutes.
double SeasonFill(int timeStartSeason, int timeEndSeason);
struct SeasonLeft {
    int days = 0, hours = 0, minutes = 0;
};
SeasonLeft SeasonTime(int timeEndSeason);

// The start's refusal, checked in order (the key, the hero, the boss), or empty when the fight may start.
std::string StartRefusal(const GameManager& gm, int boss, const ranked::ServerWorldBoss& config);
// The start: the boss's key spent, the boss, the mode number; true when it passed the checks.
bool Start(GameManager& gm, int boss, const ranked::ServerWorldBoss& config);

// ------------------------------------------------------------------ the picker

// A hero's medal group (0 to 2), -1 for an id out of the table.
int MedalOf(int hero);
// Whether an owned hero may fight the boss (its medal is the boss's).
bool FreeFor(int hero, int boss);
// Selecting a boss clears a chosen hero that may not fight it, so no stale choice goes into the fight.
// True when it cleared the choice.
bool ClearStaleChoice(GameManager& gm, int boss);

// ------------------------------------------------------------------ the result

// The fight's time as "MM:SS" from the seconds left on its clock.
std::string FightTime(int secondsLeft);
struct Reward {
    int amount = 0;
    std::string text;  // "x800"
};
// The fixed reward of the boss fought (boss 0 coins, 1 ancient tokens, 2 soul stones) and 5 black pearls,
// credited into the profile with its analytics; nothing for a boss out of range.
Reward PayFight(GameManager& gm, int boss);
Reward RewardOf(int boss);

}  // namespace world_boss
