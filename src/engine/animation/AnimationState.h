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
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    int trackCount() const { return static_cast<int>(tracks_.size()); }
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
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        double emptyTime = 0;  // seconds an empty track has waited for its first queued entry
    };

    const AnimationData* Resolve(const std::string& name);
    bool CheckTrack(int track, const char* what);
    Track& TrackAt(int track);
    TrackEntry* MakeEntry(int track, const AnimationData& animation, bool loop);
    TrackEntry* Queue(int track, std::unique_ptr<TrackEntry> entry, float delay);
    // Makes `entry` current on the track; the previous current entry (if any) ends. Fires End/Start.
    void MakeCurrent(int track, std::unique_ptr<TrackEntry> entry);
    void EndEntry(std::unique_ptr<TrackEntry> entry);
    void UpdateTrack(int track, double delta);
    // Advances a current entry from its track time by `amount`; false when it stopped being current.
    // With handOver, the entry stops there for its successor: a loop landing on the end of a cycle
    // does not begin the next one.
    bool Advance(TrackEntry& entry, double amount, bool handOver = false);
    bool FireEvents(TrackEntry& entry, double from, double to, bool includeFrom);
    bool FireComplete(TrackEntry& entry);
    bool IsCurrent(const TrackEntry& entry) const;

    const SkeletonData* data_;
    std::unique_ptr<AnimationData> empty_;  // the empty animation of this state
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;  // ended entries, freed at the next update
    std::set<std::string> reportedMissing_;
    float timeScale_ = 1;
    int updating_ = 0;  // depth of Update calls (a listener may update the state it listens to)
};

}  // namespace engine
