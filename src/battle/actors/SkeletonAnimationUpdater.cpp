/*
 * Registered skeletons advance in the order they were added, all with the same frame time. The id
 * set refuses duplicates, which would run an animation at double speed, so list and set must
 * change together. The static calls do nothing while the scene has no instance.
 */
#include "battle/actors/SkeletonAnimationUpdater.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Framework {

void SkeletonAnimationUpdater::AddSkeleton(engine::SkeletonAnimation* skeleton) {
    if (SkeletonAnimationUpdater* u = Instance()) u->addSkeleton(skeleton);
}

void SkeletonAnimationUpdater::RemoveSkeleton(engine::SkeletonAnimation* skeleton) {
    if (SkeletonAnimationUpdater* u = Instance()) u->removeSkeleton(skeleton);
}

void SkeletonAnimationUpdater::Awake() {
    SceneSingleton<SkeletonAnimationUpdater>::Awake();
    // Anything registered before Awake is dropped here.
    _skeletons.clear();
    _skeletons.reserve(60);
    _lookup.clear();
}

void SkeletonAnimationUpdater::addSkeleton(engine::SkeletonAnimation* skeleton) {
    if (!skeleton || !_lookup.insert(skeleton->GetInstanceID()).second) return;
    _skeletons.push_back(skeleton);
}

void SkeletonAnimationUpdater::removeSkeleton(engine::SkeletonAnimation* skeleton) {
    if (!skeleton || !_lookup.erase(skeleton->GetInstanceID())) return;
    std::erase_if(_skeletons,
                  [&](const engine::Ref<engine::SkeletonAnimation>& s) { return s.Get() == skeleton; });
}

void SkeletonAnimationUpdater::Update() {
    float dt = engine::Time::deltaTime();
    // The loop goes by index and reads the size anew each turn, so a skeleton added during an
    // update cannot invalidate it.
    for (size_t i = 0; i < _skeletons.size(); ++i)
        if (engine::SkeletonAnimation* s = _skeletons[i].Get()) s->Update(dt);
}

}  // namespace Framework

ENGINE_COMPONENT(Framework::SkeletonAnimationUpdater);
