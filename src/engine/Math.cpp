/*
 * Holds the interpolation, stepping and Euler angle conversions of the value types. The Lerps
 * clamp t, so they stay between their end points. Euler and EulerAngles depend on the same
 * rotation order, so one cannot change without the other.
 */
#include "engine/Math.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = math::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.Magnitude();
    // Landing on the target itself prevents overshoot, and the zero test avoids 0/0 when maxDelta
    // is negative. From (0, 0) towards (3, 4) by 1, dist is 5 and the result (0.6, 0.8).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = math::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.Magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Quaternion Quaternion::Euler(Vector3 e) {
    auto axis = [](float deg, float ax, float ay, float az) {
        // A unit quaternion stores the sine and cosine of half the angle.
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // Applied z first, then x, then y.
    return axis(e.y, 0, 1, 0) * axis(e.x, 1, 0, 0) * axis(e.z, 0, 0, 1);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinx = 2 * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinx = math::Clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    float ey, ez;
    if (std::fabs(sinx) < 0.9999f) {
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {
        // Within about a degree of x = +-90 the y and z turns share an axis and cannot be told
        // apart, so z is set to 0 and y takes the whole turn.
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    }
    auto norm = [](float rad) {
        float d = rad * kRad2Deg;
        while (d < 0) d += 360;
        while (d >= 360) d -= 360;
        // A tiny negative angle such as -0.0001 wraps to 359.9999 and should read as 0.
        if (d > 359.9995f) d = 0;
        return d;
    };
    return {norm(ex), norm(ey), norm(ez)};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
