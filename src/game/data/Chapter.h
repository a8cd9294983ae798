#pragma once
// Chapter: a chapter wave layout read from JSON text ({"waves":[{"children":[...]}]}).
#include <vector>

#include "game/data/Waves.h"

struct Chapter {
    std::vector<Waves> waves;

    void Fields(engine::FieldVisitor& f) { f("waves", waves); }
};
