#pragma once
// MissionMainObs: the stored twin of a mission progress record.
#include <memory>

#include "game/data/MissionMainFields.h"

class MissionMain;

struct MissionMainObs : MissionMainFields {
    // Like MissionMain::Create from five whole numbers, it returns a record (not a twin); no caller.
    static std::shared_ptr<MissionMain> Create(int idMission, int typeMission, int starMission, int progress,
                                               int receive);
};
