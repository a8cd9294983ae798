#pragma once
// Shared pieces of the path-finding tests: the fixture world with the grid service, obstacle and
// area builders, and a receiver that records the paths it is given.
#include <string>
#include <vector>

#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/TestWorld.h"

namespace pathtest {

inline std::string FixtureDir() {
    return TestWorld::Fixtures("battle/pathfinding");
}

// Receives delivered paths.
class PathProbe : public engine::Behaviour {
public:
    std::vector<GridLib::GridPath> paths;
    void OnPath(GridLib::GridPath path) { paths.push_back(std::move(path)); }
    Framework::PathFinding::GridManager::PathMethod Callback() { return {this, &PathProbe::OnPath}; }
};

inline PathProbe* MakeProbe(TestWorld& world, const std::string& name = "Probe") {
    return world.Create(name)->AddComponent<PathProbe>();
}

// An obstacle made at run time, as a scene-prop task would: a box collider and a Blockable that
// computes its cells when it wakes.
inline Framework::PathFinding::Blockable* MakeObstacle(TestWorld& world, engine::Vector3 centre,
                                                       engine::Vector2 size,
                                                       const std::string& name = "Obstacle") {
    engine::GameObject* o = world.Create(name);
    o->transform()->SetPosition(centre);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return o->AddComponent<Framework::PathFinding::Blockable>();
}

// Every cell of the grid that is not walkable.
inline std::vector<GridLib::Vector3Int> BlockedCells(const Framework::PathFinding::GridContainer& grid) {
    std::vector<GridLib::Vector3Int> out;
    for (int y = 0; y < grid.HeightCellNumber(); ++y)
        for (int x = 0; x < grid.WithCellNumber(); ++x)
            if (!grid.IsCellAvailable({x, y, 0})) out.push_back({x, y, 0});
    return out;
}

inline std::vector<GridLib::Vector3Int> Rect(int x0, int y0, int x1, int y1) {
    std::vector<GridLib::Vector3Int> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.push_back({x, y, 0});
    return out;
}

}  // namespace pathtest
