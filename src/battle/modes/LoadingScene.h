#pragma once
// LoadingScene: the gate of scene "Loading", through which every scene change passes. It reads the
// loader's mode number (GameManager::Get().indexLoading: 0 "Main", 1 "GamePlay", 2 "ChaoGate", 3 "DeadCity",
// 4 "Arena", 5 "GoldDungeon", 6 "ArshaTower", 7 "WorldBoss", 8 "BossEvent") and loads that scene. The
// profile is saved by the persistence service on every arrival here.
//
// Until the start-up chain and the lobbies exist, the gate also stands in for the two things they
// would have done before: it fills the data lists from the tables when they are empty (and gives every
// hero a record when the profile has none), and it takes a hand-over that a lobby would have written
// (mode, stage and difficulty) from the device store's "Handover/..." keys when they are there, once.
#include <string>

#include "engine/Component.h"

class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* kScenes[] = {"Main",     "GamePlay",    "ChaoGate",  "DeadCity", "Arena",
                                              "GoldDungeon", "ArshaTower", "WorldBoss", "BossEvent"};
    // The scene of a mode number, empty for an unknown one.
    static std::string SceneOf(int mode);
    // Fills the data lists from the content tables when they are empty; false with a log line when the
    // tables cannot be read.
    static bool EnsureDataLists();

protected:
    void Start() override;

private:
    void TakeHandover();
};
