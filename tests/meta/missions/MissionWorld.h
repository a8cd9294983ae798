#pragma once
// The mission records of a fresh profile (system 0 to 82, daily 1000 to 1014, the fourteen event missions,
// one special mission per hero) and the run's mission manager on its event bus.
#include "engine/GameObject.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "meta/missions/AllMissionManager.h"
#include "support/TestWorld.h"

inline void MakeMissionWorld(TestWorld& world) {
    DataController& d = DataController::Get();
    for (int id = 0; id <= 82; ++id) d.ListMissionSystem.push_back(MissionMain::Create(id, 0, 0, 0, 0));
    for (int id = 1000; id <= 1014; ++id) d.ListMissionDaily.push_back(MissionMain::Create(id, 1, 0, 0, 0));
    for (int id = 0; id < 14; ++id) d.ListMissionEvent.push_back(MissionMain::Create(id, 3, 0, 0, 0));
    for (int id = 0; id < 18; ++id) d.ListMissionSpecial.push_back(MissionMain::Create(id, 4, 0, 0, 0));
    engine::GameObject* o = world.Create("AllMissionManager");
    o->AddComponent<EventManager>();
    o->AddComponent<AllMissionManager>();
}
