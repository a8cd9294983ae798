#pragma once
// BonusData: a stage's reward text {"bonus":[...]}: entry k - 1 for a clear with k stars (k = 1 to 5).
#include <vector>

#include "game/data/BonusInfo.h"

struct BonusData {
    std::vector<BonusInfo> bonus;

    void Fields(engine::FieldVisitor& f) { f("bonus", bonus); }
};
