#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/core/Probes.h"
#include "support/TestWorld.h"

using coretest::Journal;
using coretest::Probe;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    std::vector<std::string> Take() {
        auto j = Journal();
        Journal().clear();
        return j;
    }
    TestWorld world{TestWorld::Fixtures("core")};
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, InstantiateRunsEveryAwakeAndEnableBeforeAnyStart) {
    engine::GameObject* t = world.Template("templates/Pair");
    ASSERT_NE(t, nullptr);
    engine::GameObject* o = world.engine().Instantiate(t);
    // The caller sets fields right after instantiating; Start must see them.
    o->GetComponent<Probe>()->counter = 42;
    EXPECT_EQ(Take(), (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    world.Frame();
    Lines frame = Take();
    ASSERT_GE(frame.size(), 4u);
    EXPECT_EQ(frame[0], "root.Start:42");
    EXPECT_EQ(frame[1], "child.Start:0");
}

TEST_F(Lifecycle, FrameOrderPutsEveryUpdateBeforeAnyLateUpdate) {
    auto* a = world.Create("A")->AddComponent<Probe>();
    a->label = "a";
    auto* b = world.Create("B")->AddComponent<Probe>();
    b->label = "b";
    world.Frame();
    Take();
    // Three frames at 1/60 s hold two 0.02 s fixed steps in all; take one frame with a fixed step.
    Lines frame;
    for (int i = 0; i < 3 && std::find(frame.begin(), frame.end(), "a.FixedUpdate") == frame.end(); ++i) {
        world.Frame();
        frame = Take();
    }
    EXPECT_EQ(frame, (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                            "b.LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepsFollowTheScaledClock) {
    world.Create("A")->AddComponent<Probe>();
    world.Frames(60);  // one second
    int fixed = static_cast<int>(std::count(Journal().begin(), Journal().end(), "p.FixedUpdate"));
    EXPECT_EQ(fixed, 50);
}

TEST_F(Lifecycle, DisablingStopsHooksAndRoutinesAndReenablingDoesNotAwakeAgain) {
    engine::GameObject* o = world.Create("A");
    auto* p = o->AddComponent<Probe>();
    int resumed = 0;
    struct Loop {
        static engine::Routine Run(int& n) {
            for (;;) {
                co_await engine::NextFrame{};
                ++n;
            }
        }
    };
    p->StartCoroutine(Loop::Run(resumed));
    world.Frames(2);
    EXPECT_EQ(resumed, 2);
    Take();
    o->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable"}));
    world.Frames(3);
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.OnEnable"}));
    world.Frames(2);
    EXPECT_EQ(resumed, 2);  // the routine stopped with the object
}

TEST_F(Lifecycle, InactiveChildWakesOnlyWhenActivated) {
    engine::GameObject* root = world.Create("Root");
    engine::GameObject* child = world.engine().CreateGameObject("Child", root->transform());
    child->SetActive(false);
    auto* p = child->AddComponent<Probe>();
    EXPECT_FALSE(p->awoken());
    root->SetActive(false);
    child->SetActive(true);
    EXPECT_FALSE(p->awoken());  // the parent is still off
    root->SetActive(true);
    EXPECT_TRUE(p->awoken());
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNone) {
    engine::GameObject* o = world.Create("A");
    auto* p = o->AddComponent<Probe>();
    engine::Ref<engine::GameObject> ref(o);
    engine::Ref<Probe> pref(p);
    world.Frame();
    Take();
    world.engine().Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(o->IsGoneOrInactive());
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
    EXPECT_EQ(ref.Get(), nullptr);
    Lines j = Take();
    EXPECT_EQ(j, (Lines{"p.OnDisable", "p.OnDestroy"}));  // no Update once destroy was asked
}

// Handles are reused once no Ref holds them any more: a Ref kept to a destroyed object must stay none
// however many objects come after it, and a new object's Ref must never read an old one. More objects
// than one batch of handles, so that reuse crosses batches.
TEST_F(Lifecycle, RefsToDestroyedObjectsStayNoneWhileNewObjectsTakeTheirHandles) {
    constexpr int kCount = 700;
    std::vector<engine::Ref<engine::GameObject>> old, fresh;
    for (int i = 0; i < kCount; ++i) old.emplace_back(world.Create("old"));
    for (auto& r : old) world.engine().Destroy(r.Get());
    world.Frame();
    for (size_t i = 0; i < old.size(); i += 2) old[i] = nullptr;  // these handles go back for reuse
    for (int i = 0; i < kCount; ++i) fresh.emplace_back(world.Create("new" + std::to_string(i)));
    for (auto& r : old) EXPECT_FALSE(r);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(fresh[static_cast<size_t>(i)]);
        EXPECT_EQ(fresh[static_cast<size_t>(i)]->name(), "new" + std::to_string(i));
    }
    {
        engine::Engine other(engine::EngineOptions{});
        fresh.emplace_back(other.CreateGameObject("gone with its engine"));
        EXPECT_TRUE(fresh.back());
    }
    EXPECT_FALSE(fresh.back());
    EXPECT_TRUE(fresh.front());
}

TEST_F(Lifecycle, DestroyWithDelayWaitsScaledSeconds) {
    engine::GameObject* o = world.Create("A");
    engine::Ref<engine::GameObject> ref(o);
    world.engine().Destroy(o, 0.5f);
    world.Frames(29);
    EXPECT_TRUE(ref);
    world.Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
    engine::GameObject* root = world.Create("Root");
    engine::GameObject* child = world.engine().CreateGameObject("Child", root->transform());
    engine::Ref<engine::GameObject> cref(child);
    world.engine().Destroy(root);
    world.Frame();
    EXPECT_FALSE(cref);
    EXPECT_EQ(world.engine().ObjectCount(), 0u);
}

// A probe whose disable and destroy hooks can do more: destroy other trees at once, or reparent.
class Meddler : public Probe {
public:
    std::function<void()> onDisable, onDestroy;
    void OnDisable() override {
        Probe::OnDisable();
        if (onDisable) std::exchange(onDisable, nullptr)();
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (onDestroy) std::exchange(onDestroy, nullptr)();
    }
};

// Hooks run inside the walks of a destroy can start the same walks again (destroying another tree at
// once, switching a subtree off): each walk must still reach every object it began with, once, in
// order, and the inner walks theirs.
TEST_F(Lifecycle, WalksStartedFromHooksOfADestroyLeaveNoObjectUnheard) {
    engine::Engine& e = world.engine();
    auto tree = [&](const std::string& name, int children, engine::Transform* parent = nullptr) {
        engine::GameObject* root = e.CreateGameObject(name, parent);
        root->AddComponent<Meddler>()->label = name;
        for (int i = 0; i < children; ++i) {
            engine::GameObject* c = e.CreateGameObject(name + std::to_string(i), root->transform());
            c->AddComponent<Meddler>()->label = name + std::to_string(i);
            e.CreateGameObject(name + std::to_string(i) + "g", c->transform())
                ->AddComponent<Meddler>()
                ->label = name + std::to_string(i) + "g";
        }
        return root;
    };
    engine::GameObject* a = tree("a", 3);
    engine::GameObject* b = tree("b", 2);
    engine::GameObject* c = tree("c", 1);
    engine::GameObject* d = tree("d", 1);
    world.Frame();
    Take();
    // While a's first child goes off, b goes at once; while a's second grandchild is destroyed, c does;
    // while b's first child is switched off (inside b's destroy), d's child is switched off.
    engine::GameObject* d0 = d->transform()->Find("d0")->gameObject();
    a->transform()->Find("a0")->gameObject()->GetComponent<Meddler>()->onDisable = [&] {
        e.DestroyImmediate(b);
    };
    a->transform()->Find("a1/a1g")->gameObject()->GetComponent<Meddler>()->onDestroy = [&] {
        e.DestroyImmediate(c);
    };
    b->transform()->Find("b0")->gameObject()->GetComponent<Meddler>()->onDisable = [&] {
        d0->SetActive(false);
    };
    e.Destroy(a);
    world.Frame();
    Lines heard;
    for (const std::string& line : Take())
        if (line.ends_with(".OnDisable") || line.ends_with(".OnDestroy")) heard.push_back(line);
    EXPECT_EQ(heard, (Lines{// a's tree goes off, parents first; b goes whole inside a0's hook
                            "a.OnDisable", "a0.OnDisable", "b.OnDisable", "b0.OnDisable", "d0.OnDisable",
                            "d0g.OnDisable", "b0g.OnDisable", "b1.OnDisable", "b1g.OnDisable", "b.OnDestroy",
                            "b0.OnDestroy", "b0g.OnDestroy", "b1.OnDestroy", "b1g.OnDestroy", "a0g.OnDisable",
                            "a1.OnDisable", "a1g.OnDisable", "a2.OnDisable", "a2g.OnDisable",
                            // then every one of a's tree is destroyed; c goes whole inside a1g's hook
                            "a.OnDestroy", "a0.OnDestroy", "a0g.OnDestroy", "a1.OnDestroy", "a1g.OnDestroy",
                            "c.OnDisable", "c0.OnDisable", "c0g.OnDisable", "c.OnDestroy", "c0.OnDestroy",
                            "c0g.OnDestroy", "a2.OnDestroy", "a2g.OnDestroy"}));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->activeInHierarchy());
    EXPECT_FALSE(d0->activeInHierarchy());
    EXPECT_EQ(e.ObjectCount(), 3u);  // d's tree
}

// An engine that ends frees each tree as soon as its hooks have run. A later tree's hooks find only the
// objects still alive in the engine's list, and a hook may still end another tree at once.
TEST(EngineEnd, EachTreeIsFreedOnceItsHooksHaveRunAndLaterHooksSeeOnlyTheLiving) {
    Journal().clear();
    auto e = std::make_unique<engine::Engine>();
    auto tree = [&](const std::string& name, int children) {
        engine::GameObject* root = e->CreateGameObject(name);
        root->AddComponent<Meddler>()->label = name;
        for (int i = 0; i < children; ++i)
            e->CreateGameObject(name + std::to_string(i), root->transform())->AddComponent<Meddler>()->label =
                name + std::to_string(i);
        return root;
    };
    tree("a", 2);
    engine::GameObject* b = tree("b", 1);
    engine::GameObject* c = tree("c", 1);
    engine::GameObject* d = tree("d", 1);
    e->Frame();
    Journal().clear();
    engine::Engine* const ending = e.get();  // the pointer is cleared before the engine ends
    b->GetComponent<Meddler>()->onDisable = [&] { ending->DestroyImmediate(c); };
    std::vector<Lines> seen;  // the names in the engine's list, at b's destroy hook and at d's
    auto look = [&] {
        Lines names;
        for (const auto& o : ending->objects()) names.push_back(o->name());
        std::sort(names.begin(), names.end());
        seen.push_back(names);
    };
    b->GetComponent<Meddler>()->onDestroy = look;
    d->GetComponent<Meddler>()->onDestroy = look;
    e.reset();
    Lines heard;
    for (const std::string& line : Journal())
        if (line.ends_with(".OnDisable") || line.ends_with(".OnDestroy")) heard.push_back(line);
    EXPECT_EQ(heard, (Lines{"a.OnDisable", "a0.OnDisable", "a1.OnDisable", "a.OnDestroy", "a0.OnDestroy",
                            "a1.OnDestroy", "b.OnDisable", "c.OnDisable", "c0.OnDisable", "c.OnDestroy",
                            "c0.OnDestroy", "b0.OnDisable", "b.OnDestroy", "b0.OnDestroy", "d.OnDisable",
                            "d0.OnDisable", "d.OnDestroy", "d0.OnDestroy"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Lines{"b", "b0", "d", "d0"}));  // a's tree and c's (ended at once) are gone
    EXPECT_EQ(seen[1], (Lines{"d", "d0"}));
}

TEST_F(Lifecycle, InstanceIdsAreDistinctAndStable) {
    engine::GameObject* a = world.Create("A");
    auto* p = a->AddComponent<Probe>();
    int ida = a->GetInstanceID(), idp = p->GetInstanceID(), idt = a->transform()->GetInstanceID();
    EXPECT_NE(ida, idp);
    EXPECT_NE(ida, idt);
    a->SetActive(false);
    a->SetActive(true);
    world.Frames(3);
    EXPECT_EQ(a->GetInstanceID(), ida);
    EXPECT_EQ(p->GetInstanceID(), idp);
    engine::GameObject* b = world.Create("B");
    EXPECT_GT(b->GetInstanceID(), idt);
}

TEST_F(Lifecycle, ComponentAddedToActiveObjectWakesAtOnce) {
    engine::GameObject* a = world.Create("A");
    a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable"}));
    world.Frame();
    EXPECT_EQ(Take().front(), "p.Start:0");
}

TEST_F(Lifecycle, DisabledBehaviourStartsOnlyOnceEnabled) {
    engine::GameObject* a = world.Create("A");
    auto* p = a->AddComponent<Probe>();
    p->SetEnabled(false);
    world.Frames(2);
    Lines j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "p.Start:0"), 0);
    p->SetEnabled(true);
    world.Frame();
    j = Take();
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j[0], "p.OnEnable");
    EXPECT_EQ(j[1], "p.Start:0");
}

}  // namespace

