#pragma once
// GraphicsQuality: the graphics quality level of the run (an engine module), which the settings switch.
// What each level draws:
//   Low     no afterimages behind moving figures, no ground shadows, the window draws every second
//           step (30 frames a second; the game still steps at 60);
//   Medium  every second afterimage copy, ground shadows, every step drawn;
//   High    everything (the level a run starts at).
// Screenshots draw the frame as the level would, so the effect density shows in them too.
#include <cstddef>

#include "engine/Engine.h"

namespace engine {

class GraphicsQuality : public EngineModule {
public:
    enum Level { Low = 0, Medium = 1, High = 2 };
    static constexpr int kLevels = 3;

    explicit GraphicsQuality(Engine&) {}

    int level() const { return level_; }
    // Sets the level, kept within Low..High.
    void SetLevel(int level);

    // Whether afterimage copy `index` (oldest first) is drawn.
    bool DrawsAfterimage(size_t index) const;
    bool DrawsShadows() const { return level_ >= Medium; }
    // The window draws one step of this many.
    int DrawEvery() const { return level_ == Low ? 2 : 1; }

    // The level of the engine's module, High when no one set it.
    static int LevelOf(const Engine& engine);

private:
    int level_ = High;
};

}  // namespace engine
