/*
 * Stores areas as references in registration order and answers point queries by linear search.
 * Callers add and remove areas; a destroyed one is passed over by the queries even if it is still
 * listed.
 */
#include "battle/actors/pathfinding/AreaManager.h"

#include <algorithm>

#include "engine/Reflection.h"

namespace Framework::PathFinding {

void AreaManager::Awake() {
    SceneSingleton<AreaManager>::Awake();
    _areas.reserve(10);
}

// Null and already listed areas are ignored, so registering twice is harmless.
void AreaManager::AddArea(BaseArea* area) {
    if (!area || std::find(_areas.begin(), _areas.end(), area) != _areas.end()) return;
    _areas.emplace_back(area);
}

void AreaManager::RemoveArea(BaseArea* area) {
    auto it = std::find(_areas.begin(), _areas.end(), area);
    if (it != _areas.end()) _areas.erase(it);
}

bool AreaManager::InsideNegativeArea(engine::Vector3 position, int groupId, float scoreThreshold) const {
    for (const auto& ref : _areas) {
        const BaseArea* area = ref.Get();
        // The cheap score and side tests run before the virtual Contains. With a threshold of -5,
        // a score of -10 matches but -5 does not; a positive threshold also admits areas that are
        // not negative.
        if (area && area->Score() < scoreThreshold && area->GroupId() == groupId && area->Contains(position))
            return true;
    }
    return false;
}

BaseArea* AreaManager::GetFirstNegativeArea(engine::Vector3 position) const {
    for (const auto& ref : _areas) {
        BaseArea* area = ref.Get();
        if (area && area->Score() < 0 && area->Contains(position)) return area;
    }
    return nullptr;
}

BaseArea* AreaManager::GetFirstNegativeArea(engine::Vector3 position, int groupId) const {
    for (const auto& ref : _areas) {
        BaseArea* area = ref.Get();
        if (area && area->Score() < 0 && area->GroupId() == groupId && area->Contains(position)) return area;
    }
    return nullptr;
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::AreaManager);
