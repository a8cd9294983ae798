/*
 * Plays animations by moving pooled TrackEntry objects from the spare list to a track, through its
 * queue or directly, then to the retired list and back to spare. Those lists share the entry's one
 * next_ link, so an entry may be on only one of them at a time. Update runs UpdateTrack for each
 * track, which calls Advance to move time on and fire events and completions, and MakeCurrent to
 * hand over to a queued entry. A listener may change the tracks during these calls, so a false
 * result or a failed IsCurrent means the caller must stop working with that entry.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/animation/SkeletonData.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Under AddressSanitizer the spare entries are poisoned, so using an entry pointer after the entry
// was taken back is reported at the access.
#define ANIMATION_POISON_(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ANIMATION_UNPOISON_(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ANIMATION_POISON_(p, n) ((void)(p), (void)(n))
#define ANIMATION_UNPOISON_(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
// Track times are sums of frame steps; a time this close to a boundary counts as on it.
constexpr double kEpsilon = 1e-6;
// These two limits bound the work of one update. Without the first, zero-length entries that
// listeners keep queueing could hold UpdateTrack in its loop; without the second, a tiny looping
// duration with a large step could do the same in Advance.
constexpr int kMaxTakeOversPerUpdate = 64;
constexpr int kMaxCyclesPerUpdate = 10000;

// Shared by every state: it has no time and no events, and nothing writes it.
const AnimationData& EmptyAnimation() {
    static const AnimationData empty = [] {
        AnimationData a;
        a.name = AnimationState::EmptyAnimationName();
        return a;
    }();
    return empty;
}
}  // namespace

// Raises the depth for a scope and lowers it on the way out, also when a listener throws. It is a
// count rather than a flag because listener calls nest.
struct AnimationState::Busy {
    explicit Busy(AnimationState& s) : state(s) { ++state.busy_; }
    ~Busy() { --state.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    AnimationState& state;
};

TrackEntry::TrackEntry(const AnimationData& animation, int trackIndex, bool loop)
    : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

// Resets the playback fields of a reused entry but not its listeners, which ReuseRetired has
// cleared before the entry became spare.
void TrackEntry::Restart(const AnimationData& animation, int trackIndex, bool loop) {
    animation_ = &animation;
    trackIndex_ = trackIndex;
    loop_ = loop;
    timeScale_ = 1;
    delay_ = 0;
    trackTime_ = 0;
    startAfter_ = 0;
    completedLoops_ = 0;
    fresh_ = true;
    started_ = false;
    ended_ = false;
    next_ = nullptr;
}

// For a duration of 1 and a track time of 2.3, a looping entry gives 0.3 and a one-shot entry
// stays at 1. The zero-length case returns first, since fmod by zero has no usable result.
float TrackEntry::animationTime() const {
    double d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop_) return static_cast<float>(std::min(trackTime_, d));
    return static_cast<float>(std::fmod(trackTime_, d));
}

AnimationState::AnimationState(const SkeletonData* data) : data_(data) {
    for (TrackEntry& e : entries_.entries) {
        e.next_ = spare_;
        spare_ = &e;
        // Poisoning comes after next_ is written, because the entry may not be touched from here
        // on until NewEntry unpoisons it.
        ANIMATION_POISON_(&e, sizeof e);
    }
}

AnimationState::~AnimationState() {
    // The entries' destructors run after this body and read their memory, so it has to be
    // accessible again first.
    for (EntryBlock* b = &entries_; b; b = b->next.get()) ANIMATION_UNPOISON_(&b->entries, sizeof b->entries);
}

void AnimationState::Reset(const SkeletonData* data) {
    for (int i = 0; i < trackCount_; ++i) {
        Track& t = tracks_[static_cast<size_t>(i)];
        if (t.current) {
            // Marked ended without calling EndEntry, so no End fires, while a pointer still held
            // to the entry can see that it is over.
            t.current->ended_ = true;
            Retire(t.current);
        }
        DropQueue(t);
        t = Track{};
    }
    // With no tracks in use IsCurrent fails for the old entries, so an update that was running
    // when a listener called Reset stops firing them.
    trackCount_ = 0;
    data_ = data;
    reportedMissing_.clear();
}

TrackEntry* AnimationState::NewEntry(int track, const AnimationData& animation, bool loop) {
    // Memory is allocated only here, when no entry is spare; the new block adds kEntriesPerBlock
    // entries to the list.
    if (!spare_) {
        auto block = std::make_unique<EntryBlock>();
        for (TrackEntry& e : block->entries) {
            e.next_ = spare_;
            spare_ = &e;
            ANIMATION_POISON_(&e, sizeof e);
        }
        // Linked after the first block, which the state holds in itself.
        block->next = std::move(entries_.next);
        entries_.next = std::move(block);
    }
    TrackEntry* e = spare_;
    // Unpoisoned before next_ is read, since the link lies inside the entry.
    ANIMATION_UNPOISON_(e, sizeof *e);
    spare_ = e->next_;
    e->Restart(animation, track, loop);
    return e;
}

// The entry must already be off its queue and track, because next_ is overwritten here to link the
// retired list.
void AnimationState::Retire(TrackEntry* entry) {
    entry->next_ = retired_;
    retired_ = entry;
}

// Makes the retired entries spare again, which ends the life of pointers handed out for them. It
// must not run while a listener call is in progress, as the code around that call still reads its
// entry.
void AnimationState::ReuseRetired() {
    while (TrackEntry* e = retired_) {
        retired_ = e->next_;
        // Their listeners go now, as they went with the entry before it was reused.
        e->onStart.Clear();
        e->onComplete.Clear();
        e->onEnd.Clear();
        e->onEvent.Clear();
        e->next_ = spare_;
        spare_ = e;
        ANIMATION_POISON_(e, sizeof *e);
    }
}

// The queue must not be empty. When the last entry leaves, queueBack is cleared too, or the next
// push would link behind an entry no longer queued.
TrackEntry* AnimationState::PopQueue(Track& t) {
    TrackEntry* e = t.queueFront;
    t.queueFront = e->next_;
    if (!t.queueFront) t.queueBack = nullptr;
    e->next_ = nullptr;
    return e;
}

void AnimationState::DropQueue(Track& t) {
    while (t.queueFront) Retire(PopQueue(t));  // never started: dropped silently
}

const std::string& AnimationState::EmptyAnimationName() {
    static const std::string name = "<empty>";
    return name;
}

// insert reports whether the name is new to the set, so a missing name is logged once per state
// until Reset clears the set, even if it is requested each frame.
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

// Expects an index that passed CheckTrack. The tracks live in a fixed array, so the reference
// stays valid when a listener brings more tracks into use.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (trackCount_ <= track) trackCount_ = track + 1;
    return tracks_[static_cast<size_t>(track)];
}

// Compares identity, not names: replaying the same animation makes another entry current, and the
// old one must still stop firing.
bool AnimationState::IsCurrent(const TrackEntry& entry) const {
    return entry.trackIndex_ < trackCount_ &&
           tracks_[static_cast<size_t>(entry.trackIndex_)].current == &entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= trackCount_) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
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
    return MakeEntry(track, EmptyAnimation(), false);
}

TrackEntry* AnimationState::MakeEntry(int track, const AnimationData& animation, bool loop) {
    TrackEntry* entry = NewEntry(track, animation, loop);
    Track& t = TrackAt(track);
    // The old queue goes before MakeCurrent runs any listener, so what an End or Start listener
    // queues is kept.
    DropQueue(t);
    t.emptyTime = 0;
    MakeCurrent(track, entry);
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!CheckTrack(track, "queueing an animation")) return nullptr;
    const AnimationData* a = Resolve(name);
    if (!a) return nullptr;
    return Queue(track, NewEntry(track, *a, loop), delay);
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float delay) {
    if (!CheckTrack(track, "queueing the empty animation")) return nullptr;
    return Queue(track, NewEntry(track, EmptyAnimation(), false), delay);
}

// Sets startAfter_, which is measured in the predecessor's track time, or in the track's emptyTime
// when nothing precedes the entry. The predecessor is the last queued entry, or the current one
// when the queue is empty.
TrackEntry* AnimationState::Queue(int track, TrackEntry* entry, float delay) {
    entry->delay_ = delay;
    Track& t = TrackAt(track);
    TrackEntry* previous = t.queueBack ? t.queueBack : t.current;
    auto push = [&t, entry] {
        if (t.queueBack)
            t.queueBack->next_ = entry;
        else
            t.queueFront = entry;
        t.queueBack = entry;
    };
    if (!previous) {
        if (delay <= 0) {
            MakeCurrent(track, entry);
            return entry;
        }
        t.emptyTime = 0;
        entry->startAfter_ = delay;
        push();
        return entry;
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
    // A negative delay starts the successor before the end of the pass, but no earlier than the
    // predecessor's present time: a pass end of 3, a delay of -1 and a time of 2.3 give 2.3.
    entry->startAfter_ = std::max(passEnd + delay, now);
    push();
    return entry;
}

void AnimationState::MakeCurrent(int track, TrackEntry* entry) {
    Track& t = TrackAt(track);
    TrackEntry* old = t.current;
    TrackEntry& e = *entry;
    e.started_ = true;
    // The new entry is in place before End fires, so a listener asking for the current entry sees
    // the successor, and one that sets another animation replaces it properly.
    t.current = entry;
    if (old) EndEntry(old);
    if (!IsCurrent(e)) return;  // an End listener replaced it already
    Busy busy(*this);
    e.onStart.Invoke(e);
    onStart.Invoke(e);
}

// The caller must have taken the entry off its track first, so that IsCurrent is already false
// while the End listeners run.
void AnimationState::EndEntry(TrackEntry* entry) {
    TrackEntry& e = *entry;
    e.ended_ = true;
    Retire(entry);  // kept as it is until the next update
    Busy busy(*this);
    e.onEnd.Invoke(e);
    onEnd.Invoke(e);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= trackCount_) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    DropQueue(t);
    t.emptyTime = 0;
    if (TrackEntry* current = t.current) {
        // Cleared before End fires, so an animation set by an End listener stays on the track.
        t.current = nullptr;
        EndEntry(current);
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount_; ++i) ClearTrack(i);
}

void AnimationState::Update(float deltaTime) {
    // Entries that ended before this update are taken back now, unless a listener is updating us
    // from inside a callback, where they may still be in use.
    if (busy_ == 0 && retired_) ReuseRetired();
    Busy busy(*this);
    // A negative step counts as zero, so time does not run backwards.
    double delta = std::max(0.0f, deltaTime) * static_cast<double>(timeScale_);
    for (int i = 0; i < trackCount_; ++i) UpdateTrack(i, delta);
}

// Spends the step on the track, passing what is left from one entry to the next. With 0.1 seconds
// to play, an entry at 0.95 with time scale 2 and a successor due at 1.0 uses 0.05 of track time,
// which is 0.025 seconds, and the successor gets 0.075.
void AnimationState::UpdateTrack(int track, double delta) {
    size_t i = static_cast<size_t>(track);
    double remaining = delta;  // state-scaled seconds still to play on this track
    for (int takeOvers = 0; takeOvers < kMaxTakeOversPerUpdate; ++takeOvers) {
        if (track >= trackCount_) return;
        Track& t = tracks_[i];
        TrackEntry* e = t.current;
        if (!e) {
            if (!t.queueFront) return;
            // An empty track waits in state-scaled seconds, as there is no entry whose own scale
            // could apply.
            double need = t.queueFront->startAfter_ - t.emptyTime;
            if (remaining + kEpsilon < need) {
                t.emptyTime += remaining;
                return;
            }
            remaining = std::max(0.0, remaining - std::max(0.0, need));
            TrackEntry* n = PopQueue(t);
            t.emptyTime = 0;
            MakeCurrent(track, n);
            if (!IsCurrent(*n)) return;
            continue;
        }
        TrackEntry* next = t.queueFront;
        // Read before Advance runs listeners, which could change it, so the time used is converted
        // with the scale it was played at.
        double scale = e->timeScale_;
        double target = e->trackTime_ + remaining * scale;
        if (!next || target + kEpsilon < next->startAfter_) {
            Advance(*e, remaining * scale);
            return;
        }
        // The successor takes over inside this update: play up to the hand-over, then carry on.
        double used = std::max(0.0, next->startAfter_ - e->trackTime_);
        if (!Advance(*e, used, true)) return;
        // Dividing by the scale turns track time back into state seconds. At scale 0 the hand-over
        // was already due and used no time, so the whole rest carries on.
        remaining = scale > 0 ? std::max(0.0, remaining - used / scale) : remaining;
        Track& again = tracks_[i];
        if (again.queueFront != next) continue;  // a listener changed the queue
        MakeCurrent(track, PopQueue(again));
        if (!IsCurrent(*next)) return;
    }
}

// Moves the time on and fires what was passed. Each return value passes on whether the entry is
// still current, and the short-circuit forms keep Complete from firing after an event listener
// replaced it.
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
        // Events fire only up to the duration, while the track time keeps any overshoot: a step
        // from 0.9 to 1.05 over a duration of 1 fires events up to 1 and leaves the time at 1.05.
        if (!FireEvents(e, from, reachesEnd ? d : to, first)) return false;
        return !reachesEnd || FireComplete(e);
    }

    if (d <= 0) {  // a looping animation without length completes once per update
        e.trackTime_ = to;
        if (first && !FireEvents(e, 0, 0, true)) return false;
        return (amount <= 0 && !first) || FireComplete(e);
    }

    // With a duration of 1, a step from 2.3 to 4.1 starts in cycle 2 at 0.3. It fires the keys
    // after 0.3 up to 1, Complete, the keys from 0 to 1, Complete, then those from 0 to 0.1.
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
        // Stored before the listeners run, so during each wrap they see the time at the end of the
        // whole step, not the cycle boundary.
        e.trackTime_ = to;
        if (!FireEvents(e, lo, d, inclusive)) return false;
        if (!FireComplete(e)) return false;
        if (handOver && to <= cycleEnd + kEpsilon) return true;  // its successor starts here, not a new cycle
        cycle += 1;
        lo = 0;
        // A new cycle has fired nothing yet, so a key at time 0 belongs to it.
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
        Busy busy(*this);
        e.onEvent.Invoke(e, ev);
        onEvent.Invoke(e, ev);
        if (!IsCurrent(e)) return false;
    }
    return true;
}

bool AnimationState::FireComplete(TrackEntry& e) {
    // Counted before the listeners run, so if one of them updates the state, a finished one-shot
    // entry does not complete a second time.
    e.completedLoops_++;
    Busy busy(*this);
    e.onComplete.Invoke(e);
    onComplete.Invoke(e);
    return IsCurrent(e);
}

}  // namespace engine
