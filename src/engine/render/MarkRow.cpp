#include "engine/render/MarkRow.h"

#include <algorithm>

namespace engine {

MarkRow LayOutMarks(int count, Vector2 bottom, float side, float gap, int perRow, int rows) {
    MarkRow out;
    perRow = std::max(1, perRow);
    rows = std::max(1, rows);
    count = std::max(0, count);
    const int capacity = perRow * rows;
    const bool capped = count > capacity;
    const int shown = capped ? capacity - 1 : count;
    const int used = capped ? capacity : count;  // slots taken, "+n" included
    const float step = side + gap;
    for (int i = 0; i < used; ++i) {
        const int row = i / perRow;
        // Each row is centred on its own: a short top row sits over the middle.
        const int inRow = std::min(perRow, used - row * perRow);
        const int col = i % perRow;
        Vector2 at{bottom.x + (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * step,
                   bottom.y + static_cast<float>(row) * step};
        if (i < shown)
            out.slots.push_back(at);
        else
            out.moreAt = at;
    }
    out.hidden = count - shown;
    return out;
}

}  // namespace engine
