// Path requests: answered a few per frame from the grid service's frame step, nearest first, through
// completion callbacks; and the cache of found paths.
#include <gtest/gtest.h>

#include <memory>

#include "PathfindingTestSupport.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "battle/actors/pathfinding/PathCache.h"
#include "battle/actors/pathfinding/PathProvider.h"
#include "battle/actors/pathfinding/PathRequest.h"
#include "battle/actors/pathfinding/grid/StaticGrid.h"

namespace pathtest {

// Asks for one path from its own frame step, the way a movement engine does.
class UpdateRequester : public engine::Behaviour {
public:
    GridLib::GridPos start, end;
    std::vector<GridLib::GridPath> paths;
    // Starts at 99, a count no run can deliver here, so the later check for 0 also proves that
    // Update ran and took its sample.
    size_t deliveredWhileAsking = 99;
    bool accepted = false;
    void Update() override {
        // Asks once only: a repeat on the next frame would add a second path and spoil the tests'
        // counts.
        if (asked_) return;
        asked_ = true;
        // The component's own instance id serves as the request id, so two requesters in one world
        // do not collide in the queue. The callback captures this, so the component has to live
        // until the path is delivered.
        accepted = Framework::PathFinding::GridManager::Instance()->RequestPath(
            GetInstanceID(), Framework::PathFinding::AgentLayer::SMALL, start, end,
            [this](const GridLib::GridPath& p) { paths.push_back(p); });
        // Sampled right after the request returns: any callback run inside RequestPath would
        // already have raised the count above 0.
        deliveredWhileAsking = paths.size();
    }

private:
    bool asked_ = false;
};

}  // namespace pathtest

namespace {

using Framework::PathFinding::AgentLayer;
using Framework::PathFinding::GridContainer;
using Framework::PathFinding::GridManager;
using Framework::PathFinding::PathCache;
using GridLib::GridPath;
using GridLib::GridPos;
using pathtest::PathProbe;

// Checks a path by its rules rather than cell by cell, for detours where several routes are
// equally short. The loop starts at 1, so the start cell is never tested for being free, as a unit
// may stand on a blocked one. The ASSERT leaves only this helper; the calling test runs on.
void ExpectWalkablePath(const GridContainer& grid, const GridPath& path, GridPos start, GridPos end) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(grid.IsCellAvailable({path[i].x, path[i].y, 0})) << path[i].x << "," << path[i].y;
        // A sum of exactly 1 rules out diagonals, jumps and repeated cells: (2,3) to (3,4) gives
        // 2, a cell listed twice gives 0.
        EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
    }
}

// Spawns the field with its grid service anew for each test, so queue and cache start empty. The
// service and grid pointers are borrowed from the world and valid only while it lives.
class PathRequestTest : public ::testing::Test {
protected:
    TestWorld world{pathtest::FixtureDir()};
    GridManager* service = nullptr;
    GridContainer* grid = nullptr;
    void SetUp() override {
        ASSERT_NE(world.Spawn("templates/Field"), nullptr);
        service = GridManager::Instance();
        grid = service->GetGrid(AgentLayer::SMALL);
    }
    // Returns whether the service accepted the request, which does not promise a callback: a
    // repeated id is accepted too and its probe hears nothing.
    bool Ask(PathProbe* probe, int id, GridPos start, GridPos end, AgentLayer layer = AgentLayer::SMALL) {
        return service->RequestPath(id, layer, start, end, probe->Callback());
    }
    // Built afresh on each call, because the revision is part of the cache key. A stamp kept from
    // before a change of the cells' flags would look up the old state.
    PathCache::GridStamp Stamp() const { return {grid->GetInstanceID(), grid->Revision()}; }
    const PathCache& Cache() const { return service->Provider()->Cache(); }
};

