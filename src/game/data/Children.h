#pragma once
// Children: one monster placed by a chapter wave layout.
#include "engine/Reflection.h"

struct Children {
    int Lv = 0;
    bool isHard = false;
    int id = 0;  // monster id
    int y = 0;
    int x = 0;
    float time = 0;

    void Fields(engine::FieldVisitor& f) {
        f("Lv", Lv);
        f("isHard", isHard);
        f("id", id);
        f("y", y);
        f("x", x);
        f("time", time);
    }
};
