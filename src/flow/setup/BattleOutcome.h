#pragma once
// BattleOutcome: the steps with which every mode ends a fight. The controller decides once (its
// isWinLose) and then freezes the field on a defeat or lets its heroes cheer on a victory, and opens its
// result screen after the mode's delay.
namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine
class BattleTeam;

namespace BattleOutcome {

// The outcome of a fight, decided once: the first Decide fixes it, later calls change nothing (a win
// already decided never turns into a defeat when the last hero falls before its result screen opens).
class Verdict {
public:
    // True when this call decided the fight.
    bool Decide(bool win) {
        if (decided_) return false;
        decided_ = true;
        win_ = win;
        return true;
    }
    bool Decided() const { return decided_; }
    bool Win() const { return decided_ && win_; }
    // "win", "lose", or empty while undecided.
    const char* Name() const { return !decided_ ? "" : (win_ ? "win" : "lose"); }

private:
    bool decided_ = false, win_ = false;
};

// A defeat: every standing enemy of the battle takes its victory pose, and every standing hero's input
// goes on, so that its brain stops.
void FreezeOnDefeat();
// A victory: every standing hero of the team takes its victory pose.
void Cheer(const BattleTeam& team);
// Makes the result screen from its template (a resource path) under parent; none, logged, when the
// template did not load.
engine::GameObject* OpenResult(engine::Engine& engine, const char* path, engine::Transform* parent);
// The same for a screen that may not be built yet: none, and nothing logged, when its template does not
// exist (one that exists and does not load is logged).
engine::GameObject* OpenIfPresent(engine::Engine& engine, const char* path, engine::Transform* parent);

}  // namespace BattleOutcome
