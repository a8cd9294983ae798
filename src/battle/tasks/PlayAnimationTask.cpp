/*
 * Both tasks follow the same cycle: they link to the named event when they awake, start the
 * animation, complete from Run or from the event, and release the link when destroyed.
 * AnimationEventLink holds the found event and the subscribed skeleton, and uses the task's
 * address as the key of its handler. A task that waits leaves starting the animation to Run; one
 * that does not wait starts it in Begin and completes there.
 */
#include "battle/tasks/PlayAnimationTask.h"

#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"

namespace Framework::Tasks {

void PlayAnimationTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_skeleton", _skeleton);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_loop", _loop);
    f("_waitingForCompletion", _waitingForCompletion);
    f("_onEventTrigger", _onEventTrigger);
}

bool AnimationEventLink::Subscribe(engine::SkeletonAnimation* skeleton, const std::string& name,
                                   const void* owner, Handler handler) {
    if (name.empty() || !skeleton) return false;
    // Begin may call this again after EngineAwake; returning here keeps a second handler from
    // being added, which would fire the event twice.
    if (_subscribed.Get() == skeleton && _eventData) return true;
    engine::SkeletonData* data = skeleton->skeletonData();
    _eventData = data ? data->FindEvent(name) : nullptr;
    if (!_eventData) return false;
    // Added under the owner's key, since that key is all Release has to find the handler again.
    skeleton->state().onEvent.Add(
        [handler = std::move(handler)](engine::TrackEntry&, const engine::Event& e) { handler(e); }, owner);
    _subscribed = skeleton;
    return true;
}

void AnimationEventLink::Release(const void* owner) {
    // The reference is empty when nothing was ever subscribed, and then there is nothing to
    // remove.
    if (engine::SkeletonAnimation* skeleton = _subscribed.Get()) skeleton->state().onEvent.RemoveKey(owner);
    _subscribed = nullptr;
}

bool PlayAnimationTask::Subscribe() {
    return _event.Subscribe(_skeleton.Get(), _eventName, this,
                            [this](const engine::Event& e) { OnAnimationEvent(e); });
}

void PlayAnimationTask::EngineAwake() {
    Task::EngineAwake();
    Subscribe();
}

void PlayAnimationTask::OnDestroy() {
    // The handler captures this task, so it has to leave the skeleton's event list before the task
    // is gone.
    _event.Release(this);
    Task::OnDestroy();
}

void PlayAnimationTask::Begin() {
    Task::Begin();
    // The skeleton's data may arrive after the graph was created; look the event up again then.
    if (!_event.Event()) Subscribe();
    if (_waitingForCompletion) return;
    // An animation that is already playing is left to go on instead of being restarted from its
    // beginning.
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get(); skeleton && !skeleton->IsPlaying(_animation))
        skeleton->SetAnimation(0, _animation, _loop);
    SetIsCompleted(true);
}

void PlayAnimationTask::Run() {
    Task::Run();
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton) {
        // Nothing to play: the step does not hang on a missing skeleton.
        SetIsCompleted(true);
        return;
    }
    if (!skeleton->IsPlaying(_animation)) {
        // Returns right after starting, so completion is first asked for on a later Run, when this
        // animation is the current one.
        skeleton->SetAnimation(0, _animation, _loop);
        return;
    }
    if (_waitingForCompletion && skeleton->IsCurrentAnimationComplete()) SetIsCompleted(true);
}

void PlayAnimationTask::OnAnimationEvent(const engine::Event& e) {
    // The subscription lasts as long as the task, so events also arrive while the step is not
    // running; those and other events of the skeleton are dropped.
    if (!IsRunning() || e.data != _event.Event()) return;
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->IsPlaying(_animation)) return;
    // Marked complete before the listeners are called, so they already find the step finished.
    SetIsCompleted(true);
    _onEventTrigger.Invoke();
}

void PlayAnimationMultipleSkeletons::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_skeletons", _skeletons);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_loop", _loop);
    f("_waitingForCompletion", _waitingForCompletion);
    f("_onEventTrigger", _onEventTrigger);
}

bool PlayAnimationMultipleSkeletons::Subscribe() {
    // An empty list passes a null skeleton, which the link refuses by returning false.
    return _event.Subscribe(_skeletons.empty() ? nullptr : _skeletons.front().Get(), _eventName, this,
                            [this](const engine::Event& e) { OnAnimationEvent(e); });
}

void PlayAnimationMultipleSkeletons::EngineAwake() {
    Task::EngineAwake();
    Subscribe();
}

void PlayAnimationMultipleSkeletons::OnDestroy() {
    _event.Release(this);
    Task::OnDestroy();
}

void PlayAnimationMultipleSkeletons::Begin() {
    Task::Begin();
    if (!_event.Event()) Subscribe();
    if (_waitingForCompletion) return;
    for (const auto& ref : _skeletons)
        if (engine::SkeletonAnimation* skeleton = ref.Get(); skeleton && !skeleton->IsPlaying(_animation))
            skeleton->SetAnimation(0, _animation, _loop);
    SetIsCompleted(true);
}

void PlayAnimationMultipleSkeletons::Run() {
    Task::Run();
    // Starts as true and is only ever cleared, so one unfinished skeleton of three holds the step,
    // while an empty list or one with only missing skeletons completes at once.
    bool done = true;
    for (const auto& ref : _skeletons) {
        engine::SkeletonAnimation* skeleton = ref.Get();
        if (!skeleton) continue;  // a missing skeleton does not hold the step
        // This is checked on every Run: a skeleton that has meanwhile changed to another animation
        // is started again and holds the step once more.
        if (!skeleton->IsPlaying(_animation)) {
            skeleton->SetAnimation(0, _animation, _loop);
            done = false;  // started this frame: not complete
            continue;
        }
        if (_waitingForCompletion && !skeleton->IsCurrentAnimationComplete()) done = false;
    }
    if (done) SetIsCompleted(true);
}

void PlayAnimationMultipleSkeletons::OnAnimationEvent(const engine::Event& e) {
    if (e.data != _event.Event()) return;
    engine::SkeletonAnimation* first = _skeletons.empty() ? nullptr : _skeletons.front().Get();
    if (!first || !first->IsPlaying(_animation)) return;
    // The event on the first skeleton completes the step for all of them, even while the others
    // are still playing.
    SetIsCompleted(true);
    _onEventTrigger.Invoke();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::PlayAnimationTask);
ENGINE_COMPONENT(Framework::Tasks::PlayAnimationMultipleSkeletons);
