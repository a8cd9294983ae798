#pragma once
// A* over a static grid's walkable nodes, stepping between the four straight neighbours at cost 1.
#include "battle/actors/pathfinding/grid/AStarParam.h"
#include "battle/actors/pathfinding/grid/GridPos.h"

namespace GridLib {

class AStarFinder {
public:
    // The nodes from start to end, both included, each a straight neighbour of the one before; empty
    // when the end cannot be reached. The start itself may be blocked, every other node is walkable.
    // Neighbours are tried up, right, down, left, and open nodes of equal cost leave in the order they
    // were opened, so a search always gives the same path.
    static GridPath FindPath(AStarParam& param);
};

}  // namespace GridLib
