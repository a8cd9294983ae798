// Mission progress routing: every key the game raises reaches its record through the one manager, event
// missions count only while the limited event runs (read at the raise), unknown ids and bad payloads
// change nothing, and a second manager never counts twice.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/AllMissionManager.h"
#include "meta/missions/MissionRouter.h"
#include "meta/missions/MissionWorld.h"
#include "support/TestWorld.h"

namespace {

class MissionRouterTest : public testing::Test {
protected:
    void SetUp() override { MakeMissionWorld(world); }
    static float Progress(const RecordList<MissionMain>& list, int id) {
        for (const auto& m : list)
            if (m && m->idMission == id) return m->progress;
        return -1;
    }
    TestWorld world;
};

TEST_F(MissionRouterTest, EveryKeyReachesItsRecord) {
    DataController& d = DataController::Get();
    struct Case {
        const char* key;
        int id, amount, isEvent;
        const RecordList<MissionMain>* list;
        float progress;  // of that record afterwards
    } cases[] = {
        {"MissionSystem", 63, 10, 0, &d.ListMissionSystem, 10},
        {"MissionSystem", 63, 3, 0, &d.ListMissionSystem, 13},  // claimed or reached, it keeps counting
        {"MissionSystem", 52, 0, 0, &d.ListMissionSystem, 0},   // a pack without gems
        {"MissionSystem", 1008, 1, 0, &d.ListMissionDaily, 1},
        {"MissionSystem", 1014, 1, 0, &d.ListMissionDaily, 1},
        {"MissionEvent", 10, 10, 1, &d.ListMissionEvent, 10},
        {"MissionEvent", 13, 1, 0, &d.ListMissionEvent, 0},  // the limited event does not run now
        {"MissionEvent", 13, 1, 1, &d.ListMissionEvent, 1},  // and counts once it does
        {"MissionSpecial", 5, 1234, 0, &d.ListMissionSpecial, 1234},
    };
    for (const Case& c : cases) {
        GameManager::Get().isEvent = c.isEvent;
        EventManager::TriggerEvent(c.key, c.id, c.amount);
        EXPECT_EQ(Progress(*c.list, c.id), c.progress) << c.key << " " << c.id;
    }
}

TEST_F(MissionRouterTest, UnknownIdsAndBadPayloadsChangeNothing) {
    EventManager::TriggerEvent("MissionSystem", 500, 1);
    EventManager::TriggerEvent("MissionSystem", std::string("forty"), 1);
    EventManager::TriggerEvent("MissionSystem", 1.5, 1);
    EventManager::TriggerEvent("MissionSpecial", 99, 1);
    EventManager::TriggerEvent("MissionSystem", std::string("48"), std::string("2"));  // numbers as text
    for (const auto& m : DataController::Get().ListMissionSystem)
        EXPECT_EQ(m->progress, m->idMission == 48 ? 2.0f : 0.0f) << m->idMission;
}

TEST_F(MissionRouterTest, ASecondManagerDestroysItselfAndEveryRaiseCountsOnce) {
    engine::GameObject* second = world.Create("Later");
    second->AddComponent<AllMissionManager>();
    EXPECT_TRUE(second->IsDestroyRequested());
    world.Frame();
    EventManager::TriggerEvent("MissionSystem", 45, 1);
    EXPECT_EQ(Progress(DataController::Get().ListMissionSystem, 45), 1);
    EXPECT_NE(AllMissionManager::Instance(), nullptr);
}

TEST_F(MissionRouterTest, AMeasuredValueOnlyRaisesItsMission) {
    DataController& d = DataController::Get();
    missions::RaiseTo(d, 50, 4);
    missions::RaiseTo(d, 50, 2);
    EXPECT_EQ(Progress(d.ListMissionSystem, 50), 4);
    missions::RaiseTo(d, 500, 9);  // no record: nothing
}

}  // namespace
