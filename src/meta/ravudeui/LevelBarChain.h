#pragma once
// LevelBarChain: how a hero screen's experience bar plays one soul-stone use, whose whole level-up chain
// the rule has already applied: one 0.3 s step to the end of the bar for every level gained, then one to
// the experience left over. The hero screen and the equipment screen share it; each says what it redraws
// at a level and when the last step starts. A chain stops when its hero is no longer the one shown.
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

class LevelBarChain {
public:
    static constexpr float kStepSeconds = 0.3f;

    struct Steps {
        std::function<bool()> stillShown;       // false once another hero is shown
        std::function<void(float)> setBar;      // the bar's fill, 0 to 1
        std::function<void(int)> levelReached;  // the bar filled a level: the level reached
        std::function<void()> lastStep;         // the last, partial step starts
    };

    // The fill of hero idHr's bar now: experience over the experience of its level, 0 at the top level.
    static float Fill(int idHr);

    // Plays from fill `from` (a running chain ends first); the tweens are bound to owner.
    void Play(engine::GameObject* owner, float from, std::vector<int> levels, float rest, Steps steps);
    void Stop();
    // A step that ends a level runs: a new use must wait.
    bool inLevelStep() const { return levelStep_; }

private:
    void Step();

    engine::GameObject* owner_ = nullptr;  // read only while a tween bound to it runs
    std::vector<int> levels_;
    float shown_ = 0, rest_ = 0;
    Steps steps_;
    int tween_ = 0;
    bool levelStep_ = false;
};
