#pragma once
// MissionMainSystem: a mission id with a list of progress records (kept for the data vocabulary; nothing in
// the game fills one).
#include <memory>
#include <vector>

#include "game/data/MissionMain.h"

class MissionMainSystem {
public:
    int id = 0;
    std::vector<std::shared_ptr<MissionMain>> listMission;
};
