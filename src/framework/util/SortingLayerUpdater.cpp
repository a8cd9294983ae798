/*
 * Keeps one list of sorting layers and ticks them late in the frame, all with the same time value.
 * Add and Remove look up the scene's instance without creating it, so calls made while no service
 * exists do nothing. A set of object ids beside the list lets both turn away a repeated call
 * without scanning.
 */
#include "framework/util/SortingLayerUpdater.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework {

void SortingLayerUpdater::Add(Util::AutoSortingLayer* autoSortingLayer) {
    SortingLayerUpdater* u = DoesInstanceExist();
    if (!u || !autoSortingLayer) return;
    // insert reports false for an id already held, so a second Add for the same object changes
    // nothing.
    if (!u->_lookup.insert(autoSortingLayer->gameObject()->GetInstanceID()).second) return;
    u->_sortingLayers.emplace_back(autoSortingLayer);
}

void SortingLayerUpdater::Remove(Util::AutoSortingLayer* autoSortingLayer) {
    SortingLayerUpdater* u = DoesInstanceExist();
    if (!u || !autoSortingLayer) return;
    if (!u->_lookup.erase(autoSortingLayer->gameObject()->GetInstanceID())) return;
    std::erase_if(u->_sortingLayers,
                  [autoSortingLayer](const auto& r) { return r.Get() == autoSortingLayer; });
}

void SortingLayerUpdater::LateUpdate() {
    const float now = engine::Time::time();
    // By index over a list that a tick may change (a sorted object disabling another).
    for (size_t i = 0; i < _sortingLayers.size(); ++i)
        if (Util::AutoSortingLayer* s = _sortingLayers[i].Get()) s->Tick(now);
    std::erase_if(_sortingLayers, [](const auto& r) { return !r; });
}

}  // namespace Framework

ENGINE_COMPONENT(Framework::SortingLayerUpdater);
