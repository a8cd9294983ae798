#pragma once
// The hub map's rules as plain functions: its bounds, the walker count, the self-contained walker's
// velocity table and the joystick arrow's angle.
#include "engine/Math.h"

namespace hub_map {

struct Bound {
    float xMin, xMax, yMin, yMax;
};
// Where the leader and every walker may move, and the clamp of the self-contained walker.
inline constexpr Bound kMoveBound{-9, 25, -5.4f, -3.4f};
inline constexpr Bound kWalkerClamp{-9, 25, -5.5f, -3.5f};
inline constexpr engine::Vector3 kLeaderStart{-5, -4, 0};
inline constexpr float kLeaderSpeed = 2.5f;
inline constexpr float kWalkerSpeedMin = 1.5f, kWalkerSpeedMax = 2.5f;

engine::Vector2 Clamp(engine::Vector2 p, const Bound& b);

// Run: -1 idle, 0 moving left, 1 moving right, 2 moving vertically only; UpandDown: 1 up, -1 down, 0 none.
struct Heading {
    int run = -1;
    int upAndDown = 0;
};
Heading HeadingOf(engine::Vector2 joystick);
// The velocity of checkUpdown(a) (a: 0 right, 1 left, 2 vertical only) times speed; `current` is kept for
// a vertical-only move without an up or down.
engine::Vector2 Velocity(int a, int upAndDown, float speed, engine::Vector2 current);

// The arrow's rotation about the screen axis, in degrees: the angle from up to the direction, negative when
// the direction points right.
float ArrowAngle(engine::Vector2 direction);

}  // namespace hub_map
