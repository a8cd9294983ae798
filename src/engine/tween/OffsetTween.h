#pragma once
// A tween that shakes or punches a transform's local position or local scale around the value it had
// at the start, and leaves it there exactly at the end. Internal to the tweening facility.
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class OffsetTween final : public TweenCore {
public:
    enum class Channel { LocalPosition, LocalScale };
    enum class Motion { Shake, Punch };

    Transform* transform = nullptr;  // bound: never written once its object is gone
    Channel channel = Channel::LocalPosition;
    Motion motion = Motion::Shake;
    ShakeShape shake;      // for shakes (duration filled in by the maker)
    Vector3 punch{};       // for punches: the first throw
    int vibrato = 10;      // for punches: oscillations over the whole tween
    float elasticity = 1;  // for punches: 0 never swings back past rest, 1 swings back as far

    Ease DefaultEase() const override { return Ease::Linear; }
    void Capture() override {
        rest_ = channel == Channel::LocalPosition ? transform->localPosition() : transform->localScale();
        if (motion == Motion::Shake) {
            shake.duration = duration;
            path_.Build(shake, transform->gameObject()->engine().random());
        }
    }
    void Apply(float eased, int) override {
        if (!transform) return;
        Vector3 v = rest_ + Offset(eased);
        if (channel == Channel::LocalPosition)
            transform->SetLocalPosition(v);
        else
            transform->SetLocalScale(v);
    }

private:
    Vector3 Offset(float u) const {
        if (!(u > 0) || u >= 1) return {};
        if (motion == Motion::Shake) return path_.Sample(u);
        float s = std::sin(2 * kPi * static_cast<float>(std::max(vibrato, 1)) * u);
        if (s < 0) s *= elasticity;
        return punch * ((1 - u) * s);
    }

    Vector3 rest_{};
    ShakePath path_;
};

}  // namespace engine::detail
