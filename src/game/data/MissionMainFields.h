#pragma once
// MissionMainFields: the five fields shared, in order, by a mission progress record and its stored twin.
#include "engine/Reflection.h"

struct MissionMainFields {
    int idMission = 0;    // below 1000 a lasting mission, from 1000 a daily one; event/special: list index
    int typeMission = 0;  // mission kind; 3 for event records, 4 for special records
    int starMission = 0;  // step reached
    float progress = 0;   // progress toward the current step
    int receive = 0;      // claim flag
    bool operator==(const MissionMainFields&) const = default;

    void Fields(engine::FieldVisitor& f) {
        f("idMission", idMission);
        f("typeMission", typeMission);
        f("starMission", starMission);
        f("progress", progress);
        f("receive", receive);
    }
};
