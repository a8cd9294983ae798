#pragma once
// The scene service that ticks every registered AutoSortingLayer late in each frame, in registration
// order.
#include <unordered_set>
#include <vector>

#include "engine/Ref.h"
#include "framework/util/AutoSortingLayer.h"
#include "framework/util/SceneSingleton.h"

namespace Framework {

class SortingLayerUpdater : public BrackwynGames::Util::SceneSingleton<SortingLayerUpdater> {
public:
    SortingLayerUpdater() { _sortingLayers.reserve(50); }
    // Forward to the scene's instance (nothing without one).
    static void Add(Util::AutoSortingLayer* autoSortingLayer);
    static void Remove(Util::AutoSortingLayer* autoSortingLayer);
    size_t Count() const { return _sortingLayers.size(); }

protected:
    void LateUpdate() override;

private:
    std::vector<engine::Ref<Util::AutoSortingLayer>> _sortingLayers;
    std::unordered_set<int> _lookup;  // object ids of the registered components
};

}  // namespace Framework
