#pragma once
// The seeded uniform random source: every draw of the game goes through it, so a seed replays a run.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    float Value();                  // [0, 1], both ends possible
    int Range(int a, int b);        // [a, b); a when b <= a
    float Range(float a, float b);  // [a, b] inclusive
    Vector2 InsideUnitCircle();
    Vector2 OnUnitCircle();

private:
    uint64_t state_ = 0;
};

// Static draws from the current engine's source.
class Random {
public:
    static float value();
    static int Range(int a, int b);
    static float Range(float a, float b);
    static Vector2 insideUnitCircle();
    static void InitState(uint32_t seed);
    static RandomSource& Source();
};

}  // namespace engine
