#pragma once
// An integer cell coordinate of a rectangular grid layout: x and y on the grid, z 0 for every cell
// the battle grids use.
#include <cstddef>
#include <functional>

#include "engine/Reflection.h"

namespace GridLib {

struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }

    void Fields(engine::FieldVisitor& f) {
        f("x", x);
        f("y", y);
        f("z", z);
    }
};

}  // namespace GridLib

template <>
struct std::hash<GridLib::Vector3Int> {
    size_t operator()(const GridLib::Vector3Int& c) const noexcept {
        size_t h = static_cast<size_t>(static_cast<unsigned>(c.x));
        h = h * 0x9E3779B1u ^ static_cast<size_t>(static_cast<unsigned>(c.y));
        h = h * 0x9E3779B1u ^ static_cast<size_t>(static_cast<unsigned>(c.z));
        return h;
    }
};
