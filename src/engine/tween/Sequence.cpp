/*
 * Builds the time line of a sequence by handing tweens and calls to its SequenceCore. The methods
 * first lock the handle and cast its core, so an empty, dead or non-sequence handle changes
 * nothing and still chains. The three tween placements differ just in the time they pass to Place,
 * which logs refusals under the id of the sequence.
 */
#include "engine/tween/Sequence.h"

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return dynamic_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

bool Sequence::Place(const Tween& tween, double at, const char* how) {
    auto core = Lock();
    auto* seq = AsSequence(core);
    if (!seq) return false;
    auto child = tween.Lock();
    std::string why;
    if (!child) {
        Log::Warning("sequence {}: {} of a tween that no longer runs", id(), how);
        return false;
    }
    bool placed = seq->Add(child, at, why);
    // Tests why rather than placed, because Add also gives a reason for an endless tween that it
    // accepts after cutting it to one cycle.
    if (!why.empty()) Log::Warning("sequence {}: {} of tween {}: {}", id(), how, child->id, why);
    return placed;
}

Sequence& Sequence::Then(const Tween& tween) {
    if (auto* seq = AsSequence(Lock())) Place(tween, seq->duration, "Then");
    return *this;
}

Sequence& Sequence::With(const Tween& tween) {
    // Waits leave lastStart alone, so With after Then and ThenWait still joins the tween, not the
    // pause.
    if (auto* seq = AsSequence(Lock())) Place(tween, seq->lastStart, "With");
    return *this;
}

Sequence& Sequence::At(float seconds, const Tween& tween) {
    if (AsSequence(Lock())) Place(tween, seconds > 0 ? seconds : 0.0, "At");
    return *this;
}

Sequence& Sequence::ThenWait(float seconds) {
    auto* seq = AsSequence(Lock());
    if (seq && !seq->started && seconds > 0) seq->Extend(static_cast<double>(seq->duration) + seconds);
    return *this;
}

Sequence& Sequence::ThenCall(std::function<void()> call) {
    auto* seq = AsSequence(Lock());
    if (seq && !seq->started) seq->AddCall(std::move(call), seq->duration);
    return *this;
}

Sequence& Sequence::CallAt(float seconds, std::function<void()> call) {
    auto* seq = AsSequence(Lock());
    if (seq && !seq->started) seq->AddCall(std::move(call), seconds > 0 ? seconds : 0.0);
    return *this;
}

}  // namespace engine
