#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

namespace {
// Track times are sums of frame steps; a time this close to a boundary counts as on it.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxTakeOversPerUpdate = 64;
constexpr int kMaxCyclesPerUpdate = 10000;
}  // namespace

TrackEntry::TrackEntry(const AnimationData& animation, int trackIndex, bool loop)
    : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

float TrackEntry::animationTime() const {
    double d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop_) return static_cast<float>(std::min(trackTime_, d));
    return static_cast<float>(std::fmod(trackTime_, d));
}

AnimationState::AnimationState(const SkeletonData* data)
    : data_(data), empty_(std::make_unique<AnimationData>()) {
    empty_->name = EmptyAnimationName();
}

AnimationState::~AnimationState() = default;

void AnimationState::Reset(const SkeletonData* data) {
    for (auto& t : tracks_) {
        if (t.current) {
            t.current->ended_ = true;
            retired_.push_back(std::move(t.current));
        }
        for (auto& q : t.queue) retired_.push_back(std::move(q));
    }
    tracks_.clear();
    data_ = data;
    reportedMissing_.clear();
}

const std::string& AnimationState::EmptyAnimationName() {
    static const std::string name = "<empty>";
    return name;
}

const AnimationData* AnimationState::Resolve(const std::string& name) {
    if (!data_) {
        if (reportedMissing_.insert(name).second)
            Log::Warning("animation state without skeleton data: cannot play '{}'", name);
        return nullptr;
    }
    const AnimationData* a = data_->FindAnimation(name);
    if (!a && reportedMissing_.insert(name).second)
        Log::Warning("skeleton '{}' has no animation '{}'", data_->path(), name);
    return a;
}

bool AnimationState::CheckTrack(int track, const char* what) {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warning("animation state: {} on track {} refused (tracks 0 to {})", what, track, kMaxTracks - 1);
    return false;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

bool AnimationState::IsCurrent(const TrackEntry& entry) const {
    size_t i = static_cast<size_t>(entry.trackIndex_);
    return i < tracks_.size() && tracks_[i].current.get() == &entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

bool AnimationState::IsPlaying(int track, const std::string& name) const {
    TrackEntry* e = GetCurrent(track);
    return e && e->animationName() == name;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (!CheckTrack(track, "setting an animation")) return nullptr;
    const AnimationData* a = Resolve(name);
    if (!a) return nullptr;
    return MakeEntry(track, *a, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name) {
    if (!CheckTrack(track, "setting an animation")) return nullptr;
    const AnimationData* a = Resolve(name);
    if (!a) return nullptr;
    return MakeEntry(track, *a, a->loop);
}

TrackEntry* AnimationState::SetEmptyAnimation(int track) {
    if (!CheckTrack(track, "setting the empty animation")) return nullptr;
    return MakeEntry(track, *empty_, false);
}

TrackEntry* AnimationState::MakeEntry(int track, const AnimationData& animation, bool loop) {
    auto entry = std::make_unique<TrackEntry>(animation, track, loop);
    TrackEntry* raw = entry.get();
    Track& t = TrackAt(track);
    for (auto& q : t.queue) retired_.push_back(std::move(q));  // never started: dropped silently
    t.queue.clear();
    t.emptyTime = 0;
    MakeCurrent(track, std::move(entry));
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!CheckTrack(track, "queueing an animation")) return nullptr;
    const AnimationData* a = Resolve(name);
    if (!a) return nullptr;
    return Queue(track, std::make_unique<TrackEntry>(*a, track, loop), delay);
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float delay) {
    if (!CheckTrack(track, "queueing the empty animation")) return nullptr;
    return Queue(track, std::make_unique<TrackEntry>(*empty_, track, false), delay);
}

TrackEntry* AnimationState::Queue(int track, std::unique_ptr<TrackEntry> entry, float delay) {
    TrackEntry* raw = entry.get();
    entry->delay_ = delay;
    Track& t = TrackAt(track);
    TrackEntry* previous = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!previous) {
        if (delay <= 0) {
            MakeCurrent(track, std::move(entry));
            return raw;
        }
        t.emptyTime = 0;
        entry->startAfter_ = delay;
        t.queue.push_back(std::move(entry));
        return raw;
    }
    // The end of the predecessor's running pass: a looping one ends its current cycle, a one-shot one
    // its animation (or now, when it is already past it). A queued predecessor has not started yet.
    double d = previous->animation_->duration;
    double now = previous->trackTime_;
    double passEnd;
    if (!previous->loop_)
        passEnd = std::max(d, now);
    else if (d > 0)
        passEnd = (std::floor(now / d + kEpsilon) + 1) * d;
    else
        passEnd = now;
    entry->startAfter_ = std::max(passEnd + delay, now);
    t.queue.push_back(std::move(entry));
    return raw;
}

void AnimationState::MakeCurrent(int track, std::unique_ptr<TrackEntry> entry) {
    Track& t = TrackAt(track);
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    TrackEntry& e = *entry;
    e.started_ = true;
    t.current = std::move(entry);
    if (old) EndEntry(std::move(old));
    if (!IsCurrent(e)) return;  // an End listener replaced it already
    e.onStart.Invoke(e);
    onStart.Invoke(e);
}

void AnimationState::EndEntry(std::unique_ptr<TrackEntry> entry) {
    TrackEntry& e = *entry;
    e.ended_ = true;
    retired_.push_back(std::move(entry));  // kept alive until the next update
    e.onEnd.Invoke(e);
    onEnd.Invoke(e);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    for (auto& q : t.queue) retired_.push_back(std::move(q));
    t.queue.clear();
    t.emptyTime = 0;
    if (t.current) EndEntry(std::move(t.current));
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float deltaTime) {
    // Entries that ended before this update are freed now, unless a listener is updating us from
    // inside a callback, where they may still be on the stack.
    if (updating_ == 0) retired_.clear();
    ++updating_;
    double delta = std::max(0.0f, deltaTime) * static_cast<double>(timeScale_);
    for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), delta);
    --updating_;
}

