#pragma once
// engine::Tween: a handle on one running tween of the Tweens module (or a sequence of them). The module
// owns the tween; a handle only observes it, so a handle outliving its tween is harmless: every call
// on a finished, killed or empty handle does nothing and the queries read "not active".
//
//   Tweens& tw = engine.Module<Tweens>();
//   Tween t = tw.LocalMoveYTo(graphic, 0.3f, 1).Easing(Ease::InOutSine).Forever(LoopMode::PingPong);
//   int id = t.id();      // keep the id, kill it later with tw.Kill(id)
//
// Settings are meant to be given right after the tween is made (in the same frame): the delay and the
// speed mode are read when the tween starts; ease, cycles and callbacks may change at any time.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Sequence;
class Tweens;

namespace detail {
class TweenCore;
}

// How a tween with more than one cycle repeats.
enum class LoopMode {
    Restart,      // every cycle runs from the start value to the end value again
    PingPong,     // odd cycles run back from the end to the start
    Incremental,  // every cycle goes on from where the last one ended, by the same change
    Yoyo = PingPong,
};

class Tween {
public:
    Tween() = default;

    // Integer id, unique within the engine; 0 for an empty handle.
    int id() const { return id_; }
    bool valid() const { return id_ != 0; }

    // Made and not yet finished, killed or ended with its target (waiting out a delay counts).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // The first cycle began (the delay is over).
    bool IsStarted() const;
    // Seconds of one cycle (for a speed-based tween, the computed one once it started).
    float Duration() const;
    // Seconds played, the delay included.
    float Elapsed() const;
    // Cycles completed so far.
    int CompletedCycles() const;

    // --- Settings; each returns the handle, so they chain.
    Tween& Easing(Ease kind);
    // Overshoot of the back kinds (default 1.70158).
    Tween& Overshoot(float amount);
    // A custom curve (progress 0..1 to eased progress); sets the ease kind to Custom.
    Tween& Curve(EaseCurve curve);
    // Seconds to wait before the first cycle; counted once, not per cycle.
    Tween& StartAfter(float seconds);
    // count cycles in all (1: play once; -1: without end), repeating in the given mode.
    Tween& Cycles(int count, LoopMode mode = LoopMode::Restart);
    Tween& Forever(LoopMode mode = LoopMode::Restart) { return Cycles(-1, mode); }
    // The duration argument is a speed (units a second): at the start, duration = distance / speed.
    Tween& BySpeed(bool on = true);
    // The end value is an offset from the start value rather than a value.
    Tween& ByOffset(bool on = true);
    // Runs on unscaled time, so it plays on while the time scale is 0.
    Tween& Unscaled(bool on = true);
    // Ties the tween to an object: once the object is destroyed the tween ends quietly, without any
    // callback, and Tweens::KillTarget finds it. Shortcuts on transforms bind their transform.
    Tween& Bind(Object* target);
    // A name that Tweens::KillTag finds (several tweens may share one).
    Tween& Tag(std::string tag);

    // --- Callbacks (one of each kind; a new one replaces the old). They run on the game-loop thread
    // inside the tween pass and may start, finish or kill any tween, this one included.
    Tween& WhenStarted(std::function<void()> call);  // the first cycle begins (after the delay)
    Tween& EachStep(std::function<void()> call);     // after every update that wrote a value
    Tween& EachCycle(std::function<void()> call);    // a cycle completed
    Tween& WhenDone(std::function<void()> call);     // the last cycle completed (or Finish)

    // --- Control.
    void Pause();
    void Resume();
    // Ends it where it is; no callback runs.
    void Kill();
    // Jumps to the end and runs what the end runs (remaining cycle callbacks, the completion). An
    // endless tween settles at the end value of its current cycle and completes. A tween still in its
    // delay starts first (its start callback runs). A tween whose target is gone just ends.
    void Finish();

protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core);
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

    std::weak_ptr<detail::TweenCore> core_;
    int id_ = 0;
};

}  // namespace engine
