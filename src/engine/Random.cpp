/*
 * Produces repeatable random numbers from one 64-bit state, and forwards the static calls to the
 * source of the current engine. Integers, floats and points are all built on NextU32, which
 * advances the state once per call. The order and number of draws therefore matter as much as the
 * seed: one extra draw shifts every later result.
 */
#include "engine/Random.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

// SplitMix64 to spread the seed, then a PCG-style 64-bit LCG with xorshift output: identical on
// every platform, unlike the standard library's distributions.
void RandomSource::Seed(uint32_t seed) {
    uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
}

uint32_t RandomSource::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits pick a rotation of 0 to 31. Masking the negated count keeps the left shift
    // below 32 when rot is 0.
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float RandomSource::Value() {
    // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int RandomSource::Range(int a, int b) {
    if (b <= a) return a;
    // Widening first keeps b - a from overflowing for ranges wider than an int. For Range(3, 7)
    // the span is 4, so a draw of 10 gives 3 + 2 = 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
}

float RandomSource::Range(float a, float b) {
    return a + (b - a) * Value();
}

Vector2 RandomSource::InsideUnitCircle() {
    float angle = Value() * 2 * kPi;
    // The square root spreads points evenly over the area: a quarter of the draws fall within
    // radius 0.5, which is a quarter of the disc. Without it they would crowd the centre.
    float r = std::sqrt(Value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector2 RandomSource::OnUnitCircle() {
    float angle = Value() * 2 * kPi;
    return {std::cos(angle), std::sin(angle)};
}

RandomSource& Random::Source() {
    return Engine::Current().random();
}
float Random::value() {
    return Source().Value();
}
int Random::Range(int a, int b) {
    return Source().Range(a, b);
}
float Random::Range(float a, float b) {
    return Source().Range(a, b);
}
Vector2 Random::insideUnitCircle() {
    return Source().InsideUnitCircle();
}
void Random::InitState(uint32_t seed) {
    Source().Seed(seed);
}

}  // namespace engine
