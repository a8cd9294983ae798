#pragma once
// A scripted roll source: integer draws take the next scripted value (the low end when none is left) and
// record the range they were asked for; unit draws take the next scripted real (0 when none is left).
#include <deque>
#include <utility>
#include <vector>

#include "game/items/RollSource.h"

class ScriptedRolls final : public RollSource {
public:
    std::deque<int> ints;
    std::deque<float> units;
    std::vector<std::pair<int, int>> asked;

    int Int(int a, int b) override {
        asked.emplace_back(a, b);
        if (ints.empty()) return a;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Unit() override {
        if (units.empty()) return 0;
        float u = units.front();
        units.pop_front();
        return u;
    }
};