// Six requests against a limit of five per frame: the answers come at distances 1, 3, 3, 4 and 7,
// and the one at 9 waits for the second frame. The two at distance 3 must keep their order, (3,0)
// before (0,3), so the choice of the nearest has to be stable.
TEST_F(PathRequestTest, AFewPerFrameNearestFirstAndEqualsInTheOrderAsked) {
    PathProbe* probe = pathtest::MakeProbe(world);
    // Manhattan distances 9, 3, 3, 7, 1 and 4 from the corner.
    const GridPos ends[] = {{9, 0}, {3, 0}, {0, 3}, {7, 0}, {1, 0}, {4, 0}};
    // Each request needs its own id, since an id already waiting is not queued again.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Ask(probe, 100 + i, {0, 0}, ends[i]));
    EXPECT_TRUE(probe->paths.empty());  // nothing is searched inside the request
    EXPECT_EQ(service->Provider()->PendingCount(), 6);

    world.Frame();
    ASSERT_EQ(probe->paths.size(), 5u);
    const GridPos order[] = {{1, 0}, {3, 0}, {0, 3}, {4, 0}, {7, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(probe->paths[static_cast<size_t>(i)].back(), order[i]) << i;
    EXPECT_EQ(service->Provider()->PendingCount(), 1);

    world.Frame();
    ASSERT_EQ(probe->paths.size(), 6u);
    EXPECT_EQ(probe->paths.back().back(), (GridPos{9, 0}));
    EXPECT_FALSE(service->Provider()->HasPendingRequest());
}

// The id is the key of the queue, not the callback or the cells. While id 7 waits, the second
// request changes neither the goal nor the receiver, so the first probe gets the path to (2,0).
TEST_F(PathRequestTest, ASecondRequestOfAQueuedIdKeepsTheFirstCallback) {
    PathProbe* first = pathtest::MakeProbe(world, "First");
    PathProbe* second = pathtest::MakeProbe(world, "Second");
    EXPECT_TRUE(Ask(first, 7, {0, 0}, {2, 0}));
    EXPECT_TRUE(Ask(second, 7, {0, 0}, {0, 6}));  // accepted, nothing queued
    EXPECT_EQ(service->Provider()->PendingCount(), 1);
    world.Frame();
    ASSERT_EQ(first->paths.size(), 1u);
    EXPECT_EQ(first->paths[0].back(), (GridPos{2, 0}));
    EXPECT_TRUE(second->paths.empty());
    // Once delivered, the id may ask again.
    EXPECT_TRUE(Ask(second, 7, {0, 0}, {0, 6}));
    world.Frame();
    ASSERT_EQ(second->paths.size(), 1u);
    EXPECT_EQ(second->paths[0].back(), (GridPos{0, 6}));
    // Still one: the new request of id 7 went to its own callback and not to the one stored for
    // the earlier request.
    EXPECT_EQ(first->paths.size(), 1u);
}

// Objects update in the order they were created, and the service answers from its own update. A
// request made before that step is served in the same frame, one made after it waits for the next.
TEST(PathRequestFrames, AnsweredInTheSameFrameAtTheEarliestFromTheServiceStep) {
    TestWorld world(pathtest::FixtureDir());
    // Updated before the service: asks and is answered in the same frame.
    auto* early = world.Create("Early")->AddComponent<pathtest::UpdateRequester>();
    // Start and end are filled in before the first frame, as the component asks in its first
    // Update and never again.
    early->start = {0, 0};
    early->end = {3, 0};
    ASSERT_NE(world.Spawn("templates/Field"), nullptr);
    // Updated after the service: answered in the next frame.
    auto* late = world.Create("Late")->AddComponent<pathtest::UpdateRequester>();
    late->start = {0, 1};
    late->end = {0, 4};

    world.Frame();
    EXPECT_TRUE(early->accepted);
    EXPECT_EQ(early->deliveredWhileAsking, 0u);
    ASSERT_EQ(early->paths.size(), 1u);
    EXPECT_EQ(early->paths[0], (GridPath{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(late->accepted);
    EXPECT_TRUE(late->paths.empty());
    world.Frame();
    ASSERT_EQ(late->paths.size(), 1u);
    EXPECT_EQ(late->paths[0], (GridPath{{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
}

// The second request is answered first, because its distance is 3 against 4, so the results are
// read in the reverse of the order asked. The rock covers (3..5, 2..4), which bars the straight
// way along row 3.
TEST_F(PathRequestTest, PathsGoAroundTheObstacle) {
    PathProbe* probe = pathtest::MakeProbe(world);
    Ask(probe, 1, {2, 3}, {6, 3});
    Ask(probe, 2, {5, 3}, {8, 3});  // from the rock's edge cell: the start may be blocked
    world.Frame();
    ASSERT_EQ(probe->paths.size(), 2u);
    // Distance 3 before distance 4.
    EXPECT_EQ(probe->paths[0], (GridPath{{5, 3}, {6, 3}, {7, 3}, {8, 3}}));
    const GridPath& around = probe->paths[1];
    EXPECT_EQ(around.size(), 9u);  // two cells out, four along, two back: no shorter way on straight steps
    ExpectWalkablePath(*grid, around, {2, 3}, {6, 3});
}

// The limit counts cells, not steps: (0,0) to (3,0) has 4 cells and is left out, (0,0) to (4,0)
// has 5 and is stored. One stored path counts as 2 entries, one for each direction.
TEST_F(PathRequestTest, PathsOfFiveCellsOrMoreAreCachedBothWays) {
    PathProbe* probe = pathtest::MakeProbe(world);
    Ask(probe, 1, {0, 0}, {3, 0});  // 4 cells
    world.Frame();
    EXPECT_EQ(Cache().PathCount(), 0);
    Ask(probe, 1, {0, 0}, {4, 0});  // 5 cells
    world.Frame();
    EXPECT_EQ(Cache().PathCount(), 2);
    EXPECT_TRUE(Cache().HasPath(Stamp(), {0, 0}, {4, 0}));
    EXPECT_TRUE(Cache().HasPath(Stamp(), {4, 0}, {0, 0}));
    Ask(probe, 1, {4, 0}, {0, 0});
    world.Frame();
    ASSERT_EQ(probe->paths.size(), 3u);
    // The way back must be the first answer reversed, cell for cell, and the count stays at 2
    // because this pair is already stored.
    EXPECT_EQ(probe->paths[2], GridPath(probe->paths[1].rbegin(), probe->paths[1].rend()));
    EXPECT_EQ(Cache().PathCount(), 2);
}

// Both ways out of the cache are tried: the path given to a callback and the one returned by
// GetPath. Changing either must leave the stored 9 cells whole for the next reader.
TEST_F(PathRequestTest, TheCacheHandsOutCopiesThatRequestersMayCut) {
    PathProbe* first = pathtest::MakeProbe(world, "First");
    PathProbe* second = pathtest::MakeProbe(world, "Second");
    Ask(first, 1, {0, 7}, {8, 7});
    world.Frame();
    ASSERT_EQ(first->paths.size(), 1u);
    ASSERT_EQ(first->paths[0].size(), 9u);
    first->paths[0].resize(3);  // as a path follower drops the cells outside its bound

    auto copy = Cache().GetPath(Stamp(), {0, 7}, {8, 7});
    ASSERT_TRUE(copy.has_value());
    copy->clear();
    Ask(second, 2, {0, 7}, {8, 7});  // served from the cache
    world.Frame();
    ASSERT_EQ(second->paths.size(), 1u);
    EXPECT_EQ(second->paths[0].size(), 9u);
    EXPECT_EQ(Cache().GetPath(Stamp(), {0, 7}, {8, 7})->size(), 9u);
}

// Walks one request through three changes of the grid: an obstacle added, the same one switched
// off, and cells blocked directly. Straight along row 6 takes 9 cells; a detour adds one step out
// and one back, which makes 11.
TEST_F(PathRequestTest, ObstacleChangesClearTheCache) {
    PathProbe* probe = pathtest::MakeProbe(world);
    Ask(probe, 1, {0, 6}, {8, 6});
    world.Frame();
    EXPECT_EQ(probe->paths.back().size(), 9u);  // straight along row 6
    EXPECT_EQ(Cache().PathCount(), 2);

    // A prop switched on across the row: registered and rebuilt.
    auto* prop = pathtest::MakeObstacle(world, {4.5f, 6.5f}, {1, 0.8f}, "Prop");  // covers (4..5, 6)
    // Registering comes before the rebuild, which works through the registered obstacles; the prop
    // was made after the service's own wake.
    service->AddObstacle(prop);
    service->InitializeObstacles();
    EXPECT_EQ(Cache().PathCount(), 0);
    Ask(probe, 1, {0, 6}, {8, 6});
    world.Frame();
    EXPECT_EQ(probe->paths.back().size(), 11u);
    ExpectWalkablePath(*grid, probe->paths.back(), {0, 6}, {8, 6});
    EXPECT_EQ(Cache().PathCount(), 2);

    // Switched off again: its cells are free at once, and so is the way.
    prop->gameObject()->SetActive(false);
    // Here no rebuild is called: switching the obstacle off is enough to empty the cache. Without
    // that the 11-cell detour would still be served over a free row.
    EXPECT_EQ(Cache().PathCount(), 0);
    Ask(probe, 1, {0, 6}, {8, 6});
    world.Frame();
    EXPECT_EQ(probe->paths.back().size(), 9u);

    // A cell blocked by hand, with no rebuild: the stored path is not served over it.
    grid->SetMovableGroup({4, 6, 0}, {4, 6, 0}, false);
    Ask(probe, 1, {0, 6}, {8, 6});
    world.Frame();
    EXPECT_EQ(probe->paths.back().size(), 11u);
    ExpectWalkablePath(*grid, probe->paths.back(), {0, 6}, {8, 6});
}

// With straight steps (11,0) can be entered only from (10,0) and (11,1), and both are blocked. A
// failed search still calls back, so an empty list is the requester's sign that there is no way.
TEST_F(PathRequestTest, NoPathIsAnEmptyListAndIsNotCached) {
    PathProbe* probe = pathtest::MakeProbe(world);
    grid->SetMovableGroup({10, 1, 0}, {10, 0, 0}, false);
    grid->SetMovableGroup({11, 1, 0}, {11, 1, 0}, false);  // (11, 0) walled in
    Ask(probe, 1, {0, 0}, {11, 0});
    Ask(probe, 2, {0, 0}, {4, 3});  // inside the rock
    world.Frame();
    ASSERT_EQ(probe->paths.size(), 2u);
    EXPECT_TRUE(probe->paths[0].empty());
    EXPECT_TRUE(probe->paths[1].empty());
    EXPECT_EQ(Cache().PathCount(), 0);
}

// A missing grid is no refusal: the request is accepted and the callback comes with an empty list,
// so a requester need not handle this case apart.
TEST_F(PathRequestTest, ALayerWithoutAGridGetsAnEmptyPath) {
    PathProbe* probe = pathtest::MakeProbe(world);
    EXPECT_TRUE(Ask(probe, 1, {0, 0}, {6, 0}, AgentLayer::LARGE));
    world.Frame();
    ASSERT_EQ(probe->paths.size(), 1u);
    EXPECT_TRUE(probe->paths[0].empty());
}

TEST_F(PathRequestTest, ARequesterDestroyedWhileWaitingIsNotCalled) {
    PathProbe* gone = pathtest::MakeProbe(world, "Gone");
    Ask(gone, 1, {0, 0}, {6, 0});
    // Destroyed before the frame step, while its request still waits. The request must leave the
    // queue all the same, or its id would stay taken.
    world.engine().DestroyImmediate(gone->gameObject());
    world.Frame();  // nothing to call, nothing breaks
    EXPECT_FALSE(service->Provider()->HasPendingRequest());
    PathProbe* next = pathtest::MakeProbe(world, "Next");
    for (int id = 1; id <= 8; ++id) Ask(next, id, {0, 0}, {id, 0});  // more than the pool was warmed with
    // Two frames are needed for eight requests at five per frame: five, then three.
    world.Frames(2);
    EXPECT_EQ(next->paths.size(), 8u);
}

// Drives a provider of its own, without the service, with a limit of two per run. The last
// argument of a request is its distance and decides the order: 12 at 1 and 11 at 2 go in the first
// run, 13 at 5 in the second.
TEST_F(PathRequestTest, TheProviderSolvesItsRunAndRaisesOneEventPerRequest) {
    using Framework::PathFinding::PathProvider;
    using Framework::PathFinding::PathRequest;
    struct Listener {
        PathProvider* provider = nullptr;
        std::vector<std::pair<int, size_t>> seen;
        bool currentWasTheRequest = true;
        void Heard(PathRequest* request, const GridPath& path) {
            seen.emplace_back(request->RequestId, path.size());
            // Once false it stays false, so a single mismatch in any event is still seen after the
            // run.
            currentWasTheRequest = currentWasTheRequest && provider->CurrentRequest() == request;
        }
    };
    PathProvider provider(2);
    auto listener = std::make_shared<Listener>();
    listener->provider = &provider;
    provider.OnFindingPathComplete.Add({listener, &Listener::Heard});

    auto request = std::make_shared<PathRequest>(0);
    request->Set(11, grid, {0, 0}, {0, 2}, 2);
    EXPECT_EQ(request->Param.Grid, grid->Grid());
    EXPECT_EQ(request->Param.Heuristic, GridLib::HeuristicMode::Chebyshev);
    EXPECT_FLOAT_EQ(request->Param.Weight, 1.0f);
    EXPECT_TRUE(provider.RequestPath(request));
    // The provider itself refuses an id that is already waiting, whereas the service reports the
    // same case as accepted.
    EXPECT_FALSE(
        provider.RequestPath(std::make_shared<PathRequest>(11, grid, GridPos{1, 1}, GridPos{2, 2}, 2)));
    EXPECT_TRUE(
        provider.RequestPath(std::make_shared<PathRequest>(12, grid, GridPos{0, 0}, GridPos{1, 0}, 1)));
    EXPECT_TRUE(
        provider.RequestPath(std::make_shared<PathRequest>(13, grid, GridPos{0, 0}, GridPos{5, 0}, 5)));
    EXPECT_TRUE(provider.AlreadyInQueue(11));

    provider.Run();
    EXPECT_EQ(listener->seen, (std::vector<std::pair<int, size_t>>{{12, 2}, {11, 3}}));
    EXPECT_TRUE(listener->currentWasTheRequest);
    // The current request is set only while a run is raising its events, so listeners must read it
    // inside the callback.
    EXPECT_EQ(provider.CurrentRequest(), nullptr);
    EXPECT_FALSE(provider.AlreadyInQueue(11));
    EXPECT_TRUE(provider.AlreadyInQueue(13));
    provider.Run();
    EXPECT_EQ(listener->seen.size(), 3u);
    EXPECT_FALSE(provider.HasPendingRequest());
}

// A stamp pairs a grid's id with the revision of its flags, and both must match for a hit. Old
// entries are thus missed after a change even if nobody clears the cache.
TEST(PathCacheTest, PerGridAndPerStateOfTheFlags) {
    PathCache cache;
    const GridPath path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const PathCache::GridStamp a{1, 10}, b{2, 10};
    cache.Cache(a, path);
    EXPECT_TRUE(cache.HasPath(a, {0, 0}, {4, 0}));
    EXPECT_EQ(*cache.GetPath(a, {4, 0}, {0, 0}), GridPath(path.rbegin(), path.rend()));
    EXPECT_FALSE(cache.HasPath(b, {0, 0}, {4, 0}));                            // another grid
    EXPECT_FALSE(cache.HasPath(PathCache::GridStamp{1, 11}, {0, 0}, {4, 0}));  // its flags changed
    EXPECT_FALSE(cache.GetPath(b, {0, 0}, {4, 0}).has_value());
    // This 7-cell detour joins the same two ends as the stored path. The first one stays, so the
    // size remains 5 and the count 2.
    cache.Cache(a, GridPath{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}, {4, 0}});  // pair already stored
    EXPECT_EQ(cache.GetPath(a, {0, 0}, {4, 0})->size(), 5u);
    EXPECT_EQ(cache.PathCount(), 2);
    cache.Clear();
    EXPECT_EQ(cache.PathCount(), 0);
}

// A cache keyed by the cells alone would hand the coarse grid's 9-cell detour to the fine grid,
// where (7..11, 5..9) is blocked and row 3 is free.
TEST(GridServiceCache, TheSameCellsOnAnotherGridAreSearchedThere) {
    TestWorld world(pathtest::FixtureDir());
    ASSERT_NE(world.Spawn("templates/TwoGrids"), nullptr);
    GridManager* service = GridManager::Instance();
    PathProbe* probe = pathtest::MakeProbe(world);
    // Cells (2..6, 3) cross the rock on the coarse grid and lie below it on the fine one.
    service->RequestPath(1, AgentLayer::SMALL, {2, 3}, {6, 3}, probe->Callback());
    world.Frame();
    service->RequestPath(1, AgentLayer::LARGE, {2, 3}, {6, 3}, probe->Callback());
    world.Frame();
    ASSERT_EQ(probe->paths.size(), 2u);
    EXPECT_EQ(probe->paths[0].size(), 9u);
    EXPECT_EQ(probe->paths[1], (GridPath{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
}

}  // namespace