void AnimationState::UpdateTrack(int track, double delta) {
    size_t i = static_cast<size_t>(track);
    double remaining = delta;  // state-scaled seconds still to play on this track
    for (int takeOvers = 0; takeOvers < kMaxTakeOversPerUpdate; ++takeOvers) {
        if (i >= tracks_.size()) return;
        Track& t = tracks_[i];
        TrackEntry* e = t.current.get();
        if (!e) {
            if (t.queue.empty()) return;
            double need = t.queue.front()->startAfter_ - t.emptyTime;
            if (remaining + kEpsilon < need) {
                t.emptyTime += remaining;
                return;
            }
            remaining = std::max(0.0, remaining - std::max(0.0, need));
            std::unique_ptr<TrackEntry> next = std::move(t.queue.front());
            t.queue.pop_front();
            t.emptyTime = 0;
            TrackEntry* n = next.get();
            MakeCurrent(track, std::move(next));
            if (!IsCurrent(*n)) return;
            continue;
        }
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
        double scale = e->timeScale_;
        double target = e->trackTime_ + remaining * scale;
        if (!next || target + kEpsilon < next->startAfter_) {
            Advance(*e, remaining * scale);
            return;
        }
        // The successor takes over inside this update: play up to the hand-over, then carry on.
        double used = std::max(0.0, next->startAfter_ - e->trackTime_);
        if (!Advance(*e, used, true)) return;
        remaining = scale > 0 ? std::max(0.0, remaining - used / scale) : remaining;
        Track& again = tracks_[i];
        if (again.queue.empty() || again.queue.front().get() != next)
            continue;  // a listener changed the queue
        std::unique_ptr<TrackEntry> owned = std::move(again.queue.front());
        again.queue.pop_front();
        MakeCurrent(track, std::move(owned));
        if (!IsCurrent(*next)) return;
    }
}

bool AnimationState::Advance(TrackEntry& e, double amount, bool handOver) {
    double from = e.trackTime_;
    double to = from + amount;
    bool first = e.fresh_;
    e.fresh_ = false;
    double d = e.animation_->duration;

    if (!e.loop_) {
        e.trackTime_ = to;
        if (e.completedLoops_ > 0) return true;  // holds its last pose; nothing more fires
        bool reachesEnd = to + kEpsilon >= d;
        if (!FireEvents(e, from, reachesEnd ? d : to, first)) return false;
        return !reachesEnd || FireComplete(e);
    }

    if (d <= 0) {  // a looping animation without length completes once per update
        e.trackTime_ = to;
        if (first && !FireEvents(e, 0, 0, true)) return false;
        return (amount <= 0 && !first) || FireComplete(e);
    }

    double cycle = std::floor(from / d + kEpsilon);
    double lo = std::max(0.0, from - cycle * d);
    bool inclusive = first;
    for (int n = 0; n < kMaxCyclesPerUpdate; ++n) {
        double cycleEnd = (cycle + 1) * d;
        if (to + kEpsilon < cycleEnd) {
            e.trackTime_ = to;
            return FireEvents(e, lo, std::max(0.0, to - cycle * d), inclusive);
        }
        if (to < cycleEnd) to = cycleEnd;  // on the boundary: count the wrap once, here
        e.trackTime_ = to;
        if (!FireEvents(e, lo, d, inclusive)) return false;
        if (!FireComplete(e)) return false;
        if (handOver && to <= cycleEnd + kEpsilon) return true;  // its successor starts here, not a new cycle
        cycle += 1;
        lo = 0;
        inclusive = true;
    }
    e.trackTime_ = to;
    return true;
}

bool AnimationState::FireEvents(TrackEntry& e, double from, double to, bool includeFrom) {
    const auto& keys = e.animation_->events;
    for (size_t k = 0; k < keys.size(); ++k) {
        double t = keys[k].time;
        if (t > to + kEpsilon) break;  // keys are sorted by time
        if (includeFrom ? t + kEpsilon < from : t <= from + kEpsilon) continue;
        const AnimationEventKey& key = keys[k];
        Event ev{key.data, key.time, key.intValue, key.floatValue, key.stringValue};
        e.onEvent.Invoke(e, ev);
        onEvent.Invoke(e, ev);
        if (!IsCurrent(e)) return false;
    }
    return true;
}

bool AnimationState::FireComplete(TrackEntry& e) {
    e.completedLoops_++;
    e.onComplete.Invoke(e);
    onComplete.Invoke(e);
    return IsCurrent(e);
}

}  // namespace engine
