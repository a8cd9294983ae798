#pragma once
// Plays a skeletal animation and waits for its end, or for a named event of it; the usual clock of an
// attack graph (wait for the hit event, strike in the next step). A task that does not wait starts the
// animation and completes when it begins.
//
// PlayAnimationMultipleSkeletons plays one animation on several skeletons at once (a boss and its parts)
// and waits until every one has finished it; the named event is looked for on the first skeleton only,
// and ends the wait whenever that skeleton plays the animation.
#include <functional>
#include <string>
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class SkeletonAnimation;
struct EventData;
struct Event;
class TrackEntry;
}  // namespace engine

namespace Framework::Tasks {

// A task's subscription to one named event of a skeleton's animations: looked up in the skeleton's data
// and subscribed once, for the life of the task (Release when it goes).
class AnimationEventLink {
public:
    using Handler = std::function<void(const engine::Event&)>;
    // True once subscribed (again a no-op for the same skeleton); false when the name is empty, the
    // skeleton missing or the event not in its data.
    bool Subscribe(engine::SkeletonAnimation* skeleton, const std::string& name, const void* owner,
                   Handler handler);
    void Release(const void* owner);
    const engine::EventData* Event() const { return _eventData; }

private:
    const engine::EventData* _eventData = nullptr;
    engine::Ref<engine::SkeletonAnimation> _subscribed;
};

class PlayAnimationTask : public BrackwynGames::TaskManagement::Task {
public:
    engine::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }
    void SetSkeleton(engine::SkeletonAnimation* skeleton) { _skeleton = skeleton; }
    engine::UiEvent<>& OnEventTrigger() { return _onEventTrigger; }

    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    bool Subscribe();
    void OnAnimationEvent(const engine::Event& e);

    engine::Ref<engine::SkeletonAnimation> _skeleton;
    std::string _animation;
    std::string _eventName;
    bool _loop = false;
    bool _waitingForCompletion = true;
    engine::UiEvent<> _onEventTrigger;
    AnimationEventLink _event;
};

class PlayAnimationMultipleSkeletons : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    bool Subscribe();
    void OnAnimationEvent(const engine::Event& e);

    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletons;
    std::string _animation;
    std::string _eventName;
    bool _loop = false;
    bool _waitingForCompletion = true;
    engine::UiEvent<> _onEventTrigger;
    AnimationEventLink _event;
};

}  // namespace Framework::Tasks
