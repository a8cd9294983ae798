/*
 * Maps world positions to cells and keeps which cells are walkable and which lie on an obstacle's
 * border. Initialize must run before flags or border cells are set, since both depend on the grid
 * it builds. Position conversions go through the layout component, or through the cell size and
 * the object's position when there is none. The directional walk combines the neighbour lookup
 * with both kinds of cell state.
 */
#include "battle/actors/pathfinding/GridContainer.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/pathfinding/grid/AStarFinder.h"
#include "battle/actors/pathfinding/grid/GridLayout.h"
#include "battle/actors/pathfinding/grid/StaticGrid.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::PathFinding {

GridContainer::GridContainer() = default;
GridContainer::~GridContainer() = default;

bool GridContainer::Serves(AgentLayer layer) const {
    return std::find(_agentLayers.begin(), _agentLayers.end(), layer) != _agentLayers.end();
}

// The build count sits above bit 40, so a rebuild raises the value by 2^40 even if the new grid's
// own counter starts lower. Two builds and a grid counter of 3 give 2 * 2^40 + 3.
uint64_t GridContainer::Revision() const {
    return (static_cast<uint64_t>(_builds) << 40) + (_grid ? _grid->Revision() : 0);
}

void GridContainer::Initialize() {
    _gridEditor = GetComponent<GridLib::GridLayout>();
    // Neither problem stops the build. With a layout present, its cell size decides the
    // conversions, while GetCellXLeft and the two space shifts still use _cellSize.
    if (!_gridEditor)
        engine::Log::Error(
            "GridContainer '{}' has no GridLayout: cells of {} laid from the object's position", name(),
            _cellSize);
    else if (std::fabs(_gridEditor->cellSize().x - _cellSize) > 1e-6f ||
             std::fabs(_gridEditor->cellSize().y - _cellSize) > 1e-6f)
        engine::Log::Warning("GridContainer '{}': cell size {} differs from its layout's ({}, {})", name(),
                             _cellSize, _gridEditor->cellSize().x, _gridEditor->cellSize().y);
    _obstacleBorderCells.clear();
    // Negative sizes become 0 before the cast to size_t, which would otherwise turn them into a
    // huge node count.
    const int width = std::max(_widthCellNumber, 0), height = std::max(_heightCellNumber, 0);
    _nodes.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
    _grid = std::make_unique<GridLib::StaticGrid>(width, height, _nodes);
    ++_builds;
}

GridLib::GridLayout* GridContainer::Layout() const {
    // Looked up on demand too, so conversions can use the layout before Initialize has run.
    if (!_gridEditor && gameObject()) _gridEditor = GetComponent<GridLib::GridLayout>();
    return _gridEditor.Get();
}

GridContainer::Cell GridContainer::WorldToCell(engine::Vector3 position) const {
    if (GridLib::GridLayout* layout = Layout()) return layout->WorldToCell(position);
    const engine::Vector3 origin = transform()->position();
    return GridLib::GridLayout::ToCell({position.x - origin.x, position.y - origin.y},
                                       {_cellSize, _cellSize});
}

engine::Vector3 GridContainer::CellToWorld(Cell cell) const {
    if (GridLib::GridLayout* layout = Layout()) return layout->CellToWorld(cell);
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 local = GridLib::GridLayout::ToLocal(cell, {_cellSize, _cellSize});
    return {origin.x + local.x, origin.y + local.y, 0.0f};
}

engine::Bounds GridContainer::GetBoundsLocal(Cell cell) const {
    if (GridLib::GridLayout* layout = Layout()) return layout->GetBoundsLocal(cell);
    const engine::Vector3 corner = GridLib::GridLayout::ToLocal(cell, {_cellSize, _cellSize});
    // The bounds are built from their centre: a corner at (3, 2) with cell size 1 gives (3.5,
    // 2.5).
    return engine::Bounds({corner.x + _cellSize * 0.5f, corner.y + _cellSize * 0.5f, 0.0f},
                          {_cellSize, _cellSize, 0.0f});
}

bool GridContainer::IsInside(Cell cell) const {
    return cell.x >= 0 && cell.x < _widthCellNumber && cell.y >= 0 && cell.y < _heightCellNumber;
}

bool GridContainer::IsCellAvailable(Cell cell) const {
    return _grid && _grid->IsWalkableAt(cell.x, cell.y);
}

void GridContainer::AddObstacleBorderCell(Cell cell) {
    // Walkability is tested only at this moment, so blocking has to be finished first; a cell
    // blocked later stays in the set.
    if (IsCellAvailable(cell)) _obstacleBorderCells.insert(cell);
}

