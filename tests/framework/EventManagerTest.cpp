/*
 * Drives the static event calls of EventManager against a small scene and reads the result from a
 * probe component. The fixture puts one manager and one CounterProbe into a fresh world for each
 * test. A test registers the probe under a text key, triggers that key with up to two payload
 * values, and compares the lines the probe collected. The static calls find their manager through
 * the scene, so destroying or replacing it changes where they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "support/TestWorld.h"

namespace fwtest {

// A mission counter: adds data2 to the progress of mission data.
class CounterProbe : public engine::Behaviour {
public:
    // One line per event heard, as "key data data2", with "?" where a payload value does not read
    // as a number.
    std::vector<std::string> heard;
    void OnMission(const EventParam& p) {
        auto id = EventParam::Number(p.data);
        auto amount = EventParam::Number(p.data2);
        // The cast to int drops fractions, so a payload of 4.0f is written as "4".
        heard.push_back(p.key + " " + (id ? std::to_string(static_cast<int>(*id)) : "?") + " " +
                        (amount ? std::to_string(static_cast<int>(*amount)) : "?"));
    }
    // Builds a new object at each call, so removal has to match by receiver and method, not by
    // identity.
    EventManager::Listener Listener() { return {this, &CounterProbe::OnMission}; }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::CounterProbe);

namespace {

using fwtest::CounterProbe;

class GameEvents : public ::testing::Test {
protected:
    void SetUp() override {
        manager = world.Create("Events")->AddComponent<EventManager>();
        probe = world.Create("Counter")->AddComponent<CounterProbe>();
    }
    TestWorld world{TestWorld::Fixtures("framework")};
    EventManager* manager = nullptr;
    CounterProbe* probe = nullptr;
};

TEST_F(GameEvents, ListenersHearTheirKeyWithItsPayload) {
    EventManager::RegisterListener("MissionSystem", probe->Listener());
    std::string key = "Mission";
    key += "System";  // another text object with the same text is the same key
    // A number and a text both work as payload, because the probe reads each through Number.
    EventManager::TriggerEvent(key, 12, std::string("3"));
    EventManager::TriggerEvent("MissionSystem", 4.0f, 2);
    // Nobody registered this key, so it adds no third line to the expected list.
    EventManager::TriggerEvent("MissionSpecial", 1, 1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"MissionSystem 12 3", "MissionSystem 4 2"}));
}

TEST_F(GameEvents, UnheardKeysChangeNothingAndEmptiedEventsStay) {
    EventManager::TriggerEvent("NeverHeard");
    EXPECT_EQ(manager->EventCount(), 0u);
    EventManager::RegisterListener("EatFruit", probe->Listener());
    EventManager::RemoveListener("EatFruit", probe->Listener());
    ASSERT_NE(manager->EventOf("EatFruit"), nullptr);
    EXPECT_TRUE(manager->EventOf("EatFruit")->Empty());
    // The event still exists but has no listeners left, so triggering it reaches nobody.
    EventManager::TriggerEvent("EatFruit", 1);
    EXPECT_TRUE(probe->heard.empty());
    EventManager::RemoveListener("Unknown", probe->Listener());  // nothing to remove: nothing happens
}

TEST_F(GameEvents, ADestroyedManagerIsReplacedByTheNextOneInTheScene) {
    EventManager::RegisterListener("MissionEvent", probe->Listener());
    auto* second = world.Create("Events2")->AddComponent<EventManager>();
    world.engine().Destroy(manager->gameObject());
    world.Frame();
    EventManager::TriggerEvent("MissionEvent", 1, 1);
    EXPECT_TRUE(probe->heard.empty());  // the new manager has its own table
    EXPECT_EQ(EventManager::Instance(), second);
    EventManager::RegisterListener("MissionEvent", probe->Listener());
    EventManager::TriggerEvent("MissionEvent", 5, 6);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"MissionEvent 5 6"}));
}

TEST_F(GameEvents, ASceneWithoutManagerMakesTriggersDoNothing) {
    // No frame runs after this, so Instance must already give null on the next line.
    world.engine().DestroyImmediate(manager->gameObject());
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EXPECT_NO_THROW(EventManager::TriggerEvent("MissionSystem", 1, 1));
    EXPECT_NO_THROW(EventManager::RegisterListener("MissionSystem", probe->Listener()));
    EXPECT_NO_THROW(EventManager::RemoveListener("MissionSystem", probe->Listener()));
}

TEST(EventParam, NumbersAreReadFromTheirText) {
    EXPECT_EQ(EventParam::Number(std::any(7)), 7.0);
    EXPECT_EQ(EventParam::Number(std::any(2.5f)), 2.5);
    EXPECT_EQ(EventParam::Number(std::any(std::string("15"))), 15.0);
    // The whole text has to be a number: "15a" gives none instead of 15.
    EXPECT_FALSE(EventParam::Number(std::any(std::string("15a"))).has_value());
    EXPECT_FALSE(EventParam::Number(std::any()).has_value());
    EXPECT_EQ(EventParam::Text(std::any(42)), "42");
}

}  // namespace