namespace {

TEST(EngineCurrent, EndingAnOlderEngineKeepsTheNewerOneCurrent) {
    auto older = std::make_unique<engine::Engine>();
    auto newer = std::make_unique<engine::Engine>();
    EXPECT_EQ(&engine::Engine::Current(), newer.get());
    older->CreateGameObject("Old")->AddComponent<coretest::Probe>();
    older.reset();
    EXPECT_EQ(&engine::Engine::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(engine::Engine::CurrentOrNull(), nullptr);
}

// Time reads the clock of the current engine: the newest alive, then the older once the newer ends, and
// none at all once every engine has ended.
TEST(EngineCurrent, TimeReadsTheClockOfTheCurrentEngine) {
    auto older = std::make_unique<engine::Engine>();
    auto newer = std::make_unique<engine::Engine>();
    older->timeState().timeScale = 0.5f;
    newer->timeState().timeScale = 2.0f;
    older->Step();
    newer->Step();
    EXPECT_EQ(engine::Time::deltaTime(), newer->timeState().deltaTime);
    newer.reset();
    EXPECT_EQ(engine::Time::deltaTime(), older->timeState().deltaTime);
    EXPECT_NE(older->timeState().deltaTime, engine::Engine::kFrameSeconds * 2.0f);
    older.reset();
    EXPECT_THROW(engine::Time::deltaTime(), std::logic_error);
}

// Modules are found by type in each engine alone: a module of one engine is never handed to another,
// and one that went with its engine is made anew by the next.
class CountedModule : public engine::EngineModule {
public:
    explicit CountedModule(engine::Engine& e) : owner(&e) { ++made; }
    engine::Engine* owner;
    static inline int made = 0;
};

TEST(EngineModules, EachEngineFindsItsOwnModuleAndANewEngineMakesItAgain) {
    CountedModule::made = 0;
    auto first = std::make_unique<engine::Engine>();
    EXPECT_EQ(first->FindModule<CountedModule>(), nullptr);
    CountedModule& a = first->Module<CountedModule>();
    EXPECT_EQ(&first->Module<CountedModule>(), &a);
    EXPECT_EQ(first->FindModule<CountedModule>(), &a);
    auto second = std::make_unique<engine::Engine>();
    EXPECT_EQ(second->FindModule<CountedModule>(), nullptr);
    CountedModule& b = second->Module<CountedModule>();
    EXPECT_NE(&b, &a);
    EXPECT_EQ(b.owner, second.get());
    EXPECT_EQ(&first->Module<CountedModule>(), &a);
    EXPECT_EQ(CountedModule::made, 2);
    first.reset();
    second.reset();
    auto third = std::make_unique<engine::Engine>();
    EXPECT_EQ(third->FindModule<CountedModule>(), nullptr);
    EXPECT_EQ(third->Module<CountedModule>().owner, third.get());
    EXPECT_EQ(CountedModule::made, 3);
}

}  // namespace

namespace {

// Behaviours with only some of the frame hooks, each journalling "<label>.<hook>".
class Journalling : public engine::Behaviour {
public:
    std::string label;
    void Log(const char* hook) { Journal().push_back(label + "." + hook); }
};
class UpdateOnly : public Journalling {
public:
    void Update() override { Log("Update"); }
};
class LateOnly : public Journalling {
public:
    void LateUpdate() override { Log("LateUpdate"); }
};
class UpdateAndLate : public Journalling {
public:
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
};
// Takes its hook from its base; and one whose own override cannot be seen from outside.
class InheritsLate : public LateOnly {};
class HiddenUpdate : public Journalling {
private:
    void Update() override { Log("Update"); }
};
// Destroys another behaviour's object from its Update, and makes a new behaviour there.
class Spawner : public Journalling {
public:
    engine::GameObject* victim = nullptr;
    void Update() override {
        Log("Update");
        if (!victim) return;
        engine::Destroy(victim);
        victim = nullptr;
        auto* late = gameObject()->engine().CreateGameObject("Late")->AddComponent<UpdateAndLate>();
        late->label = "late";
    }
};

// Switches objects off, then others on, from its Update.
class Switcher : public Journalling {
public:
    std::vector<engine::GameObject*> off, on;
    void Update() override {
        Log("Update");
        for (engine::GameObject* o : off) o->SetActive(false);
        for (engine::GameObject* o : on) o->SetActive(true);
        off.clear();
        on.clear();
    }
};

TEST(BehaviourHooks, ATypeHasTheHooksItOrABaseDeclares) {
    using engine::detail::HooksOf;
    EXPECT_EQ(HooksOf<UpdateOnly>(), engine::kUpdateHook);
    EXPECT_EQ(HooksOf<UpdateAndLate>(), engine::kUpdateHook | engine::kLateUpdateHook);
    EXPECT_EQ(HooksOf<InheritsLate>(), engine::kLateUpdateHook);
    EXPECT_EQ(HooksOf<Journalling>(), 0);
    EXPECT_EQ(HooksOf<engine::Transform>(), 0);
    // A hook it cannot look at counts as declared.
    EXPECT_EQ(HooksOf<HiddenUpdate>() & engine::kUpdateHook, engine::kUpdateHook);
    EXPECT_EQ(HooksOf<Probe>() & (engine::kUpdateHook | engine::kFixedUpdateHook | engine::kLateUpdateHook),
              engine::kUpdateHook | engine::kFixedUpdateHook | engine::kLateUpdateHook);
    // Registered types carry the same flags into the registry.
    const engine::TypeInfo* transform = engine::TypeRegistry::Instance().Find("Transform");
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->hooks, 0);
}

template <class T>
T* AddJournalling(TestWorld& world, const char* label) {
    auto* b = world.Create(label)->AddComponent<T>();
    b->label = label;
    return b;
}

TEST(BehaviourHooks, EachHookRunsInCreationOrderForTheBehavioursThatHaveItAsOthersComeAndGo) {
    Journal().clear();
    TestWorld world;
    auto* spawner = AddJournalling<Spawner>(world, "s");
    auto* a = AddJournalling<UpdateAndLate>(world, "a");
    AddJournalling<LateOnly>(world, "b");
    auto* c = AddJournalling<UpdateOnly>(world, "c");
    AddJournalling<InheritsLate>(world, "d");
    AddJournalling<HiddenUpdate>(world, "h");
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "a.Update", "c.Update", "h.Update", "a.LateUpdate",
                                "b.LateUpdate", "d.LateUpdate"}));
    // s destroys a in its Update (a hears nothing more) and adds "late", which first runs once started
    // at the next frame; the frames go on without a, in order.
    spawner->victim = a->gameObject();
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "c.Update", "h.Update", "b.LateUpdate", "d.LateUpdate"}));
    for (int frame = 0; frame < 2; ++frame) {
        Journal().clear();
        world.Frame();
        EXPECT_EQ(Journal(), (Lines{"s.Update", "c.Update", "h.Update", "late.Update", "b.LateUpdate",
                                    "d.LateUpdate", "late.LateUpdate"}));
    }
    // Slots renumbered at the frame's end still point at their own behaviours.
    world.engine().Destroy(c->gameObject());
    world.Frame();
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "h.Update", "late.Update", "b.LateUpdate", "d.LateUpdate",
                                "late.LateUpdate"}));
}

