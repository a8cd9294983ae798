#pragma once
// MissionMain: the player's progress on one mission (system, daily, event or special).
#include <memory>
#include <vector>

#include "game/data/MissionMainFields.h"
#include "game/data/MissionMainObs.h"

class MissionMain : public MissionMainFields {
public:
    // All five are whole numbers; progress is stored as a float.
    static std::shared_ptr<MissionMain> Create(int idMission, int typeMission, int starMission, int progress,
                                               int receive);
    static std::shared_ptr<MissionMain> Create(const MissionMainObs& stored);
    static MissionMainObs Create(const MissionMain& mission);
    // Whole lists, order and length kept (a missing record becomes a default twin).
    static std::vector<std::shared_ptr<MissionMain>> CreateList(const std::vector<MissionMainObs>& stored);
    static std::vector<MissionMainObs> CreateList(const std::vector<std::shared_ptr<MissionMain>>& missions);
};
