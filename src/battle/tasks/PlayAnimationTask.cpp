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

bool PlayAnimationTask::Subscribe() {
    if (_eventName.empty()) return false;
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton) return false;
    if (_subscribed.Get() == skeleton && _eventData) return true;
    engine::SkeletonData* data = skeleton->skeletonData();
    _eventData = data ? data->FindEvent(_eventName) : nullptr;
    if (!_eventData) return false;
    skeleton->state().onEvent.Add(
        [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); }, this);
    _subscribed = skeleton;
    return true;
}

void PlayAnimationTask::EngineAwake() {
    Task::EngineAwake();
    Subscribe();
}

void PlayAnimationTask::OnDestroy() {
    if (engine::SkeletonAnimation* skeleton = _subscribed.Get()) skeleton->state().onEvent.RemoveKey(this);
    _subscribed = nullptr;
    Task::OnDestroy();
}

void PlayAnimationTask::Begin() {
    Task::Begin();
    // The skeleton's data may arrive after the graph was created; look the event up again then.
    if (!_eventData) Subscribe();
    if (_waitingForCompletion) return;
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
        skeleton->SetAnimation(0, _animation, _loop);
        return;
    }
    if (_waitingForCompletion && skeleton->IsCurrentAnimationComplete()) SetIsCompleted(true);
}

void PlayAnimationTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    if (!IsRunning() || !_eventData || e.data != _eventData) return;
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->IsPlaying(_animation)) return;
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
    if (_eventName.empty() || _skeletons.empty()) return false;
    engine::SkeletonAnimation* first = _skeletons.front().Get();
    if (!first) return false;
    if (_subscribed.Get() == first && _eventData) return true;
    engine::SkeletonData* data = first->skeletonData();
    _eventData = data ? data->FindEvent(_eventName) : nullptr;
    if (!_eventData) return false;
    first->state().onEvent.Add(
        [this](engine::TrackEntry& entry, const engine::Event& e) { OnAnimationEvent(entry, e); }, this);
    _subscribed = first;
    return true;
}

void PlayAnimationMultipleSkeletons::EngineAwake() {
    Task::EngineAwake();
    Subscribe();
}

void PlayAnimationMultipleSkeletons::OnDestroy() {
    if (engine::SkeletonAnimation* skeleton = _subscribed.Get()) skeleton->state().onEvent.RemoveKey(this);
    _subscribed = nullptr;
    Task::OnDestroy();
}

void PlayAnimationMultipleSkeletons::Begin() {
    Task::Begin();
    if (!_eventData) Subscribe();
    if (_waitingForCompletion) return;
    for (const auto& ref : _skeletons)
        if (engine::SkeletonAnimation* skeleton = ref.Get(); skeleton && !skeleton->IsPlaying(_animation))
            skeleton->SetAnimation(0, _animation, _loop);
    SetIsCompleted(true);
}

void PlayAnimationMultipleSkeletons::Run() {
    Task::Run();
    bool done = true;
    for (const auto& ref : _skeletons) {
        engine::SkeletonAnimation* skeleton = ref.Get();
        if (!skeleton) continue;  // a missing skeleton does not hold the step
        if (!skeleton->IsPlaying(_animation)) {
            skeleton->SetAnimation(0, _animation, _loop);
            done = false;  // started this frame: not complete
            continue;
        }
        if (_waitingForCompletion && !skeleton->IsCurrentAnimationComplete()) done = false;
    }
    if (done) SetIsCompleted(true);
}

void PlayAnimationMultipleSkeletons::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    if (!_eventData || e.data != _eventData) return;
    engine::SkeletonAnimation* first = _skeletons.empty() ? nullptr : _skeletons.front().Get();
    if (!first || !first->IsPlaying(_animation)) return;
    SetIsCompleted(true);
    _onEventTrigger.Invoke();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::PlayAnimationTask);
ENGINE_COMPONENT(Framework::Tasks::PlayAnimationMultipleSkeletons);
