#pragma once
// A tween of one value read and written through a getter and a setter (or from a fixed start value
// with only a setter). Internal to the tweening facility; Tweens::To and Tweens::Between make them.
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

template <Tweenable T>
class ValueTween final : public TweenCore {
public:
    std::function<T()> get;  // none: start from `from` as given
    std::function<void(T)> set;
    T from{};
    T given{};  // the end value, or the offset from the start when relative
    T to{};

    bool CanUseSpeed() const override { return true; }
    void Capture() override {
        if (get) from = get();
        to = relative ? tweenvalue::Add(from, given) : given;
    }
    float Distance() const override { return tweenvalue::Size(tweenvalue::Sub(to, from)); }
    void Apply(float eased, int cycle) override {
        if (!set) return;
        T a = from;
        T b = to;
        if (loopMode == LoopMode::Incremental && cycle > 0) {
            T step = tweenvalue::Sub(to, from);
            a = tweenvalue::Add(from, tweenvalue::Times(step, cycle));
            b = tweenvalue::Add(a, step);
        }
        set(tweenvalue::Mix(a, b, eased));
    }
    void Release() override {
        TweenCore::Release();
        get = nullptr;
        set = nullptr;
    }
};

}  // namespace engine::detail
