/*
 * Checks how game objects are handed out and taken back by two pooling services, PoolManager
 * behind the PoolFactory calls and TrashMan with its recycle bins, and by the generic ObjectPool
 * underneath simple integers. A PoolFactory test needs a PoolManager in the scene and, for reuse,
 * a WarmPool call before the spawn; a TrashMan test needs its bin configured before the component
 * wakes. Time moves only when a test advances its world, so delayed give-backs and destruction are
 * seen after Frame or Seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ParticleAutoDestruct.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "framework/pooling/TrashMan.h"
#include "support/TestWorld.h"

using BrackwynGames::EventSystem::Callback;
using BrackwynGames::Pooling::ObjectPool;
using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Pooling::PoolManager;
using BrackwynGames::Pooling::TrashMan;
using BrackwynGames::Pooling::TrashManRecycleBin;

namespace fwtest {

// Counts the hooks of a pooled object.
class PoolProbe : public engine::Behaviour {
public:
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Hears the pool service's events.
class PoolEventsProbe : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    // The name is copied at once, so the record stays readable after the object itself is gone.
    void Spawned(engine::GameObject* go) { heard.push_back("spawn " + go->name()); }
    void Despawned(engine::GameObject* go) { heard.push_back("despawn " + go->name()); }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::PoolProbe);
ENGINE_COMPONENT(fwtest::PoolEventsProbe);

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using fwtest::PoolProbe;

// The framework builds a new fixture for each test, so pools start out empty; manager and prefab
// are plain pointers to objects that belong to world and must not be used after it.
class Pool : public ::testing::Test {
protected:
    void SetUp() override {
        manager = world.Create("Pools")->AddComponent<PoolManager>();
        prefab = world.Template("templates/Pooled");
    }
    // A reference turns false once its object is destroyed, so it is tested before the
    // dereference; an object that is merely waiting to be destroyed counts as not alive either.
    static bool Alive(const engine::Ref<GameObject>& r) { return r && !r->IsDestroyRequested(); }

    TestWorld world{TestWorld::Fixtures("framework")};
    PoolManager* manager = nullptr;
    GameObject* prefab = nullptr;
};

TEST_F(Pool, ATemplateNeverWarmedIsCopiedAfreshAndDestroyedWhenGivenBack) {
    GameObject* go = PoolFactory::Spawn(prefab, Vector3{1, 2, 0}, Quaternion::Identity());
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));
    EXPECT_FALSE(manager->IsSpawnedFromPool(go));
    // The raw pointer says nothing about destruction, so a reference is taken before the give-back
    // and is the only thing looked at after the frame.
    engine::Ref<GameObject> ref(go);
    PoolFactory::Despawn(go);
    world.Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Pool, WarmedInstancesRanTheirCreationHooksOnceAndAreReused) {
    PoolFactory::WarmPool(prefab, 2);
    PoolFactory::WarmPool(prefab, 5);  // an existing pool is never grown or refilled
    ASSERT_NE(manager->PoolOf(prefab), nullptr);
    EXPECT_EQ(manager->PoolOf(prefab)->Count(), 2);
    EXPECT_FALSE(prefab->activeSelf());
    GameObject* a = PoolFactory::Spawn(prefab);
    auto* probe = a->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->awakes, 1);
    // Warming creates the instance active and then switches it off, which accounts for one enable
    // and the one disable; Spawn switches it on again for the second enable, without another
    // Awake.
    EXPECT_EQ(probe->enables, 2);  // once while warmed, once spawned
    EXPECT_EQ(probe->disables, 1);
    PoolFactory::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    GameObject* b = PoolFactory::Spawn(prefab);
    GameObject* c = PoolFactory::Spawn(prefab);
    // Either call may return the other warmed instance first, so both are compared; together they
    // take all of a pool of two, which forces the next spawn to create a third.
    EXPECT_TRUE(b == a || c == a);  // the pool hands its instances out again
    EXPECT_EQ(manager->PoolOf(prefab)->Count(), 2);
    GameObject* d = PoolFactory::Spawn(prefab);  // every instance out: the pool grows and keeps it
    EXPECT_EQ(manager->PoolOf(prefab)->Count(), 3);
    EXPECT_TRUE(manager->IsSpawnedFromPool(d));
}

// The first give-back ends the spawn and keeps the instance. By the second, the object no longer
// counts as spawned from a pool, so it is treated like an unpooled one and destroyed.
TEST_F(Pool, GivingBackTwicePoolsThenDestroys) {
    PoolFactory::WarmPool(prefab, 1);
    engine::Ref<GameObject> go(PoolFactory::Spawn(prefab));
    PoolFactory::Despawn(go.Get());
    world.Frame();
    EXPECT_TRUE(Alive(go));
    PoolFactory::Despawn(go.Get());
    world.Frame();
    EXPECT_FALSE(go);
}

TEST_F(Pool, ResetForgetsPoolsWithoutDestroyingAnything) {
    PoolFactory::WarmPool(prefab, 1);
    engine::Ref<GameObject> before(PoolFactory::Spawn(prefab));
    PoolFactory::ResetPool();
    GameObject* after = PoolFactory::Spawn(prefab);
    EXPECT_FALSE(manager->IsSpawnedFromPool(after));
    EXPECT_TRUE(Alive(before));
    // The pool that made this object has been forgotten, so giving it back destroys it instead of
    // storing it.
    PoolFactory::Despawn(before.Get());
    world.Frame();
    EXPECT_FALSE(before);
}

TEST_F(Pool, SpawnEventsCoverEverySpawnAndDespawnEventsOnlyPooledOnes) {
    auto* events = world.Create("Events")->AddComponent<fwtest::PoolEventsProbe>();
    PoolManager::OnSpawnEvent().Add(Callback<GameObject*>(events, &fwtest::PoolEventsProbe::Spawned));
    PoolManager::OnDespawnEvent().Add(Callback<GameObject*>(events, &fwtest::PoolEventsProbe::Despawned));
    // No pool exists yet, so this spawn is announced but its give-back is not; the warmed pair
    // that follows announces both, which makes three lines in total.
    GameObject* plain = PoolFactory::Spawn(prefab);
    PoolFactory::Despawn(plain);
    PoolFactory::WarmPool(prefab, 1);
    GameObject* pooled = PoolFactory::Spawn(prefab);
    PoolFactory::Despawn(pooled);
    EXPECT_EQ(events->heard, (std::vector<std::string>{"spawn Pooled", "spawn Pooled", "despawn Pooled"}));
    // The events are reached through the class, not through an instance, so the handlers are taken
    // off here rather than left for later users; a new callback with the same receiver and method
    // equals the one added.
    PoolManager::OnSpawnEvent().Remove(Callback<GameObject*>(events, &fwtest::PoolEventsProbe::Spawned));
    PoolManager::OnDespawnEvent().Remove(Callback<GameObject*>(events, &fwtest::PoolEventsProbe::Despawned));
    EXPECT_TRUE(PoolManager::OnSpawnEvent().Empty());
}

TEST_F(Pool, ADelayedGiveBackNeverTouchesALaterSpawnOfTheSameObject) {
    // A pool of one guarantees that the next spawn after a give-back returns the same object,
    // which is the case where a stale delay could hit the wrong spawn.
    PoolFactory::WarmPool(prefab, 1);
    GameObject* first = PoolFactory::Spawn(prefab);
    PoolFactory::Despawn(first, 0.5f);
    PoolFactory::Despawn(first);                      // given back early...
    GameObject* second = PoolFactory::Spawn(prefab);  // ...and spawned again: the same object
    ASSERT_EQ(second, first);
    // One second passes the 0.5 s delay of the first spawn, which must not end the second one
    // although both share the object.
    world.Seconds(1);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(manager->IsSpawnedFromPool(second));
    // A delayed give-back of the current spawn still works.
    PoolFactory::Despawn(second, 0.25f);
    world.Seconds(0.2f);
    EXPECT_TRUE(second->activeSelf());
    // 0.2 + 0.1 = 0.3 s have now passed, more than the 0.25 s asked for.
    world.Seconds(0.1f);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(manager->IsSpawnedFromPool(second));
    EXPECT_FALSE(second->IsDestroyRequested());  // back in the pool, not destroyed
}

TEST_F(Pool, ADelayedGiveBackOfAnObjectAlreadyBackInThePoolLeavesItThere) {
    PoolFactory::WarmPool(prefab, 1);
    engine::Ref<GameObject> go(PoolFactory::Spawn(prefab));
    PoolFactory::Despawn(go.Get(), 0.1f);
    // When the 0.1 s delay runs out the object is already pooled. Carried out as an ordinary
    // give-back, it would be the second one, and that destroys the object.
    PoolFactory::Despawn(go.Get());
    world.Seconds(0.5f);
    EXPECT_TRUE(Alive(go));  // the pool keeps its instance
    EXPECT_EQ(PoolFactory::Spawn(prefab), go.Get());
}

TEST_F(Pool, SpawnFormsParentAndPlace) {
    GameObject* parent = world.Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* a = PoolFactory::Spawn(prefab, parent->transform(), Vector3{1, 1, 0}, Quaternion::Identity());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // This form takes the position relative to the parent, so with the parent at (10, 0, 0) the
    // object stands at (11, 1, 0) in the world.
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 1, 0));
    // Here the position is in world space: the object stays at (3, 0, 0), not (13, 0, 0), under
    // the moved parent.
    GameObject* b = PoolFactory::Spawn(prefab, parent, Vector3{3, 0, 0});  // keeps the world pose
    EXPECT_EQ(b->transform()->position(), Vector3(3, 0, 0));
    GameObject* c = PoolFactory::Spawn(prefab, parent->transform());
    EXPECT_EQ(c->transform()->position(), Vector3(10, 0, 0));
    auto* probe = PoolFactory::Spawn<PoolProbe>(prefab, parent, Quaternion::Identity());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform()->localPosition(), Vector3::Zero());
    GameObject* moved = PoolFactory::Spawn(prefab);
    PoolFactory::DespawnMovingAway(moved, {50, 50, 0});
    EXPECT_EQ(moved->transform()->position(), Vector3(50, 50, 0));
}

TEST_F(Pool, ContinuousSpawnSpawnsOnePerPeriodThenEnds) {
    std::vector<int> indices;
    std::vector<float> times;
    int ended = 0;
    // The callbacks capture local variables by reference and run during later frames, so those
    // variables must outlive the whole series.
    PoolFactory::ContinuousSpawn(
        prefab, {}, Quaternion::Identity(), 3, 0.5f,
        [&](GameObject* go, int index) {
            // A failed ASSERT only returns from this lambda, not from the test.
            ASSERT_NE(go, nullptr);
            indices.push_back(index);
            times.push_back(engine::Time::time());
        },
        [&] { ++ended; });
    EXPECT_EQ(indices, (std::vector<int>{0}));  // the first at once
    world.Seconds(2);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(times.size(), 3u);
    // A spawn can only happen on a frame, so a gap may differ from the period by up to one frame
    // of 1/60 s, plus a little for rounding.
    EXPECT_NEAR(times[1] - times[0], 0.5f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(times[2] - times[1], 0.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(Pool, WithoutAPoolServiceCallsLogAndGiveNone) {
    // Immediate destruction removes the service before the next line; an ordinary Destroy would
    // need a frame first.
    world.engine().DestroyImmediate(manager->gameObject());
    // Emptying the log first ensures that the last entry comes from the Spawn under test; the
    // check for emptiness keeps back() valid.
    engine::Log::ClearRecent();
    EXPECT_EQ(PoolFactory::Spawn(prefab), nullptr);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("no pool service"), std::string::npos);
}

TEST_F(Pool, WarmUpListsAndAutoDestructingEffects) {
    // Spawning this template is what warms the pool: the test never calls WarmPool, yet three
    // effects are ready afterwards.
    GameObject* spawner = world.Spawn("templates/WarmUp");
    ASSERT_NE(spawner, nullptr);
    GameObject* effect = world.Template("templates/Effect");
    ASSERT_TRUE(manager->HasPool(effect));
    EXPECT_EQ(manager->PoolOf(effect)->Count(), 3);
    GameObject* e = PoolFactory::Spawn(effect);
    world.Seconds(0.2f);
    EXPECT_TRUE(e->activeSelf());
    // The total is now 0.2 + 0.35 = 0.55 s, just past the effect's lifetime.
    world.Seconds(0.35f);
    EXPECT_FALSE(e->activeSelf());  // given back after its 0.5 s
    EXPECT_FALSE(e->IsDestroyRequested());
}

TEST(ObjectPool, HandsOutRoundRobinStartingAfterTheLastOne) {
    TestWorld world(TestWorld::Fixtures("framework"));
    int made = 0;
    // The factory numbers its items 0, 1, 2. The search moves on before it looks, so the first
    // item out is 1, then 2, then it wraps round to 0.
    ObjectPool<int> pool([&] { return made++; }, 3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.GetItem(), 1);
    EXPECT_EQ(pool.GetItem(), 2);
    EXPECT_EQ(pool.GetItem(), 0);
    pool.ReleaseItem(1);
    // Items 0 and 2 are still out. The last one handed out was 0, so the next search meets the
    // released 1 first, and after that only a new item, 3, is left to give.
    EXPECT_EQ(pool.CountUsedItems(), 2);
    EXPECT_EQ(pool.GetItem(), 1);
    EXPECT_EQ(pool.GetItem(), 3);  // all out: a new one
    EXPECT_EQ(pool.Count(), 4);
    engine::Log::ClearRecent();
    pool.ReleaseItem(42);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("This object pool does not contain the item provided: 42"),
              std::string::npos);
}

class Bins : public ::testing::Test {
protected:
    // The bin is taken by value and moved into the collection, so changing the caller's bin
    // afterwards has no effect on the one in use.
    TrashMan* MakeTrashMan(TrashManRecycleBin bin) {
        engine::GameObject* go = world.Create("TrashMan");
        // A component added to an inactive object does not wake until the object is activated, so
        // the interval and the bin are in place when TrashMan starts.
        go->SetActive(false);  // configure before it wakes
        auto* tm = go->AddComponent<TrashMan>();
        tm->cullExcessObjectsInterval = 0;
        tm->recycleBinCollection.push_back(std::move(bin));
        go->SetActive(true);
        return tm;
    }
    TestWorld world{TestWorld::Fixtures("framework")};
};

TEST_F(Bins, AHardLimitCapsTheInstancesOut) {
    TrashManRecycleBin bin;
    bin.prefab = world.Template("templates/Pooled");
    bin.imposeHardLimit = true;
    bin.hardLimit = 5;
    MakeTrashMan(bin);
    std::vector<GameObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(TrashMan::spawn("Pooled", {}, Quaternion::Identity()));
    for (GameObject* go : out) {
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeSelf());
        // Bins are looked up by the prefab's name, and the copies carry that same name without any
        // suffix.
        EXPECT_EQ(go->name(), "Pooled");
    }
    // With five out, the sixth request gets null rather than a new object; one give-back frees a
    // place for the next.
    EXPECT_EQ(TrashMan::spawn("Pooled", {}, Quaternion::Identity()), nullptr);
    TrashMan::despawn(out[0]);
    EXPECT_NE(TrashMan::spawn("Pooled", {}, Quaternion::Identity()), nullptr);
}

TEST_F(Bins, GivingBackTwiceDoesNotHandTheSameObjectOutTwice) {
    TrashManRecycleBin bin;
    bin.prefab = world.Template("templates/Pooled");
    // With nothing preallocated, the bin holds just the object given back. Were it stored twice,
    // both spawns below would return the same pointer.
    bin.instancesToPreallocate = 0;
    MakeTrashMan(bin);
    GameObject* a = TrashMan::spawn("Pooled", {}, Quaternion::Identity());
    TrashMan::despawn(a);
    TrashMan::despawn(a);
    GameObject* first = TrashMan::spawn("Pooled", {}, Quaternion::Identity());
    GameObject* second = TrashMan::spawn("Pooled", {}, Quaternion::Identity());
    EXPECT_NE(first, second);
}

TEST_F(Bins, ACullRemovesAboutHalfOfTheExcess) {
    TrashManRecycleBin bin;
    bin.prefab = world.Template("templates/Pooled");
    bin.instancesToPreallocate = 10;
    bin.cullExcessPrefabs = true;
    bin.instancesToMaintainInPool = 5;
    MakeTrashMan(bin);
    // The caller's bin is only a copy, so the managed one has to be fetched by name before its
    // pool can be inspected or culled.
    TrashManRecycleBin* managed = TrashMan::recycleBinForName("Pooled");
    ASSERT_NE(managed, nullptr);
    EXPECT_EQ(managed->PrefabPool().size(), 10u);
    managed->CullExcessObjects();
    // The excess is 10 - 5 = 5 and three objects go, half of it rounded up, so 10 - 3 = 7 remain,
    // still above the 5 to be kept.
    EXPECT_EQ(managed->PrefabPool().size(), 7u);
    // PoolFactory sees the bin's pool through the same prefab, including the effect of the cull.
    EXPECT_EQ(PoolFactory::GetPool(world.Template("templates/Pooled")).size(), 7u);
}

TEST_F(Bins, ADelayedGiveBackSkipsALaterSpawn) {
    TrashManRecycleBin bin;
    bin.prefab = world.Template("templates/Pooled");
    bin.instancesToPreallocate = 1;
    MakeTrashMan(bin);
    GameObject* a = TrashMan::spawn("Pooled", {}, Quaternion::Identity());
    TrashMan::despawnAfterDelay(a, 0.2f);
    TrashMan::despawn(a);
    GameObject* again = TrashMan::spawn("Pooled", {}, Quaternion::Identity());
    ASSERT_EQ(again, a);
    // The 0.2 s delay runs out within this wait, but it belongs to the earlier spawn, so the
    // object in use stays active.
    world.Seconds(0.5f);
    EXPECT_TRUE(again->activeSelf());
}

}  // namespace
