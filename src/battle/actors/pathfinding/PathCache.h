#pragma once
// Found paths of at least MinPathLength cells, per grid, for both directions: a search serves every
// later request for the same pair of cells, either way round. The cache keeps its own lists and hands
// out copies, since requesters cut the lists they receive. A grid whose walkable flags changed since
// its paths were stored has none any more.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "battle/actors/pathfinding/grid/GridPos.h"

namespace Framework::PathFinding {

class PathCache {
public:
    // Which grid, in which state of its walkable flags (GridContainer::Revision).
    struct GridStamp {
        int gridId = 0;
        uint64_t revision = 0;
    };

    PathCache() = default;
    explicit PathCache(int minPathLength) : MinPathLength(minPathLength) {}

    // Stores the path and its reverse, unless it is shorter than MinPathLength or its pair is stored.
    void Cache(GridStamp grid, const GridLib::GridPath& path);
    bool HasPath(GridStamp grid, GridLib::GridPos start, GridLib::GridPos end) const;
    // A copy of the stored path, or none.
    std::optional<GridLib::GridPath> GetPath(GridStamp grid, GridLib::GridPos start,
                                             GridLib::GridPos end) const;
    // The stored (start, end) pairs, both directions counted.
    int PathCount() const;
    void Clear() { _cache.clear(); }

    int MinPathLength = 5;

private:
    using ByEnd = std::unordered_map<GridLib::GridPos, GridLib::GridPath>;
    struct GridPaths {
        uint64_t revision = 0;
        std::unordered_map<GridLib::GridPos, ByEnd> paths;
    };
    const GridLib::GridPath* Find(GridStamp grid, GridLib::GridPos start, GridLib::GridPos end) const;

    std::unordered_map<int, GridPaths> _cache;
};

}  // namespace Framework::PathFinding
