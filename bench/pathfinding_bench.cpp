// Costs of grid path finding: one A* search across a battlefield-sized grid with 10 obstacles, and a
// frame of the grid service answering 30 queued path requests.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "battle/actors/pathfinding/PathProvider.h"
#include "battle/actors/pathfinding/grid/AStarFinder.h"
#include "battle/actors/pathfinding/grid/StaticGrid.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/events/Callback.h"

namespace {

using Framework::PathFinding::AgentLayer;
using Framework::PathFinding::GridContainer;
using Framework::PathFinding::GridManager;

// The battlefield runs from x -5.5 to 5.5 and y -2.8 to 1.4: 55 x 21 cells of 0.2.
constexpr float kCell = 0.2f;
constexpr int kWidth = 55, kHeight = 21;

struct Box {
    engine::Vector3 centre;
    engine::Vector2 size;
};
// Ten obstacles spread over the field, leaving ways between them.
const Box kObstacles[10] = {
    {{-4.2f, -0.5f}, {0.5f, 2.4f}}, {{-3.0f, 0.6f}, {0.8f, 0.8f}}, {{-2.0f, -1.6f}, {0.6f, 1.6f}},
    {{-0.9f, 0.2f}, {0.4f, 2.0f}},  {{0.0f, -1.9f}, {1.2f, 0.6f}}, {{0.9f, -0.4f}, {0.6f, 1.8f}},
    {{2.0f, 0.8f}, {1.0f, 0.6f}},   {{2.6f, -1.5f}, {0.6f, 1.6f}}, {{3.7f, -0.1f}, {0.4f, 2.2f}},
    {{4.7f, -2.0f}, {0.8f, 0.8f}},
};

// The field as a template: the grid service first, then the grid and the obstacles.
std::string FieldTemplate() {
    std::string obstacles;
    for (const Box& b : kObstacles) {
        if (!obstacles.empty()) obstacles += ",\n";
        obstacles += fmt::format(
            R"(      {{ "name": "Obstacle", "position": [{}, {}], "components": [
        {{ "type": "BoxCollider2D", "size": [{}, {}] }}, {{ "type": "Blockable" }} ] }})",
            b.centre.x, b.centre.y, b.size.x, b.size.y);
    }
    return fmt::format(R"({{
  "name": "Field",
  "children": [
    {{ "name": "GridManager", "components": [
      {{ "type": "GridManager", "_maxPathPerFrame": 30, "_grids": ["@Grid"], "_obstacleRoot": "@Obstacles" }} ] }},
    {{ "name": "Grid", "position": [-5.5, -2.8], "components": [
      {{ "type": "GridLayout", "cellSize": [{0}, {0}] }},
      {{ "type": "GridContainer", "_agentLayers": [0], "_widthCellNumber": {1}, "_heightCellNumber": {2},
        "_cellSize": {0} }} ] }},
    {{ "name": "Obstacles", "children": [
{3}
    ] }}
  ]
}}
)",
                       kCell, kWidth, kHeight, obstacles);
}

// A content folder of its own with the field template, removed at the end of the run.
class FieldContent {
public:
    FieldContent() {
        dir_ = std::filesystem::temp_directory_path() / fmt::format("ravude-pathbench-{}", ::getpid());
        std::filesystem::create_directories(dir_ / "templates");
        std::ofstream(dir_ / "templates" / "Field.json") << FieldTemplate();
    }
    ~FieldContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

GridManager* BuildField(engine::Engine& engine) {
    engine::GameObject* t = engine.resources().LoadTemplate("templates/Field");
    if (!t) {
        engine::Log::Error("pathfinding bench: {}", engine.resources().LastError());
        return nullptr;
    }
    engine.Instantiate(t);
    return GridManager::Instance();
}

engine::EngineOptions Options(const FieldContent& content) {
    engine::EngineOptions o;
    o.headless = true;
    o.contentDir = content.dir();
    return o;
}

void BM_AStarAcrossTheBattlefieldWithTenObstacles(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    FieldContent content;
    engine::Engine engine(Options(content));
    GridManager* service = BuildField(engine);
    if (!service) return state.SkipWithError("no field");
    GridContainer* grid = service->GetGrid(AgentLayer::SMALL);
    // From the left edge to the right edge at mid-height, threading between the obstacles.
    GridLib::AStarParam param(grid->Grid(), {0, 10}, {kWidth - 1, 12});
    size_t length = 0;
    for (auto _ : state) {
        GridLib::GridPath path = GridLib::AStarFinder::FindPath(param);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["cells"] = static_cast<double>(length);
    if (length == 0) state.SkipWithError("no path across the field");
}
BENCHMARK(BM_AStarAcrossTheBattlefieldWithTenObstacles)->Unit(benchmark::kMicrosecond);

class Receiver : public engine::Behaviour {
public:
    int delivered = 0;
    void OnPath(GridLib::GridPath path) { delivered += path.empty() ? 0 : 1; }
};

// One frame of the service answering 30 queued requests; the cache is cleared before each frame so
// every request is searched (state.range(0) == 0) or kept so repeated pairs are served (== 1).
void BM_GridServiceFrameAnswering30Requests(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    FieldContent content;
    engine::Engine engine(Options(content));
    GridManager* service = BuildField(engine);
    if (!service) return state.SkipWithError("no field");
    auto* receiver = engine.CreateGameObject("Receiver")->AddComponent<Receiver>();
    const bool keepCache = state.range(0) != 0;
    engine.Frame();
    for (auto _ : state) {
        state.PauseTiming();
        if (!keepCache) service->ClearPathCache();
        // Units on the left edge heading for the right edge, at many heights (a few pairs repeat).
        for (int i = 0; i < 30; ++i)
            service->RequestPath(1000 + i, AgentLayer::SMALL, {i % 3, (i * 5) % kHeight},
                                 {kWidth - 1, (i * 11 + 4) % kHeight},
                                 GridManager::PathMethod(receiver, &Receiver::OnPath));
        state.ResumeTiming();
        engine.Frame();
    }
    state.counters["answered"] = benchmark::Counter(receiver->delivered, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridServiceFrameAnswering30Requests)
    ->ArgName("keepCache")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
