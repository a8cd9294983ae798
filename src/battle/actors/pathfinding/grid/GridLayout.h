#pragma once
// A rectangular grid layout on a scene object: cells of one size laid from the object's position
// (the origin of cell (0, 0)) along x and y. It converts world positions to integer cells, a cell to
// the world position of its lower-left corner, and gives a cell's bounds in the layout's own space.
// The object's rotation and scale play no part.
#include "battle/actors/pathfinding/grid/Vector3Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace GridLib {

class GridLayout : public engine::Component {
public:
    engine::Vector2 cellSize() const { return cellSize_; }
    // A size that is not positive on both axes is refused with an error and changes nothing.
    void SetCellSize(engine::Vector2 size);

    // The cell that contains the position; a position on a cell edge belongs to the cell above or to
    // the right of it.
    Vector3Int WorldToCell(engine::Vector3 position) const;
    // The world position of the cell's lower-left corner (z 0).
    engine::Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int LocalToCell(engine::Vector3 local) const;
    engine::Vector3 CellToLocal(Vector3Int cell) const;
    // The cell's box in the layout's space: centred on the cell, one cell in size, flat in z.
    engine::Bounds GetBoundsLocal(Vector3Int cell) const;

    // The same conversions for a layout of the given cell size whose origin lies at the local zero.
    static Vector3Int ToCell(engine::Vector2 local, engine::Vector2 cellSize);
    static engine::Vector3 ToLocal(Vector3Int cell, engine::Vector2 cellSize);

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector2 cellSize_{1, 1};
    // The last conversion: a moving unit asks for the cell it stands in several times a frame. The
    // key holds every input of the conversion (bit for bit), so nothing has to forget it.
    struct LastCell {
        bool valid = false;
        engine::Vector2 local;
        engine::Vector2 size;
        Vector3Int cell;
    };
    mutable LastCell last_;
};

}  // namespace GridLib
