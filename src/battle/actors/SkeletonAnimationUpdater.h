#pragma once
// A scene service that advances a set of registered skeleton animations in one loop every frame, for
// owners that want their skeletons updated in a batch (set those skeletons to manual update).
#include <unordered_set>
#include <vector>

#include "engine/Ref.h"
#include "framework/util/SceneSingleton.h"

namespace engine {
class SkeletonAnimation;
}

namespace Framework {

class SkeletonAnimationUpdater : public BrackwynGames::Util::SceneSingleton<SkeletonAnimationUpdater> {
public:
    static void AddSkeleton(engine::SkeletonAnimation* skeleton);
    static void RemoveSkeleton(engine::SkeletonAnimation* skeleton);
    void addSkeleton(engine::SkeletonAnimation* skeleton);
    void removeSkeleton(engine::SkeletonAnimation* skeleton);
    size_t Count() const { return _skeletons.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletons;
    std::unordered_set<int> _lookup;
};

}  // namespace Framework
