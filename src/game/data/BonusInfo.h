#pragma once
// BonusInfo: the coins and soul stones of a stage clear with one star count.
#include "engine/Reflection.h"

struct BonusInfo {
    int gold = 0;
    int soul = 0;

    void Fields(engine::FieldVisitor& f) {
        f("gold", gold);
        f("soul", soul);
    }
};
