#pragma once
// BattleRequest: what a battle was asked to be, read once from the profile when the battle scene wakes:
// the mode, the campaign stage, the difficulty and the attack team by slot. A mode controller captures it
// in its Awake and hands it to its spawner, so every part of the battle works from the same stage and
// difficulty, and the stage the profile names later (a result screen picking the next one) does not move
// a battle still running.
#include <vector>

class GameManager;

struct BattleRequest {
    int mode = 0;                       // the loading scene's mode number: 1 campaign, 2 chaos gate, ...
    int stage = 0;                      // campaign stage, map x 12 + stage; negative in the first battle
    int difficulty = 0;                 // 0 normal, 1 hard, 2 hell
    std::vector<int> team{-1, -1, -1};  // hero id per team slot, -1 for an empty slot

    // The hero of team slot 0, or -1.
    int Leader() const { return team.empty() ? -1 : team[0]; }
    // The level number analytics names a campaign battle by.
    long long LevelIndex() const { return stage + 1000LL * difficulty; }

    static BattleRequest Capture(const GameManager& profile);
};
