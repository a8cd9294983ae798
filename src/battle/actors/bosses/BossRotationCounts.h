#pragma once
// How often each step of a boss's skill rotation ran since the last clear. The bosses share this one
// storage: each rotation names the counts it steps through and leaves the others at 0. Named after the
// skill a step casts (the second and later steps of one skill carry a second digit).
#include <cstdint>

namespace Framework::AI {

struct BossRotationCounts {
    int32_t _skill1Count = 0;
    int32_t _skill12Count = 0;
    int32_t _skill13Count = 0;
    int32_t _skill14Count = 0;
    int32_t _skill2Count = 0;
    int32_t _skill3Count = 0;
    int32_t _skill4Count = 0;
    int32_t _skill42Count = 0;
    int32_t _skill5Count = 0;
    int32_t _skill33Count = 0;  // kept by Bazus and Shiva; no step of theirs counts it
    bool operator==(const BossRotationCounts&) const = default;
};

}  // namespace Framework::AI
