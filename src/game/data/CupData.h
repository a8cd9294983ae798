#pragma once
// CupData: a stage's cup text for one difficulty, {"cup":[...]}; the cup screen uses entries 0 to 2.
#include <vector>

#include "game/data/CupInfo.h"

struct CupData {
    std::vector<CupInfo> cup;

    void Fields(engine::FieldVisitor& f) { f("cup", cup); }
};
