#pragma once
// Arithmetic on the value types a tween can drive (float, int, Vector2, Vector3, Color), so one
// generic value tween serves them all. Internal to the tweening facility.
#include <cmath>
#include <concepts>

#include "engine/Math.h"

namespace engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace tweenvalue {

// Mix(a, b, t) gives a at t = 0 and b at t = 1 exactly, and extrapolates beyond (overshooting eases).
inline float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t));
}
inline Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
inline Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

inline float Add(float a, float b) {
    return a + b;
}
inline int Add(int a, int b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
    return a - b;
}
inline int Sub(int a, int b) {
    return a - b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Times(float a, int k) {
    return a * static_cast<float>(k);
}
inline int Times(int a, int k) {
    return a * k;
}
inline Vector2 Times(Vector2 a, int k) {
    return a * static_cast<float>(k);
}
inline Vector3 Times(Vector3 a, int k) {
    return a * static_cast<float>(k);
}
inline Color Times(Color a, int k) {
    float f = static_cast<float>(k);
    return {a.r * f, a.g * f, a.b * f, a.a * f};
}

inline float Size(float a) {
    return std::fabs(a);
}
inline float Size(int a) {
    return static_cast<float>(std::abs(a));
}
inline float Size(Vector2 a) {
    return a.Magnitude();
}
inline float Size(Vector3 a) {
    return a.Magnitude();
}
inline float Size(Color a) {
    return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}

}  // namespace tweenvalue
}  // namespace engine
