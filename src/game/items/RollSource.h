#pragma once
// RollSource: the draws the meta rules make, behind one small interface so that a rule can be run with
// the engine's seeded source in the game and with a scripted one in a test.
#include <cstdint>
#include <vector>

#include "engine/Random.h"

class RollSource {
public:
    virtual ~RollSource() = default;
    // A uniform integer from a to b, both ends possible; a when b < a.
    virtual int Int(int a, int b) = 0;
    // A uniform real in [0, 1], both ends possible.
    virtual float Unit() = 0;
};

// The game's source: every draw goes through the engine's seeded random source.
class EngineRollSource final : public RollSource {
public:
    // Without a source of its own it draws from the running engine's at each draw.
    EngineRollSource() = default;
    explicit EngineRollSource(engine::RandomSource& source) : source_(&source) {}
    // The span is taken in 64 bits, so a range ending at the largest int draws like any other; the draws
    // are those of Range(a, b + 1), so a seed replays as it did.
    int Int(int a, int b) override {
        if (b < a) return a;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a + 1);
        return static_cast<int>(a + static_cast<int64_t>(Source().NextU32() % span));
    }
    float Unit() override { return Source().Value(); }

private:
    engine::RandomSource& Source() { return source_ ? *source_ : engine::Random::Source(); }
    engine::RandomSource* source_ = nullptr;
};
