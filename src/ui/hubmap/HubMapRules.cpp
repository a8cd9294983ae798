/*
 * Pure calculations without stored state: HeadingOf reduces a joystick vector to a side and a
 * vertical sign, and Velocity turns such values into a speed on each axis.
 */
#include "ui/hubmap/HubMapRules.h"

#include <algorithm>
#include <cmath>

namespace hub_map {

engine::Vector2 Clamp(engine::Vector2 p, const Bound& b) {
    return {std::clamp(p.x, b.xMin, b.xMax), std::clamp(p.y, b.yMin, b.yMax)};
}

namespace {
int Sign(float v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
}  // namespace

Heading HeadingOf(engine::Vector2 joystick) {
    Heading h;
    h.run = joystick.x < 0 ? 0 : joystick.x > 0 ? 1 : 2;
    h.upAndDown = Sign(joystick.y);
    return h;
}

engine::Vector2 Velocity(int a, int upAndDown, float speed, engine::Vector2 current) {
    const float side = a == 0 ? 1.f : a == 1 ? -1.f : 0.f;
    if (a == 2 && upAndDown == 0) return current;
    if (upAndDown == 0) return {side * 0.8f * speed, 0};
    // At speed 5 a rightward diagonal gives (3, 3), about 4.2 long and so close to the 4 of a
    // level move.
    return {side * 0.6f * speed, static_cast<float>(upAndDown) * 0.6f * speed};
}

float ArrowAngle(engine::Vector2 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return 0;
    // Rounding could push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(direction.y / length, -1.f, 1.f);
    const float degrees = std::acos(cosine) * 180.f / 3.14159265358979f;
    // acos cannot tell left from right: (1, 0) and (-1, 0) both give 90, and the sign makes them
    // -90 and 90.
    return direction.x > 0 ? -degrees : degrees;
}

}  // namespace hub_map
