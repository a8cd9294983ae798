/*
 * Turns authored shake values into the shape a shake path runs on, forcing them into range on the
 * way, and supplies three fixed presets by name. Shape calls Sanitized itself, so it can be used
 * on raw settings.
 */
#include "engine/camera/ShakeSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

ShakeShape ShakeSettings::Shape() const {
    ShakeSettings s = Sanitized();
    ShakeShape shape;
    shape.duration = s.duration;
    shape.strength = Vector3{s.strength.x, s.strength.y, 0};
    shape.vibrato = s.vibrato;
    // The 0..1 value becomes degrees: 0.1 gives 18.
    shape.randomness = s.randomness * 180;
    shape.fadeOut = true;
    shape.initialAngle = s.initialAngle;
    shape.smoothness = s.smoothness;
    return shape;
}

ShakeSettings ShakeSettings::Sanitized() const {
    ShakeSettings s = *this;
    // std::max alone would let an infinite duration through.
    s.duration = std::max(0.0f, Finite(duration, 0));
    s.strength = {Finite(strength.x, 0), Finite(strength.y, 0)};
    s.vibrato = std::max(1, vibrato);
    // std::clamp would hand NaN back unchanged, so Finite goes first; infinity therefore ends at
    // 0, not 1.
    s.randomness = std::clamp(Finite(randomness, 0), 0.0f, 1.0f);
    // The fallback is negative, which means a random first throw.
    s.initialAngle = Finite(initialAngle, -1);
    s.smoothness = std::clamp(Finite(smoothness, 0), 0.0f, 1.0f);
    return s;
}

std::optional<ShakeSettings> ShakeSettings::BuiltIn(const std::string& name) {
    ShakeSettings s;
    if (name == "Small") {
        s.duration = 0.2f;
        s.strength = {0.1f, 0.1f};
        s.vibrato = 10;
    } else if (name == "Medium") {
        s.duration = 0.3f;
        s.strength = {0.25f, 0.25f};
        s.vibrato = 12;
    } else if (name == "Big") {
        s.duration = 0.5f;
        s.strength = {0.5f, 0.5f};
        s.vibrato = 15;
    } else {
        return std::nullopt;
    }
    return s;
}

}  // namespace engine
