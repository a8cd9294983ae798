#pragma once
// Ease kinds of the tweening facility and their curves. A curve maps the share of a tween's time that
// has passed (0..1) to the share of the way its value has gone; overshooting kinds leave 0..1 between
// the ends. The numbers are stable: templates store them (1 is linear, 18 the exponential ease-out).
#include <functional>

namespace engine {

constexpr float kDefaultOvershoot = 1.70158f;

enum class Ease : int {
    Default = 0,  // the facility's default (Tweens::defaultEase, out-quad unless changed)
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,  // 18
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // a caller's curve (Tween::Curve)
};

// A custom curve: progress (0..1) to eased progress.
using EaseCurve = std::function<float(float)>;

namespace ease {

// The eased progress of kind at t (clamped to 0..1). Every built-in kind gives exactly 0 at t <= 0 and
// exactly 1 at t >= 1. overshoot shapes the back kinds. Default and Custom read as Linear here.
float Evaluate(Ease kind, float t, float overshoot = kDefaultOvershoot);

// True for the numbers that name a kind (for values read from templates).
bool IsValid(int value);

}  // namespace ease
}  // namespace engine
