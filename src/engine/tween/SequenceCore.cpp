#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Cycles played out in full within one step at most (a very short sequence under a long frame).
constexpr int kMaxCyclesPerStep = 100;
}  // namespace

SequenceCore::~SequenceCore() {
    for (Item& item : items_)
        if (item.tween) item.tween->parent = nullptr;
}

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& child, double at, std::string& why) {
    if (!child || child.get() == this) {
        why = "no tween";
        return false;
    }
    if (started || ended) {
        why = "the sequence has already started or ended";
        return false;
    }
    if (child->ended || child->started || child->parent) {
        why = child->parent ? "the tween already belongs to a sequence"
                            : "the tween has already started or ended";
        return false;
    }
    for (TweenCore* p = parent; p; p = p->parent)
        if (p == child.get()) {
            why = "a sequence cannot hold itself";
            return false;
        }
    if (child->Endless()) {
        why = "an endless tween plays one cycle inside a sequence";
        child->cycles = 1;
    }
    if (child->speedBased) {
        // The time line needs the length now: take the distance from the values as they stand.
        child->Capture();
        float speed = child->duration;
        child->duration = speed > 0 ? child->Distance() / speed : 0;
        child->speedBased = false;
    }
    child->parent = this;
    child->paused = false;
    child->position = 0;  // a tween may have waited out part of its delay on its own
    items_.push_back(Item{child, nullptr, at});
    lastStart = at;
    Extend(at + child->Span());
    return true;
}

void SequenceCore::AddCall(std::function<void()> call, double at) {
    items_.push_back(Item{nullptr, std::move(call), at});
    lastStart = at;
    Extend(at);
}

void SequenceCore::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started && !it->tween->ended) it->tween->SeekTo(0);
}

void SequenceCore::Visit(Item& item, double s, bool forward) {
    if (!item.tween) {
        bool crossed = forward ? (lastS_ < item.at && item.at <= s) : (s <= item.at && item.at < lastS_);
        if (crossed && item.call) {
            std::function<void()> run = item.call;
            run();
        }
        return;
    }
    TweenCore& child = *item.tween;
    if (child.ended) return;
    double local = s - item.at;
    if (local < 0) {
        if (child.started) child.SeekTo(0);
        return;
    }
    child.SeekTo(std::min(local, child.Span()));
}

void SequenceCore::Apply(float eased, int cycle) {
    double length = duration;
    // A step that crosses into a later cycle first plays out the cycles it leaves (their children end,
    // their calls run), then starts the new one.
    int crossed = 0;
    while (seenCycle_ < cycle && !ended) {
        bool back = loopMode == LoopMode::PingPong && (seenCycle_ & 1);
        if (++crossed <= kMaxCyclesPerStep) Play(back ? 0.0 : length);
        ++seenCycle_;
        if (loopMode != LoopMode::PingPong) {
            Rewind();
            lastS_ = -1;
        }
    }
    if (cycle < seenCycle_) seenCycle_ = cycle;
    if (!ended) Play(std::clamp(static_cast<double>(eased) * length, 0.0, length));
}

void SequenceCore::Play(double s) {
    bool forward = s >= lastS_;
    // Children are visited in time-line order going forward and in reverse going back, so that of two
    // tweens of one value the later one has the last word going forward and the earlier going back.
    // Items may run callbacks that end this sequence: stop as soon as it has ended.
    if (forward) {
        for (size_t i = 0; i < items_.size() && !ended; ++i) Visit(items_[i], s, true);
    } else {
        for (size_t i = items_.size(); i-- > 0 && !ended;) Visit(items_[i], s, false);
    }
    lastS_ = s;
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (Item& item : items_)
        if (item.tween) item.tween->Kill();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->Release();
            item.tween->parent = nullptr;
        }
        item.call = nullptr;
    }
    items_.clear();
}

}  // namespace engine::detail
