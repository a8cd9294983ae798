#pragma once
// One animation playing (or queued) on a track of an animation state, with its own loop flag, time
// scale and listeners.
//
// Life of an entry: queued (AddAnimation) -> current (Start fires) -> Complete fires each time it
// reaches the end of its animation (a looping entry at the end of every cycle, a one-shot entry once,
// after which it holds its last pose and stays current) -> End fires when it stops being current
// (replaced, cleared, or followed by its queued successor). An entry that is dropped from the queue
// before it became current fires nothing.
// An entry stays valid until the animation state's next update after it ended; do not keep the
// pointer longer (check GetCurrent instead): the state then uses it again for another animation.
#include <string>

#include "engine/animation/AnimationData.h"
#include "engine/animation/CallbackList.h"
#include "engine/animation/Event.h"

namespace engine {

class AnimationState;

class TrackEntry {
public:
    TrackEntry(const AnimationData& animation, int trackIndex, bool loop);

    const AnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Multiplies the state's time scale for this entry only; 0 holds it where it is.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Seconds of (scaled) play since it became current.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // The position on the animation's timeline: wrapped for a looping entry, held at the end otherwise.
    float animationTime() const;
    float duration() const { return animation_->duration; }
    // Seconds after the end of its predecessor's pass at which a queued entry takes over.
    float delay() const { return delay_; }

    // Whether it has reached the end of its animation at least once.
    bool IsComplete() const { return completedLoops_ > 0; }
    int completedLoops() const { return completedLoops_; }
    bool isCurrent() const { return started_ && !ended_; }
    bool ended() const { return ended_; }

    // Listeners of this entry only; the state's listeners are called after these.
    CallbackList<TrackEntry&> onStart;
    CallbackList<TrackEntry&> onComplete;
    CallbackList<TrackEntry&> onEnd;
    CallbackList<TrackEntry&, const Event&> onEvent;

private:
    friend class AnimationState;

    // The state's spare entries, before it plays them.
    TrackEntry() = default;
    // Starts the entry's life over on another animation (its listeners must be cleared already).
    void Restart(const AnimationData& animation, int trackIndex, bool loop);

    const AnimationData* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    float timeScale_ = 1;
    float delay_ = 0;
    double trackTime_ = 0;
    double startAfter_ = 0;  // the predecessor's track time at which this one takes over (queued only)
    int completedLoops_ = 0;
    bool fresh_ = true;  // not yet advanced: events at its very start are still due
    bool started_ = false;
    bool ended_ = false;
    // The next entry of the track's queue, or of the state's list of ended or spare entries.
    TrackEntry* next_ = nullptr;
};

}  // namespace engine
