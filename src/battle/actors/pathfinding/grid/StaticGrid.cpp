/*
 * Keeps walkable flags and lazily cleared search nodes in two arrays with the same index. Reset
 * only advances a stamp, and SearchNode clears a node whose stamp differs.
 */
#include "battle/actors/pathfinding/grid/StaticGrid.h"

#include <algorithm>
#include <stdexcept>

namespace GridLib {

StaticGrid::StaticGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      walkable_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 1),
      nodes_(walkable_.size()) {}

StaticGrid::StaticGrid(int width, int height, const std::vector<uint8_t>& walkable)
    : StaticGrid(width, height) {
    // Compared after negative sizes were clamped to 0, so a -1 x 4 grid accepts only an empty
    // matrix.
    if (walkable.size() != walkable_.size())
        throw std::logic_error("StaticGrid: the walkable matrix does not match the grid size");
    for (size_t i = 0; i < walkable.size(); ++i) walkable_[i] = walkable[i] != 0 ? 1 : 0;
}

bool StaticGrid::SetWalkableAt(int x, int y, bool walkable) {
    if (!IsInside(x, y)) return false;
    uint8_t& flag = walkable_[static_cast<size_t>(Index(x, y))];
    const uint8_t value = walkable ? 1 : 0;
    if (flag == value) return false;
    flag = value;
    // Counts real changes only, so setting a flag to its present value keeps cached paths usable.
    ++revision_;
    return true;
}

void StaticGrid::Reset() {
    if (++searchStamp_ == 0) {
        // The stamp wrapped: clear every node once so no old stamp matches the new one.
        for (Node& n : nodes_) n.stamp = 0;
        // Stamp 0 is reserved for untouched nodes.
        searchStamp_ = 1;
    }
}

StaticGrid::Node& StaticGrid::SearchNode(int index) {
    Node& n = nodes_[static_cast<size_t>(index)];
    if (n.stamp != searchStamp_) {
        n = Node{};
        n.stamp = searchStamp_;
    }
    return n;
}

}  // namespace GridLib