// Across a long list of pooled objects, one switched on by an earlier hook of the same pass (itself, or
// its parent) is updated in that pass and one switched off is not; so too once the lists close up over
// destroyed entries at a frame's end.
TEST(BehaviourHooks, AnObjectSwitchedOnOrOffByAnEarlierHookIsUpdatedOrNotInTheSamePass) {
    Journal().clear();
    TestWorld world;
    auto* switcher = AddJournalling<Switcher>(world, "s");
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 130; ++i)
        pool.push_back(AddJournalling<UpdateOnly>(world, ("u" + std::to_string(i)).c_str())->gameObject());
    engine::GameObject* parent = AddJournalling<UpdateOnly>(world, "parent")->gameObject();
    engine::GameObject* child = world.engine().CreateGameObject("child", parent->transform());
    child->AddComponent<UpdateOnly>()->label = "child";
    world.Frame();  // every one starts
    for (int i = 0; i < 130; ++i)
        if (i != 3) pool[static_cast<size_t>(i)]->SetActive(false);
    parent->SetActive(false);
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "u3.Update"}));

    switcher->off = {pool[3], pool[127]};
    switcher->on = {pool[66], pool[1], pool[127], parent};
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(),
              (Lines{"s.Update", "u1.Update", "u66.Update", "u127.Update", "parent.Update", "child.Update"}));

    // Two leave the lists, which close up behind them at the frame's end.
    world.engine().Destroy(pool[0]);
    world.engine().Destroy(pool[1]);
    switcher->off = {pool[66], parent};
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "u127.Update"}));
    switcher->on = {pool[64], pool[129]};
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "u64.Update", "u127.Update", "u129.Update"}));
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Journal(), (Lines{"s.Update", "u64.Update", "u127.Update", "u129.Update"}));
}
}  // namespace
