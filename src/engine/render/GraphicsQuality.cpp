/*
 * Keeps the quality level in range and answers what it allows, with High standing in for a missing
 * module.
 */
#include "engine/render/GraphicsQuality.h"

#include <algorithm>

namespace engine {

void GraphicsQuality::SetLevel(int level) {
    level_ = std::clamp(level, static_cast<int>(Low), static_cast<int>(High));
}

// Medium draws odd indices: of copies 0 to 3, 1 and 3.
bool GraphicsQuality::DrawsAfterimage(size_t index) const {
    if (level_ == Low) return false;
    return level_ == High || index % 2 == 1;
}

int GraphicsQuality::LevelOf(const Engine& engine) {
    const GraphicsQuality* q = engine.FindModule<GraphicsQuality>();
    return q ? q->level() : High;
}

}  // namespace engine
