#pragma once
// An obstacle with a box collider. For every grid it keeps the rectangle of cells it covers and a
// ring of cells one cell outside it: the covered cells are blocked, the ring cells are border cells,
// and the ring gives the cell at which a unit walking across the obstacle leaves it.
#include <vector>

#include "battle/actors/pathfinding/grid/Vector3Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class BoxCollider2D;
}
namespace BrackwynGames::Util {
class Bound2D;
}

namespace Framework::PathFinding {

class GridContainer;

class Blockable : public engine::Behaviour {
public:
    using Cell = GridLib::Vector3Int;

    // The obstacle's cells on one grid.
    struct BlockableBounds {
        engine::Ref<GridContainer> GridMap;
        Cell TopRight;        // cell of the collider's top-right corner
        Cell BottomLeft;      // cell of the collider's bottom-left corner
        Cell TopRightSafe;    // one cell up and right of TopRight, clamped into the grid
        Cell BottomLeftSafe;  // one cell down and left of BottomLeft, clamped into the grid

        void Fields(engine::FieldVisitor& f);
    };

    const std::vector<BlockableBounds>& Bounds() const { return _blockableBounds; }
    engine::BoxCollider2D* Collider() const;
    bool RecalculateAtRuntime() const { return _recalculateAtRuntime; }

    // One entry per active grid of the scene's grid service, from the collider's footprint (its size
    // and offset, without the object's scale or rotation). Without a grid service nothing changes.
    void CalculateBlockableBounds();
    // Computes the bounds once, the first time they are needed: at the obstacle's own wake, or at the
    // grid service's when that comes first. Without a grid service it waits for the next call.
    void PrepareBounds();
    bool BoundsPrepared() const { return _boundsPrepared; }

    // Blocks the covered cells of every entry (the part of them inside the grid).
    void InitializeBlockedCells();
    // Adds the ring cells of every entry to its grid's border set (blocked cells are not added).
    void InitializeBorderCells();

    bool IsInside(engine::Vector3 position) const;
    bool IsOnBorder(const GridContainer* grid, Cell cell) const;
    static bool IsOnBorder(Cell cell, const BlockableBounds& bounds);
    const BlockableBounds* GetBoundsByGrid(const GridContainer* grid) const;
    // Walks from start along the direction for at most 6 cells and answers the last ring cell of this
    // obstacle met before the first free cell, or start when none was met; start too when the walk
    // leaves the movement bound (when one is given).
    Cell GetExitBorderCell(const GridContainer* grid, Cell start, engine::Vector3 direction,
                           const BrackwynGames::Util::Bound2D* movementBound = nullptr) const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    // The covered cells become walkable at once; the border cells stay.
    void OnDisable() override;

private:
    bool _recalculateAtRuntime = true;
    engine::Ref<engine::BoxCollider2D> _collider;
    std::vector<BlockableBounds> _blockableBounds;
    bool _boundsPrepared = false;
};

}  // namespace Framework::PathFinding
