#pragma once
// CupInfo: one reward entry of a stage cup: type 0 coins, 1 gems, 2 energy, 3 soul stones, 4 and 5 the two
// condition materials; value before the difficulty factor.
#include "engine/Reflection.h"

struct CupInfo {
    int id = 0;
    int type = 0;
    int value = 0;

    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("type", type);
        f("value", value);
    }
};
