#pragma once
// The state of one tween inside the Tweens module (internal to the facility: game code holds Tween
// handles). A tween's local time runs from 0 through its delay and its cycles; SeekTo moves it there,
// writes the value and runs the callbacks it passed. Sequences seek their children the same way,
// forward and, when they play back, backward (backward moves write values but run no end callbacks).
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens;

namespace detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // --- Settings.
    int id = 0;
    Tweens* module = nullptr;
    float delay = 0;
    float duration = 0;  // one cycle; the speed while speedBased, until the start
    int cycles = 1;      // < 0: without end
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::Default;
    float overshoot = kDefaultOvershoot;
    EaseCurve curve;
    bool speedBased = false;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool hasTarget = false;
    Ref<Object> target;
    std::string tag;
    std::function<void()> onStart, onStep, onCycle, onDone;

    // --- State.
    bool started = false;
    bool complete = false;        // reached its end and ran its completion
    bool ended = false;           // finished, killed or without target: the module drops it
    TweenCore* parent = nullptr;  // the sequence playing it, if any
    double position = 0;          // local time, the delay included
    int cyclesDone = 0;

    bool Endless() const { return cycles < 0; }
    bool TargetLost() const { return hasTarget && !target; }
    // Active: not ended, nor inside an ended sequence.
    bool Alive() const { return !ended && (!parent || parent->Alive()); }
    // Delay plus every cycle; infinite when endless.
    double Span() const;

    // Moves the local time to t (see the top comment).
    void SeekTo(double t);
    // Jumps to the end (see Tween::Finish).
    void FinishNow();
    // Ends without callbacks (a sequence also ends its children).
    virtual void Kill();
    // Drops callbacks and captured state once the module has let go of the tween.
    virtual void Release();

    // --- What a kind of tween does.
    virtual bool CanUseSpeed() const { return false; }
    // Reads the start values, when the first cycle begins.
    virtual void Capture() {}
    // Distance from the start to the end value, for speed-based durations.
    virtual float Distance() const { return 0; }
    // Writes the value at eased progress within cycle number `cycle`.
    virtual void Apply(float eased, int cycle) = 0;
    // The kind used for Ease::Default.
    virtual Ease DefaultEase() const;

protected:
    float Eased(float u) const;

private:
    void Begin();
    void SeekInner(double t);
    void FinishInner();
    // Cycle number and progress (before easing) at local time `local` (after the delay).
    void Locate(double local, int& cycle, float& u, bool& finished) const;
    float EndProgress(int cycle) const { return loopMode == LoopMode::PingPong && (cycle & 1) ? 0.0f : 1.0f; }
    // Runs a callback; false when the tween ended meanwhile.
    bool Fire(const std::function<void()>& call);

    bool busy_ = false;
    bool finishRequested_ = false;
};

}  // namespace detail
}  // namespace engine
