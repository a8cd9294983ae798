#pragma once
// TalentArena: the talent record of an arena team: the levels (0 to 3) of the attack (14), defence (12)
// and support (13) talents; stored as {"talentAttack": [...], "talentDefense": [...], "talentSupport":
// [...]}.
#include <vector>

#include "engine/Reflection.h"

struct TalentArena {
    std::vector<int> talentAttack = std::vector<int>(14, 0);
    std::vector<int> talentDefense = std::vector<int>(12, 0);
    std::vector<int> talentSupport = std::vector<int>(13, 0);

    void Fields(engine::FieldVisitor& f) {
        f("talentAttack", talentAttack);
        f("talentDefense", talentDefense);
        f("talentSupport", talentSupport);
    }
};
