#pragma once
// The engine the battle benchmarks run on: headless, seeded, on the game's own content.
#include "engine/Engine.h"

namespace bench {

inline engine::EngineOptions GameContentOptions() {
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    o.contentDir = RAVUDE_TEST_CONTENT_DIR;
    return o;
}

}  // namespace bench
