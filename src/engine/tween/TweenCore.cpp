/*
 * Plays one tween by placing it at an absolute time rather than adding steps. SeekTo starts the
 * tween once the delay is over, Locate turns the time into a cycle and a progress, Apply writes
 * the eased value, and then the step, cycle and completion callbacks run in that order. A callback
 * may end the tween, so ended is checked after them and nothing more is written or called.
 * FinishNow takes the same route straight to the end.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

namespace {
// Frame times are float sums; a tween ends when it is this close to its end.
constexpr double kTimeEps = 1e-5;
// At most this many cycle callbacks in one update (a tiny cycle under a long frame).
constexpr int kMaxCycleCallsPerStep = 1000;
}  // namespace

double TweenCore::Span() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    // Delay 0.5, duration 1 and 3 cycles give 3.5, as the delay counts once.
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(cycles, 1);
}

Ease TweenCore::DefaultEase() const {
    return module ? module->defaultEase() : Ease::OutQuad;
}

float TweenCore::Eased(float u) const {
    Ease kind = ease == Ease::Default ? DefaultEase() : ease;
    if (kind == Ease::Custom && curve) return curve(std::clamp(u, 0.0f, 1.0f));
    return ease::Evaluate(kind, u, overshoot);
}

bool TweenCore::Fire(const std::function<void()>& call) {
    if (call) {
        // A copy: the callback may replace itself or release the tween's callbacks.
        std::function<void()> run = call;
        run();
    }
    return !ended;
}

void TweenCore::Kill() {
    ended = true;
}

void TweenCore::Release() {
    onStart = nullptr;
    onStep = nullptr;
    onCycle = nullptr;
    onDone = nullptr;
    curve = nullptr;
}

void TweenCore::Begin() {
    started = true;
    // Must come before Distance, which works on captured values; a distance of 300 at speed 100
    // becomes 3 seconds.
    Capture();
    if (speedBased) {
        float speed = duration;
        speedBased = false;
        if (!(speed > 0)) {
            Log::Warning("tween {}: speed {} is not positive; it completes at once", id, speed);
            duration = 0;
        } else {
            duration = Distance() / speed;
        }
    }
    Fire(onStart);
}

void TweenCore::Locate(double local, int& cycle, float& u, bool& finished) const {
    double d = duration;
    int count = std::max(cycles, 1);
    // Handled apart to keep a zero d out of the divisions below.
    if (d <= kTimeEps) {
        finished = !Endless();
        cycle = finished ? count - 1 : 0;
        u = EndProgress(cycle);
        return;
    }
    if (!Endless() && local + kTimeEps >= d * count) {
        finished = true;
        cycle = count - 1;
        u = EndProgress(cycle);
        return;
    }
    finished = false;
    // With duration 2 in PingPong, local 2.5 gives cycle 1 and 0.25 within it, so u ends as 0.75.
    double c = std::floor((local + kTimeEps) / d);
    c = std::min(c, static_cast<double>(std::numeric_limits<int>::max() - 1));
    cycle = static_cast<int>(c);
    // The tolerance can pick the next cycle just before its start, which makes the share slightly
    // negative before the clamp.
    double within = std::clamp((local - c * d) / d, 0.0, 1.0);
    u = static_cast<float>(within);
    if (loopMode == LoopMode::PingPong && (cycle & 1)) u = 1 - u;
}

void TweenCore::SeekTo(double t) {
    // A seek made from inside a callback is dropped, so one update never nests in another.
    if (ended || busy_) return;
    busy_ = true;
    SeekInner(t);
    busy_ = false;
    if (finishRequested_ && !ended) {
        finishRequested_ = false;
        FinishNow();
    }
}

void TweenCore::SeekInner(double t) {
    if (TargetLost()) {
        ended = true;
        return;
    }
    bool backward = t < position;
    position = t;
    if (!started) {
        if (t + kTimeEps < delay) return;
        Begin();
        if (ended) return;
    }
    double local = std::max(0.0, t - delay);
    int cycle = 0;
    float u = 0;
    bool finished = false;
    Locate(local, cycle, u, finished);
    Apply(Eased(u), cycle);
    if (!Fire(onStep)) return;
    int done = finished ? std::max(cycles, 1) : cycle;
    // Going back lowers the count silently, so cycles passed again later call onCycle again.
    if (backward) {
        cyclesDone = done;
        complete = false;
        return;
    }
    int calls = 0;
    while (cyclesDone < done) {
        ++cyclesDone;
        if (++calls > kMaxCycleCallsPerStep) {
            cyclesDone = done;
            break;
        }
        if (!Fire(onCycle)) return;
    }
    if (!finished) {
        complete = false;
        return;
    }
    // The flag stays set while a sequence keeps seeking a child at its end, so onDone runs once
    // until the child is moved back.
    if (complete) return;
    complete = true;
    if (!Fire(onDone)) return;
    // A child stays alive so that its sequence can rewind and replay it.
    if (!parent) ended = true;
}

void TweenCore::FinishNow() {
    if (ended) return;
    if (busy_) {
        finishRequested_ = true;
        return;
    }
    busy_ = true;
    FinishInner();
    busy_ = false;
}

void TweenCore::FinishInner() {
    if (TargetLost()) {
        ended = true;
        return;
    }
    if (!started) {
        Begin();
        if (ended) return;
    }
    int cycle = 0;
    float u = 1;
    if (Endless()) {
        bool finished = false;
        Locate(std::max(0.0, position - delay), cycle, u, finished);
        // An endless tween has no last cycle, so it goes to full progress of the one it is in.
        u = 1;
    } else {
        cycle = std::max(cycles, 1) - 1;
        u = EndProgress(cycle);
        position = Span();
    }
    Apply(Eased(u), cycle);
    if (!Fire(onStep)) return;
    int target = Endless() ? cycle + 1 : std::max(cycles, 1);
    while (cyclesDone < target) {
        ++cyclesDone;
        if (!Fire(onCycle)) return;
    }
    complete = true;
    if (!Fire(onDone)) return;
    ended = true;
}

}  // namespace engine::detail
