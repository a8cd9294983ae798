#pragma once
// BattleRequest: what a battle was asked to be, read once from the profile when the battle scene wakes:
// the mode, the campaign stage, the difficulty and the attack team by slot. The battle's set-up (the
// first component of the scene's battle object, ResetStaticInGamePlay) captures it with Begin before any
// other part of the battle wakes, so the controller, its spawner, the mission slots, the loot and the HUD
// all work from the same stage and difficulty, and the stage the profile names later (a result screen
// picking the next one) does not move a battle still running.
#include <vector>

class GameManager;
namespace engine {
class Object;
}

struct BattleRequest {
    int mode = 0;                       // the loading scene's mode number: 1 campaign, 2 chaos gate, ...
    int stage = 0;                      // campaign stage, map x 12 + stage; negative in the first battle
    int difficulty = 0;                 // 0 normal, 1 hard, 2 hell
    std::vector<int> team{-1, -1, -1};  // hero id per team slot, -1 for an empty slot

    // The hero of team slot 0, or -1.
    int Leader() const { return team.empty() ? -1 : team[0]; }
    // The hero of team slot k, or -1 (an empty slot, or none such).
    int HeroAt(int k) const { return k >= 0 && static_cast<size_t>(k) < team.size() ? team[k] : -1; }
    // The level number analytics names a campaign battle by.
    long long LevelIndex() const { return stage + 1000LL * difficulty; }

    static BattleRequest Capture(const GameManager& profile);

    // The running engine's battle takes the profile's request now, for as long as `battle` lives; a
    // battle already begun by that same object keeps the request it took. Returns the battle's request.
    static const BattleRequest& Begin(engine::Object& battle, const GameManager& profile);
    // The request of the battle running in this engine, else (no battle begun, or its object gone) the
    // profile's as it stands now.
    static BattleRequest Current();
    // A hero joins the running battle's team in slot k (the first battle's allies); nothing without one.
    static void Join(int slot, int heroId);
};
