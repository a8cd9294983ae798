/*
 * Turns a box collider into cell rectangles, one entry per grid, and uses them to block cells,
 * mark the surrounding border and find a way out. PrepareBounds must succeed before the two
 * Initialize methods, which write the rectangles into the grids. Each entry holds the blocked
 * rectangle and a "safe" one a cell wider, whose outline is the border. OnDisable makes the
 * blocked rectangles movable again.
 */
#include "battle/actors/pathfinding/Blockable.h"

#include <algorithm>

#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/util/Bound2D.h"

namespace Framework::PathFinding {

void Blockable::BlockableBounds::Fields(engine::FieldVisitor& f) {
    f("GridMap", GridMap);
    f("TopRight", TopRight);
    f("BottomLeft", BottomLeft);
    f("TopRightSafe", TopRightSafe);
    f("BottomLeftSafe", BottomLeftSafe);
}

// The bound collider wins; otherwise the object's own is looked up on each call.
engine::BoxCollider2D* Blockable::Collider() const {
    return _collider ? _collider.Get() : GetComponent<engine::BoxCollider2D>();
}

void Blockable::Awake() {
    PrepareBounds();
}

// Runs to completion once. Without a grid service it returns before setting the flag, so a later
// call can try again.
void Blockable::PrepareBounds() {
    if (_boundsPrepared) return;
    GridManager* service = GridManager::Instance();
    if (!service) return;
    if (_recalculateAtRuntime) CalculateBlockableBounds();
    // Entries that name no grid (stored on a template) take the service's grids by position.
    const auto& grids = service->GridContainers();
    // Matching by index has to come before the erase below, which would shift later entries onto
    // the wrong grids.
    for (size_t k = 0; k < _blockableBounds.size(); ++k)
        if (!_blockableBounds[k].GridMap && k < grids.size()) _blockableBounds[k].GridMap = grids[k].Get();
    const size_t before = _blockableBounds.size();
    std::erase_if(_blockableBounds, [](const BlockableBounds& b) { return !b.GridMap; });
    if (_blockableBounds.size() != before)
        engine::Log::Warning("Blockable '{}': {} bounds entries have no grid and are dropped", name(),
                             before - _blockableBounds.size());
    _boundsPrepared = true;
}

// Replaces the entries only after all grids were processed; without a service or a collider the
// stored ones survive.
void Blockable::CalculateBlockableBounds() {
    GridManager* service = GridManager::Instance();
    if (!service) return;
    engine::BoxCollider2D* collider = Collider();
    if (!collider) {
        engine::Log::Warning("Blockable '{}' has no box collider: its bounds stay as they are", name());
        return;
    }
    const engine::Vector3 position = transform()->position();
    const engine::Vector2 offset = collider->offset();
    const engine::Vector3 centre{position.x + offset.x, position.y + offset.y, position.z};
    const engine::Vector2 half = collider->size() * 0.5f;

    std::vector<BlockableBounds> entries;
    for (const auto& gridRef : service->GridContainers()) {
        GridContainer* grid = gridRef.Get();
        if (!grid || !GridManager::IsActiveInTree(grid->gameObject())) continue;
        BlockableBounds b;
        b.GridMap = grid;
        b.TopRight = grid->WorldToCell({centre.x + half.x, centre.y + half.y, centre.z});
        b.BottomLeft = grid->WorldToCell({centre.x - half.x, centre.y - half.y, centre.z});
        const int maxX = std::max(grid->WithCellNumber() - 1, 0),
                  maxY = std::max(grid->HeightCellNumber() - 1, 0);
        // Blocked cells from (3, 2) to (5, 4) on a 20 by 20 grid give a safe rectangle from (2, 1)
        // to (6, 5). Clamping keeps it on the grid: a left column of 0 would give -1 and stays 0,
        // so border and blocked column coincide there. The blocked corners themselves are not
        // clamped.
        b.TopRightSafe = {std::clamp(b.TopRight.x + 1, 0, maxX), std::clamp(b.TopRight.y + 1, 0, maxY), 0};
        b.BottomLeftSafe = {std::clamp(b.BottomLeft.x - 1, 0, maxX), std::clamp(b.BottomLeft.y - 1, 0, maxY),
                            0};
        entries.push_back(b);
    }
    _blockableBounds = std::move(entries);
}

void Blockable::InitializeBlockedCells() {
    for (const BlockableBounds& b : _blockableBounds)
        if (GridContainer* grid = b.GridMap.Get()) grid->SetMovableGroup(b.TopRight, b.BottomLeft, false);
}

// Walks the outline of the safe rectangle, not its interior. Corner cells belong to both loops and
// are passed to the grid twice.
void Blockable::InitializeBorderCells() {
    for (const BlockableBounds& b : _blockableBounds) {
        GridContainer* grid = b.GridMap.Get();
        if (!grid) continue;
        const Cell lo = b.BottomLeftSafe, hi = b.TopRightSafe;
        for (int x = lo.x; x <= hi.x; ++x) {
            grid->AddObstacleBorderCell({x, lo.y, 0});
            grid->AddObstacleBorderCell({x, hi.y, 0});
        }
        for (int y = lo.y; y <= hi.y; ++y) {
            grid->AddObstacleBorderCell({lo.x, y, 0});
            grid->AddObstacleBorderCell({hi.x, y, 0});
        }
    }
}

void Blockable::OnDisable() {
    bool changed = false;
    for (const BlockableBounds& b : _blockableBounds)
        if (GridContainer* grid = b.GridMap.Get()) {
            // The revision shows whether freeing the cells altered the grid. Cached paths are
            // dropped only if at least one grid changed.
            const uint64_t before = grid->Revision();
            grid->SetMovableGroup(b.TopRight, b.BottomLeft, true);
            changed = changed || grid->Revision() != before;
        }
    if (changed)
        if (GridManager* service = GridManager::DoesInstanceExist()) service->ClearPathCache();
}

// Tests the collider's real shape, not the cell rectangles, and ignores z.
bool Blockable::IsInside(engine::Vector3 position) const {
    engine::BoxCollider2D* collider = Collider();
    return collider && collider->OverlapPoint({position.x, position.y});
}

// True on the four edges of the safe rectangle only. For corners (2, 1) and (6, 5), cell (2, 3) is
// on the border, while (3, 3) is not.
bool Blockable::IsOnBorder(Cell cell, const BlockableBounds& b) {
    const Cell lo = b.BottomLeftSafe, hi = b.TopRightSafe;
    if (lo.x <= cell.x && cell.x <= hi.x && (cell.y == lo.y || cell.y == hi.y)) return true;
    if (lo.y <= cell.y && cell.y <= hi.y && (cell.x == lo.x || cell.x == hi.x)) return true;
    return false;
}

bool Blockable::IsOnBorder(const GridContainer* grid, Cell cell) const {
    for (const BlockableBounds& b : _blockableBounds)
        if (grid && b.GridMap.Get() == grid && IsOnBorder(cell, b)) return true;
    return false;
}

// The pointer refers to an element of _blockableBounds and is no longer valid once the entries are
// rebuilt or erased.
const Blockable::BlockableBounds* Blockable::GetBoundsByGrid(const GridContainer* grid) const {
    for (const BlockableBounds& b : _blockableBounds)
        if (grid && b.GridMap.Get() == grid) return &b;
    return nullptr;
}

// Walks at most six cells in the direction and returns the last border cell of this obstacle it
// met, or start if it met none. Going from (4, 3) to the right with a border at x = 6, it notes
// (6, 3), and continues until a free cell outside the grid's borders ends the walk.
Blockable::Cell Blockable::GetExitBorderCell(const GridContainer* grid, Cell start, engine::Vector3 direction,
                                             const BrackwynGames::Util::Bound2D* movementBound) const {
    if (!grid) return start;
    Cell result = start, cell = start;
    for (int step = 0; step < 6; ++step) {
        cell = grid->GetNeighbourDirection(cell, direction);
        // Leaving the movement bound gives up the whole search, even if a border cell was already
        // found.
        if (movementBound && !movementBound->Contains(grid->CellToWorld(cell))) return start;
        if (cell != start && IsOnBorder(grid, cell)) result = cell;
        // A free cell that is itself a border cell does not end the walk, because border cells of
        // this or another obstacle may follow.
        if (grid->IsCellAvailable(cell) && !grid->IsOnBorder(cell)) break;
    }
    return result;
}

void Blockable::Fields(engine::FieldVisitor& f) {
    f("_recalculateAtRuntime", _recalculateAtRuntime);
    f("_collider", _collider);
    f("_blockableBounds", _blockableBounds);
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::Blockable);
