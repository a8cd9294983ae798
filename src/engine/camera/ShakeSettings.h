#pragma once
// How one camera shake goes: its length, amplitude, how often it changes direction and how regular it
// is. Three built-in presets ("Small", "Medium", "Big") stand in when a camera has no preset asset of
// the name asked for.
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/tween/ShakePath.h"

namespace engine {

struct ShakeSettings {
    float duration = 0.3f;         // seconds
    Vector2 strength{0.3f, 0.3f};  // world units on x and y
    int vibrato = 10;              // direction changes a second
    float randomness = 0.1f;       // 0..1: 0 swings straight back and forth, 1 throws anywhere
    float initialAngle = -1;       // degrees of the first throw; negative: random
    float smoothness = 0.1f;       // 0..1: how softly each swing turns
    bool unscaled = false;         // runs on unscaled time (shakes on while the game is paused)

    // The path shape for ShakePath (randomness as degrees, fading out).
    ShakeShape Shape() const;
    // Values clamped to their ranges (negative durations, NaN, vibrato below 1).
    ShakeSettings Sanitized() const;
    static std::optional<ShakeSettings> BuiltIn(const std::string& name);
};

}  // namespace engine
