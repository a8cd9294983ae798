#pragma once
// DataMission: one row of the mission table (one step of a system mission, or one daily mission).
#include <string>

struct DataMission {
    int id = 0;       // below 1000 a system mission, 1000 and above a daily mission
    int star = 0;     // step of a system mission, 0 for the first
    int type = 0;     // 0 system, 1 daily
    int type2 = 0;    // tab of the system mission screen
    int idbonus = 0;  // reward kind: 0 coins, 1 gems, 2 soul stones, 3/4 condition materials, 5 raid, 6 wheel
    int bonus = 0;    // reward amount
    int maxprogress = 0;   // progress target
    std::string nameicon;  // icon under "IconQuest/"
};
