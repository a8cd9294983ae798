#pragma once
// One path-finding grid of the battlefield: converts between world positions and cells through the
// grid layout on its object, keeps a walkable flag per cell and the set of obstacle border cells, and
// answers the neighbour and walkability questions of the movement engines.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "battle/actors/pathfinding/AgentLayer.h"
#include "battle/actors/pathfinding/grid/AStarParam.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "battle/actors/pathfinding/grid/Vector3Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"

namespace GridLib {
class GridLayout;
class StaticGrid;
}  // namespace GridLib

namespace Framework::PathFinding {

class GridContainer : public engine::Behaviour {
public:
    using Cell = GridLib::Vector3Int;

    static constexpr float ANGLE_STEP = 45;

    GridContainer();
    ~GridContainer() override;

    const std::vector<AgentLayer>& AgentLayers() const { return _agentLayers; }
    bool Serves(AgentLayer layer) const;
    int WithCellNumber() const { return _widthCellNumber; }
    int HeightCellNumber() const { return _heightCellNumber; }
    float CellSize() const { return _cellSize; }
    engine::Vector3 Offset() const { return _offset; }
    // The walkable flags and search state; none before Initialize.
    GridLib::StaticGrid* Grid() const { return _grid.get(); }
    // Changes whenever the grid is built again or a walkable flag changes.
    uint64_t Revision() const;

    // Builds the grid: every cell walkable, no border cells.
    void Initialize();

    Cell WorldToCell(engine::Vector3 position) const;
    engine::Vector3 CellToWorld(Cell cell) const;
    engine::Vector3 CellToWorld(int x, int y) const { return CellToWorld(Cell{x, y, 0}); }
    engine::Bounds GetBoundsLocal(Cell cell) const;
    // Whether the cell lies in [0, width) x [0, height).
    bool IsInside(Cell cell) const;

    // The walkable flag; false outside the grid (two names, one rule).
    bool IsCellAvailable(Cell cell) const;
    bool IsCellLocationAvailable(Cell cell) const { return IsCellAvailable(cell); }
    bool IsWorldPositionAvailable(engine::Vector3 position) const {
        return IsCellAvailable(WorldToCell(position));
    }

    bool IsOnBorder(Cell cell) const { return _obstacleBorderCells.count(cell) > 0; }
    // Adds the cell when it is walkable and not yet a border cell.
    void AddObstacleBorderCell(Cell cell);
    void RemoveObstacleBorderCell(Cell cell) { _obstacleBorderCells.erase(cell); }
    const std::unordered_set<Cell>& ObstacleBorderCells() const { return _obstacleBorderCells; }
    // Sets the flag of every cell of the rectangle that lies in the grid; the part outside is ignored.
    void SetMovableGroup(Cell topRight, Cell bottomLeft, bool movable);

    // Neighbours by index: 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
    // 7 up-right; any other index answers the cell itself.
    static Cell GetNeighbourByIndex(Cell cell, int index);
    // The neighbour in the 45-degree sector of the direction, measured counter-clockwise from up; a
    // direction on a sector boundary gives the straight neighbour, a zero direction the one above.
    Cell GetNeighbourDirection(Cell cell, engine::Vector3 direction) const;
    Cell GetNeighbourDirection(engine::Vector3 position, engine::Vector3 direction) const {
        return GetNeighbourDirection(WorldToCell(position), direction);
    }
    bool IsWalkableCellDirection(Cell cell, engine::Vector3 direction) const {
        return IsCellAvailable(GetNeighbourDirection(cell, direction));
    }
    // Walks from start along the direction for at most maxPathLength cells and answers the last border
    // cell met before the first free (walkable, not border) cell; start when none was met.
    Cell GetFirstWalkableCellDirection(Cell start, engine::Vector3 direction, int maxPathLength) const;
    static bool IsNeighbour(Cell cell1, Cell cell2);
    bool IsNeighbour(engine::Vector3 pos1, engine::Vector3 pos2) const {
        return IsNeighbour(WorldToCell(pos1), WorldToCell(pos2));
    }
    float GetCellXLeft(Cell cell) const { return CellToWorld(cell).x - _cellSize * 0.5f; }
    engine::Vector3 UserToOriginalSpace(engine::Vector3 position) const;
    engine::Vector3 OriginalToUserSpace(engine::Vector3 position) const;

    // Forgets the state of the last search; the walkable flags stay.
    void Clear();
    // The grid search on parameters the caller prepared (their grid is this one's when they name none).
    GridLib::GridPath FindPath(GridLib::AStarParam& param) const;
    // Answers the centre cell itself: no search is made.
    Cell GetRandomWalkableCellAround(Cell center, int cellRange) const { return center; }

    void Fields(engine::FieldVisitor& f) override;

private:
    GridLib::GridLayout* Layout() const;

    std::vector<AgentLayer> _agentLayers;
    int _widthCellNumber = 0;
    int _heightCellNumber = 0;
    float _cellSize = 1;
    engine::Vector3 _offset{};
    mutable engine::Ref<GridLib::GridLayout> _gridEditor;
    std::vector<uint8_t> _nodes;
    std::unique_ptr<GridLib::StaticGrid> _grid;
    std::unordered_set<Cell> _obstacleBorderCells;
    uint32_t _builds = 0;
};

}  // namespace Framework::PathFinding