void GridContainer::SetMovableGroup(Cell topRight, Cell bottomLeft, bool movable) {
    if (!_grid) return;
    // Both corners are inclusive. On a grid 10 cells wide, columns -2 to 3 become 0 to 3; a
    // rectangle wholly outside leaves the start above the end, and the loops do nothing.
    const int x0 = std::max(bottomLeft.x, 0), x1 = std::min(topRight.x, _grid->Width() - 1);
    const int y0 = std::max(bottomLeft.y, 0), y1 = std::min(topRight.y, _grid->Height() - 1);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) _grid->SetWalkableAt(x, y, movable);
}

GridContainer::Cell GridContainer::GetNeighbourByIndex(Cell cell, int index) {
    static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int kDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    if (index < 0 || index > 7) return cell;
    return {cell.x + kDx[index], cell.y + kDy[index], cell.z};
}

GridContainer::Cell GridContainer::GetNeighbourDirection(Cell cell, engine::Vector3 direction) const {
    const double dx = direction.x, dy = direction.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    double angle = 0;  // from up, in degrees
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. A zero
    // direction keeps angle 0.
    if (length > 0) angle = std::acos(std::clamp(dy / length, -1.0, 1.0)) * (180.0 / 3.14159265358979323846);
    // acos yields only 0 to 180 and cannot tell left from right, so the right half is mirrored.
    // Direction (1, 0) gives 90, then 270, which is step 6, right.
    if (direction.x > 0) angle = 360.0 - angle;
    double steps = angle / ANGLE_STEP;
    // A direction meant to lie on a sector boundary arrives a rounding error off it; the boundary
    // itself goes to the even index, which is always the straight neighbour.
    const double half = std::floor(steps) + 0.5;
    if (std::fabs(steps - half) < 1e-4) steps = half;
    // In the default rounding mode halves go to the even number: 22.5 degrees is 0.5 steps and
    // gives 0 (up), 67.5 degrees is 1.5 and gives 2 (left).
    int index = static_cast<int>(std::nearbyint(steps));
    // Angles just short of a full turn round up to 8, as 350 degrees does (7.78 steps); unwrapped,
    // the lookup would answer the cell itself.
    if (index == 8) index = 0;
    return GetNeighbourByIndex(cell, index);
}

GridContainer::Cell GridContainer::GetFirstWalkableCellDirection(Cell start, engine::Vector3 direction,
                                                                 int maxPathLength) const {
    Cell result = start, cell = start;
    for (int i = 0; i < maxPathLength; ++i) {
        cell = GetNeighbourDirection(cell, direction);
        const bool border = IsOnBorder(cell);
        if (cell != start && border) result = cell;
        // Blocked cells do not end the walk, so it can cross an obstacle from within. With cell 3
        // blocked, 4 border and 5 free, a walk to the right from 2 passes 3, records 4 and stops
        // at 5, answering 4. If the length runs out first, the last border cell recorded still
        // counts.
        if (IsCellAvailable(cell) && !border) break;
    }
    return result;
}

bool GridContainer::IsNeighbour(Cell cell1, Cell cell2) {
    // Diagonal cells count as neighbours, but a cell is not its own neighbour.
    if (cell1 == cell2) return false;
    return std::abs(cell1.x - cell2.x) <= 1 && std::abs(cell1.y - cell2.y) <= 1 &&
           std::abs(cell1.z - cell2.z) <= 1;
}

engine::Vector3 GridContainer::UserToOriginalSpace(engine::Vector3 position) const {
    engine::Vector3 p = position - _offset;
    p.x += _cellSize * 0.5f;
    p.y += _cellSize * 0.5f;
    return p;
}

engine::Vector3 GridContainer::OriginalToUserSpace(engine::Vector3 position) const {
    engine::Vector3 p = position + _offset;
    p.x += _cellSize * 0.5f;
    p.y += _cellSize * 0.5f;
    return p;
}

void GridContainer::Clear() {
    if (_grid) _grid->Reset();
}

GridLib::GridPath GridContainer::FindPath(GridLib::AStarParam& param) const {
    // The grid is written into the caller's parameters and is not taken back here, so parameters
    // reused with another container must have it reset first.
    if (!param.Grid) param.Grid = _grid.get();
    return GridLib::AStarFinder::FindPath(param);
}

void GridContainer::Fields(engine::FieldVisitor& f) {
    f("_agentLayers", _agentLayers);
    engine::Bounded(f, "_widthCellNumber", _widthCellNumber, 0, 4096);
    engine::Bounded(f, "_heightCellNumber", _heightCellNumber, 0, 4096);
    f("_cellSize", _cellSize);
    f("_offset", _offset);
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::GridContainer);
