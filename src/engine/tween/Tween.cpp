/*
 * Implements the handle as thin calls on a TweenCore it holds weakly. The methods lock the core
 * into a local pointer, which keeps it alive for that call, and fall back to false, zero or no
 * action when it is gone. Setters write the core's fields directly, so a change takes effect when
 * the core next reads that field.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Tween::Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core), id_(core ? core->id : 0) {}

bool Tween::IsActive() const {
    auto c = Lock();
    // Asks for the target too, because a lost target marks the core ended only at its next seek or
    // finish.
    return c && c->Alive() && !c->TargetLost();
}

bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && c->Alive() && !c->TargetLost() && !c->paused;
}

bool Tween::IsStarted() const {
    auto c = Lock();
    return c && c->started;
}

float Tween::Duration() const {
    auto c = Lock();
    // Until the start, duration holds the speed of a speed-based tween, which must not be read as
    // seconds.
    return c && !c->speedBased ? c->duration : 0.0f;
}

float Tween::Elapsed() const {
    auto c = Lock();
    return c ? static_cast<float>(c->position) : 0.0f;
}

int Tween::CompletedCycles() const {
    auto c = Lock();
    return c ? c->cyclesDone : 0;
}

Tween& Tween::Easing(Ease kind) {
    if (auto c = Lock()) c->ease = kind;
    return *this;
}

Tween& Tween::Overshoot(float amount) {
    if (auto c = Lock()) c->overshoot = std::isfinite(amount) ? amount : kDefaultOvershoot;
    return *this;
}

Tween& Tween::Curve(EaseCurve curve) {
    if (auto c = Lock()) {
        c->curve = std::move(curve);
        // An empty curve returns the tween to the default ease.
        c->ease = c->curve ? Ease::Custom : Ease::Default;
    }
    return *this;
}

Tween& Tween::StartAfter(float seconds) {
    // Refused after the start, since the core subtracts delay from position at every seek and a
    // new delay would make the value jump.
    if (auto c = Lock(); c && !c->started) c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween& Tween::Cycles(int count, LoopMode mode) {
    if (auto c = Lock()) {
        // A sequence needs to know where its children end.
        c->cycles = count == 0 ? 1 : (count < 0 ? (c->parent ? 1 : -1) : count);
        c->loopMode = mode;
    }
    return *this;
}

Tween& Tween::BySpeed(bool on) {
    // Refused inside a sequence, which has already turned speed into seconds to lay out its line.
    if (auto c = Lock(); c && !c->started && !c->parent && c->CanUseSpeed()) c->speedBased = on;
    return *this;
}

Tween& Tween::ByOffset(bool on) {
    if (auto c = Lock(); c && !c->started) c->relative = on;
    return *this;
}

Tween& Tween::Unscaled(bool on) {
    if (auto c = Lock()) c->unscaled = on;
    return *this;
}

Tween& Tween::Bind(Object* target) {
    if (auto c = Lock()) {
        c->hasTarget = target != nullptr;
        c->target = target;
    }
    return *this;
}

Tween& Tween::Tag(std::string tag) {
    if (auto c = Lock()) c->tag = std::move(tag);
    return *this;
}

Tween& Tween::WhenStarted(std::function<void()> call) {
    if (auto c = Lock()) c->onStart = std::move(call);
    return *this;
}

Tween& Tween::EachStep(std::function<void()> call) {
    if (auto c = Lock()) c->onStep = std::move(call);
    return *this;
}

Tween& Tween::EachCycle(std::function<void()> call) {
    if (auto c = Lock()) c->onCycle = std::move(call);
    return *this;
}

Tween& Tween::WhenDone(std::function<void()> call) {
    if (auto c = Lock()) c->onDone = std::move(call);
    return *this;
}

void Tween::Pause() {
    if (auto c = Lock()) c->paused = true;
}

void Tween::Resume() {
    if (auto c = Lock()) c->paused = false;
}

void Tween::Kill() {
    if (auto c = Lock()) c->Kill();
}

void Tween::Finish() {
    // When called from one of this tween's own callbacks, the jump waits until the running seek is
    // over.
    if (auto c = Lock(); c && c->Alive()) c->FinishNow();
}

}  // namespace engine
