#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/util/SceneSingleton.h"
#include "support/TestWorld.h"

namespace fwtest {

class Service : public BrackwynGames::Util::SceneSingleton<Service> {
public:
    int notices = 0;
    void AwakeSingleton() { ++notices; }
};

// Looks the service up from its own creation hook, before the service's own Awake may have run.
class EarlyCaller : public engine::Behaviour {
public:
    Service* found = nullptr;
    void Awake() override { found = Service::Instance(); }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::Service);
ENGINE_COMPONENT(fwtest::EarlyCaller);
ENGINE_METHOD(fwtest::Service, AwakeSingleton);

namespace {

using fwtest::Service;

TEST(SceneSingleton, TheFirstInstanceIsRegisteredAndADuplicateIsRefused) {
    TestWorld world(TestWorld::Fixtures("framework"));
    EXPECT_EQ(Service::DoesInstanceExist(), nullptr);
    auto* first = world.Create("First")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->notices, 1);
    engine::Log::ClearRecent();
    auto* second = world.Create("Second")->AddComponent<Service>();
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("More than one instance of SceneSingleton Service"),
              std::string::npos);
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(second->notices, 0);
    // The first one goes: the cache reads none and the survivor is found in the scene.
    world.engine().Destroy(first->gameObject());
    world.Frame();
    EXPECT_EQ(Service::Instance(), second);
    EXPECT_EQ(second->notices, 0);  // no second notice
}

TEST(SceneSingleton, ALookupFromAnEarlierObjectOfTheSameTreeFindsTheServiceBeforeItWakes) {
    // The whole new tree is active before the first hook runs, so an earlier object finds the service in
    // the scene; the service still sends its notice once.
    TestWorld world(TestWorld::Fixtures("framework"));
    engine::GameObject* scene = world.Spawn("templates/EarlyLookup");
    ASSERT_NE(scene, nullptr);
    auto* caller = scene->GetComponentInChildren<fwtest::EarlyCaller>();
    auto* service = scene->GetComponentInChildren<Service>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(service->notices, 1);
    EXPECT_EQ(caller->found, service);
}

TEST(SceneSingleton, ANewWorldHasItsOwnService) {
    Service* old = nullptr;
    {
        TestWorld world(TestWorld::Fixtures("framework"));
        old = world.Create("S")->AddComponent<Service>();
        EXPECT_EQ(Service::Instance(), old);
    }
    TestWorld world(TestWorld::Fixtures("framework"));
    EXPECT_EQ(Service::DoesInstanceExist(), nullptr);
    auto* fresh = world.Create("S")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), fresh);
    EXPECT_EQ(fresh->notices, 1);
}

}  // namespace
