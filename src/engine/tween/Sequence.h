#pragma once
// engine::Sequence: a handle on a time line of tweens and calls played as one tween. Place everything
// before the sequence starts (in the frame it was made); a tween placed in a sequence leaves the
// module's own list and plays only as part of the line. Settings and control of Tween apply to the
// whole line (its ease defaults to linear).
//
//   Sequence s = tw.NewSequence();
//   s.Then(tw.LocalMoveYTo(a, 450, 1)).Then(tw.LocalMoveYTo(b, 450, 1)).ThenCall([] { ... });
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    // Places the tween at the end of the line.
    Sequence& Then(const Tween& tween);
    // Places the tween to start with the item placed last (at the start of the line when none).
    Sequence& With(const Tween& tween);
    // Places the tween at `seconds` from the start of the line (the line grows to hold it).
    Sequence& At(float seconds, const Tween& tween);
    // Lengthens the line by a pause.
    Sequence& ThenWait(float seconds);
    // Places a call at the end of the line / at `seconds`.
    Sequence& ThenCall(std::function<void()> call);
    Sequence& CallAt(float seconds, std::function<void()> call);

    // Seconds of one pass of the line.
    float Length() const { return Duration(); }

private:
    friend class Tweens;
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
    bool Place(const Tween& tween, double at, const char* how);
};

}  // namespace engine
