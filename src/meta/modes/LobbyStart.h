#pragma once
// The side-mode lobbies' shared rules as plain functions over the profile: the key each lobby spends, its
// difficulty gates, and the start in its fixed order: the key check, the empty team filled with hero 0
// (the start then waits for the next tap), the spend, the mission events and the mode number. A refusal
// changes nothing: no key is spent and no event raised before every check has passed.
#include <vector>

class GameManager;

namespace side_lobby {

enum class Lobby { Tower, GoldDungeon, BossEvent, DeadCity };

// The loading gate's mode number a lobby starts: tower 6, gold dungeon 5, boss event 8, dead city 3.
int ModeNumber(Lobby lobby);
// The profile's key count a lobby spends; none for the tower, which is free.
int* KeyOf(GameManager& profile, Lobby lobby);

// The attack team's filled entries (all four of ravudeBattle that are not -1).
int TeamCount(const GameManager& profile);

enum class StartStep {
    NoKey,     // the key notice; nothing changed
    FillTeam,  // the team was empty: the picker takes hero 0, and the next tap starts
    Go,        // spent, events raised, indexLoading written: load the loading gate
};
// The start after the lobby's own pre-checks. FillTeam leaves the filling to the picker (it redraws).
StartStep Start(GameManager& profile, Lobby lobby);

// Difficulties of the lobbies that have them (gold dungeon, dead city): 0 Normal, 1 Hard, 2 Hell.
inline constexpr int kDifficulties = 3;
// The team level a difficulty needs (0 for Normal and for a lobby without difficulties).
int LevelNeeded(Lobby lobby, int difficulty);
// Writes the difficulty when the team level reaches its gate; false (nothing written) when it does not
// or the difficulty is none of the three.
bool ChooseDifficulty(GameManager& profile, Lobby lobby, int difficulty);

}  // namespace side_lobby
