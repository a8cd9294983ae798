#pragma once
// Waves: one wave of a chapter layout.
#include <vector>

#include "game/data/Children.h"

struct Waves {
    std::vector<Children> children;

    void Fields(engine::FieldVisitor& f) { f("children", children); }
};
