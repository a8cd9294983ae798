#pragma once
// The animation state of one skeleton: numbered tracks, each with a current entry and a queue.
//
// Update(dt) advances every track by dt times the state's and the entry's time scale and delivers,
// synchronously and in order, the events whose time the track passes: an event fires on the update
// in which the entry's time reaches it (one at time 0 on the entry's first update); when a looping
// entry wraps, the events of the rest of the cycle fire, then Complete, then the events of the new
// cycle up to the new time. A queued entry takes over when its predecessor reaches the end of its
// pass plus the queued entry's delay; the time left over in that update carries into the new entry.
// Entry listeners run before the state's listeners. Listeners may change the state (set, add, clear)
// from inside a callback; an entry that stops being current stops firing at once, and an entry set
// from a callback first advances on the next update.
// Unknown animation names and bad track numbers are refused with a log line and none.
// The state keeps its tracks and its entries in itself (a few blocks more only when many entries live
// at once) and plays ended entries again once they are freed, so setting animations frame after frame
// allocates nothing.
#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/CallbackList.h"
#include "engine/animation/Event.h"
#include "engine/animation/TrackEntry.h"

namespace engine {

class SkeletonData;

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(const SkeletonData* data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData* data() const { return data_; }
    // Drops every entry without a callback and plays from `data` from now on (a rebuilt skeleton);
    // the listeners and the time scale stay.
    void Reset(const SkeletonData* data);

    // Replaces what plays on the track (its End fires, its queue is dropped) and starts at once.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // As above, looping as the animation's data says.
    TrackEntry* SetAnimation(int track, const std::string& name);
    // Queues after the last entry of the track: it takes over `delay` seconds after that entry ends
    // its current pass (a looping one at the end of its running cycle). On an empty track it starts
    // after `delay` seconds of updates (at once for 0).
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // An empty animation (no time, no events) that completes on its first update and holds the
    // track in "nothing plays"; GetCurrent then returns it.
    TrackEntry* SetEmptyAnimation(int track);
    TrackEntry* AddEmptyAnimation(int track, float delay = 0);
    static const std::string& EmptyAnimationName();

    // Ends the current entries (End fires) and drops the queues.
    void ClearTracks();
    void ClearTrack(int track);

    TrackEntry* GetCurrent(int track) const;
    // One past the highest track used so far (since the last Reset).
    int trackCount() const { return trackCount_; }
    bool IsPlaying(int track, const std::string& name) const;

    void Update(float deltaTime);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Listeners for every entry of the state.
    CallbackList<TrackEntry&> onStart;
    CallbackList<TrackEntry&> onComplete;
    CallbackList<TrackEntry&> onEnd;
    CallbackList<TrackEntry&, const Event&> onEvent;

private:
    struct Track {
        TrackEntry* current = nullptr;
        TrackEntry* queueFront = nullptr;  // the queue in order, linked through the entries' next_
        TrackEntry* queueBack = nullptr;
        double emptyTime = 0;  // seconds an empty track has waited for its first queued entry
    };
    // Entries come from blocks of the state: the first lives in the state, more are added while more
    // entries live at once, and all stay until the state goes.
    static constexpr int kEntriesPerBlock = 4;
    struct EntryBlock {
        TrackEntry entries[kEntriesPerBlock];
        std::unique_ptr<EntryBlock> next;
    };
    // Counts a listener call in progress: ended entries are not reused while one runs.
    struct Busy;

    const AnimationData* Resolve(const std::string& name);
    bool CheckTrack(int track, const char* what);
    Track& TrackAt(int track);
    TrackEntry* NewEntry(int track, const AnimationData& animation, bool loop);
    TrackEntry* MakeEntry(int track, const AnimationData& animation, bool loop);
    TrackEntry* Queue(int track, TrackEntry* entry, float delay);
    TrackEntry* PopQueue(Track& t);
    // Drops the queue's entries without a callback.
    void DropQueue(Track& t);
    // Makes `entry` current on the track; the previous current entry (if any) ends. Fires End/Start.
    void MakeCurrent(int track, TrackEntry* entry);
    void EndEntry(TrackEntry* entry);
    // An ended or dropped entry waits there, unchanged, until the next update takes it back.
    void Retire(TrackEntry* entry);
    void ReuseRetired();
    void UpdateTrack(int track, double delta);
    // Advances a current entry from its track time by `amount`; false when it stopped being current.
    // With handOver, the entry stops there for its successor: a loop landing on the end of a cycle
    // does not begin the next one.
    bool Advance(TrackEntry& entry, double amount, bool handOver = false);
    bool FireEvents(TrackEntry& entry, double from, double to, bool includeFrom);
    bool FireComplete(TrackEntry& entry);
    bool IsCurrent(const TrackEntry& entry) const;

    // What every update reads comes first, next to the first tracks: the rest of the state (most
    // tracks, the entries) is a dozen cache lines further on.
    const SkeletonData* data_;
    int trackCount_ = 0;
    float timeScale_ = 1;
    int busy_ = 0;  // depth of updates and listener calls (a listener may update the state it listens to)
    TrackEntry* spare_ = nullptr;    // entries free to play again
    TrackEntry* retired_ = nullptr;  // ended entries, free again at the next update
    std::array<Track, kMaxTracks> tracks_{};
    EntryBlock entries_;  // the first block of entries
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
