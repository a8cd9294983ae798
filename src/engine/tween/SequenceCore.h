#pragma once
// A sequence inside the Tweens module: tweens and calls placed on one time line, played as one tween
// (with its own delay, cycles, ease and callbacks). Internal to the tweening facility.
//
// A child starts (reads its start values) when the time line first reaches it, so a move placed after
// another move of the same object starts where the first one ended. A new Restart cycle puts every
// child back to its start first; a PingPong cycle plays the line backward (children run back, calls
// placed on the line run again as the line passes them). Incremental sequences repeat like Restart.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    ~SequenceCore() override;

    struct Item {
        std::shared_ptr<TweenCore> tween;  // none for a call
        std::function<void()> call;
        double at = 0;
    };

    // Places a child tween at `at` seconds; false when it cannot be placed (see Sequence).
    bool Add(const std::shared_ptr<TweenCore>& child, double at, std::string& why);
    void AddCall(std::function<void()> call, double at);
    void Extend(double until) { duration = static_cast<float>(std::max<double>(duration, until)); }

    double lastStart = 0;  // where the last placed item starts (for joins)
    const std::vector<Item>& items() const { return items_; }

    Ease DefaultEase() const override { return Ease::Linear; }
    void Apply(float eased, int cycle) override;
    void Kill() override;
    void Release() override;

private:
    void Rewind();
    void Play(double s);  // moves the line to s within the current cycle
    void Visit(Item& item, double s, bool forward);

    std::vector<Item> items_;
    int seenCycle_ = 0;
    double lastS_ = -1;
};

}  // namespace engine::detail
