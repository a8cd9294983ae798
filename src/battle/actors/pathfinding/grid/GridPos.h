#pragma once
// A node of the path-finding grid, and a path: the nodes from start to end.
#include <cstddef>
#include <functional>
#include <vector>

namespace GridLib {

struct GridPos {
    int x = 0, y = 0;

    constexpr GridPos() = default;
    constexpr GridPos(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const GridPos&) const = default;
};

using GridPath = std::vector<GridPos>;

}  // namespace GridLib

template <>
struct std::hash<GridLib::GridPos> {
    size_t operator()(const GridLib::GridPos& p) const noexcept {
        return static_cast<size_t>(static_cast<unsigned>(p.x)) * 0x9E3779B1u ^
               static_cast<size_t>(static_cast<unsigned>(p.y));
    }
};
