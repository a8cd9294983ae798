/*
 * Converts between positions and integer cells by dividing by or multiplying with the cell size.
 * The world variants subtract or add the object's position and share the static ToCell and ToLocal
 * with the local ones. A valid cell size is kept by both ways of changing it, SetCellSize and
 * Fields, so the division has a positive divisor.
 */
#include "battle/actors/pathfinding/grid/GridLayout.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace GridLib {

namespace {

bool ValidSize(engine::Vector2 s) {
    return s.x > 0 && s.y > 0 && std::isfinite(s.x) && std::isfinite(s.y);
}

// The cell index along one axis. A value within a hair of a cell edge counts as on the edge, so the
// corner a cell maps to maps back to that cell despite the rounding of float positions.
int Axis(double offset, double size) {
    // Dividing first makes the tolerance a fraction of a cell: offset 5.99998 at size 2 gives
    // 2.99999, which snaps to 3 instead of flooring to 2. Floor, not truncation, puts -0.5 in cell
    // -1. An offset that is not finite ends in cell 0.
    double v = offset / size;
    if (!std::isfinite(v)) return 0;
    const double nearest = std::nearbyint(v);
    if (std::fabs(v - nearest) < 1e-4) v = nearest;
    v = std::floor(v);
    // Clamped before the cast, because converting a double outside the int range is undefined.
    constexpr double kLimit = 1e9;  // far outside any grid, and still an int
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<int>(v);
}

}  // namespace

void GridLayout::SetCellSize(engine::Vector2 size) {
    if (!ValidSize(size)) {
        engine::Log::Error("GridLayout: cell size ({}, {}) must be positive", size.x, size.y);
        return;
    }
    cellSize_ = size;
}

Vector3Int GridLayout::ToCell(engine::Vector2 local, engine::Vector2 cellSize) {
    if (!ValidSize(cellSize)) return {};
    return {Axis(local.x, cellSize.x), Axis(local.y, cellSize.y), 0};
}

engine::Vector3 GridLayout::ToLocal(Vector3Int cell, engine::Vector2 cellSize) {
    // Multiplied in double and rounded to float once; the tolerance in Axis absorbs what rounding
    // remains on the way back.
    return {static_cast<float>(cell.x * static_cast<double>(cellSize.x)),
            static_cast<float>(cell.y * static_cast<double>(cellSize.y)), 0.0f};
}

Vector3Int GridLayout::WorldToCell(engine::Vector3 position) const {
    const engine::Vector3 origin = transform()->position();
    const engine::Vector2 local{position.x - origin.x, position.y - origin.y};
    // The key is the offset from the origin, so moving the object needs no invalidation; z takes
    // no part.
    if (!last_.valid || !engine::math::SameBits(local, last_.local) ||
        !engine::math::SameBits(cellSize_, last_.size))
        last_ = {true, local, cellSize_, ToCell(local, cellSize_)};
    return last_.cell;
}

engine::Vector3 GridLayout::CellToWorld(Vector3Int cell) const {
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 local = ToLocal(cell, cellSize_);
    return {origin.x + local.x, origin.y + local.y, 0.0f};
}

Vector3Int GridLayout::LocalToCell(engine::Vector3 local) const {
    return ToCell({local.x, local.y}, cellSize_);
}

engine::Vector3 GridLayout::CellToLocal(Vector3Int cell) const {
    return ToLocal(cell, cellSize_);
}

engine::Bounds GridLayout::GetBoundsLocal(Vector3Int cell) const {
    const engine::Vector3 corner = ToLocal(cell, cellSize_);
    return engine::Bounds({corner.x + cellSize_.x * 0.5f, corner.y + cellSize_.y * 0.5f, 0.0f},
                          {cellSize_.x, cellSize_.y, 0.0f});
}

void GridLayout::Fields(engine::FieldVisitor& f) {
    // The visitor works on a copy, so a refused size is logged and never reaches cellSize_.
    engine::Vector2 size = cellSize_;
    f("cellSize", size);
    if (size == cellSize_) return;
    if (ValidSize(size))
        cellSize_ = size;
    else
        engine::Log::Error("GridLayout: cell size ({}, {}) must be positive", size.x, size.y);
}

}  // namespace GridLib

ENGINE_COMPONENT(GridLib::GridLayout);
