#pragma once
// The walkable flags of a width x height grid (x in [0, width), y in [0, height)) and the per-search
// state of its nodes. Every cell outside the grid reads as blocked. Resetting the search state keeps
// the flags and costs nothing: a node's state belongs to the search that last touched it.
#include <cstdint>
#include <vector>

#include "battle/actors/pathfinding/grid/GridPos.h"

namespace GridLib {

class StaticGrid {
public:
    // The state a search keeps per node.
    struct Node {
        float g = 0;      // cost from the start
        float f = 0;      // g plus the weighted estimate to the goal
        int parent = -1;  // index of the node it was reached from
        uint32_t stamp = 0;
        bool opened = false;
        bool closed = false;
    };

    // Every cell walkable.
    StaticGrid(int width, int height);
    // Flags row by row (index y * width + x, non-zero = walkable); throws when the size does not match.
    StaticGrid(int width, int height, const std::vector<uint8_t>& walkable);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool IsInside(GridPos p) const { return IsInside(p.x, p.y); }
    bool IsWalkableAt(int x, int y) const { return IsInside(x, y) && walkable_[Index(x, y)] != 0; }
    bool IsWalkableAt(GridPos p) const { return IsWalkableAt(p.x, p.y); }
    // Outside the grid nothing changes. Answers whether the flag changed.
    bool SetWalkableAt(int x, int y, bool walkable);

    // Forgets the state of the last search; the walkable flags stay.
    void Reset();
    // Grows whenever a walkable flag changes, so a result found on older flags can be told apart.
    uint64_t Revision() const { return revision_; }

    int Index(int x, int y) const { return y * width_ + x; }
    GridPos PosOf(int index) const { return {index % width_, index / width_}; }
    // The node's state in the current search (fresh when this search has not touched it yet).
    Node& SearchNode(int index);

private:
    int width_;
    int height_;
    std::vector<uint8_t> walkable_;
    std::vector<Node> nodes_;
    uint32_t searchStamp_ = 1;
    uint64_t revision_ = 0;
};

}  // namespace GridLib
