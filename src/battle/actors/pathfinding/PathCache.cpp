/*
 * Remembers found paths by grid, start cell and end cell, each valid for one revision of its grid.
 * Cache stores a path in both directions, and the lookups all go through Find.
 */
#include "battle/actors/pathfinding/PathCache.h"

#include <algorithm>

namespace Framework::PathFinding {

const GridLib::GridPath* PathCache::Find(GridStamp grid, GridLib::GridPos start, GridLib::GridPos end) const {
    auto g = _cache.find(grid.gridId);
    // Outdated paths are simply a miss here; they are removed when Cache next stores a path for
    // that grid.
    if (g == _cache.end() || g->second.revision != grid.revision) return nullptr;
    auto s = g->second.paths.find(start);
    if (s == g->second.paths.end()) return nullptr;
    auto e = s->second.find(end);
    return e == s->second.end() ? nullptr : &e->second;
}

void PathCache::Cache(GridStamp grid, const GridLib::GridPath& path) {
    // The empty test protects front and back below, whatever the minimum length is.
    if (static_cast<int>(path.size()) < MinPathLength || path.empty()) return;
    const GridLib::GridPos start = path.front(), end = path.back();
    GridPaths& paths = _cache[grid.gridId];
    if (paths.revision != grid.revision) {
        paths.paths.clear();  // stored on older walkable flags
        paths.revision = grid.revision;
    }
    // The first path stored for a pair of ends stays until the revision changes or the cache is
    // cleared.
    if (Find(grid, start, end)) return;
    GridLib::GridPath reversed(path.rbegin(), path.rend());
    paths.paths[start][end] = path;
    paths.paths[end][start] = std::move(reversed);
}

bool PathCache::HasPath(GridStamp grid, GridLib::GridPos start, GridLib::GridPos end) const {
    return Find(grid, start, end) != nullptr;
}

std::optional<GridLib::GridPath> PathCache::GetPath(GridStamp grid, GridLib::GridPos start,
                                                    GridLib::GridPos end) const {
    if (const GridLib::GridPath* p = Find(grid, start, end)) return *p;
    return std::nullopt;
}

int PathCache::PathCount() const {
    int count = 0;
    // Both directions count, so one stored path with different ends adds 2.
    for (const auto& [id, grid] : _cache)
        for (const auto& [start, ends] : grid.paths) count += static_cast<int>(ends.size());
    return count;
}

}  // namespace Framework::PathFinding
