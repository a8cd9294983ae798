#pragma once
// The scene's registry of scored areas and its point queries. Each query walks the areas in
// registration order, skips destroyed ones, and the first match answers. Score tests are strict: an
// area whose score equals the threshold (or 0) does not match.
#include <typeinfo>
#include <vector>

#include "battle/actors/pathfinding/BaseArea.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/util/SceneSingleton.h"

namespace Framework::PathFinding {

class AreaManager : public BrackwynGames::Util::SceneSingleton<AreaManager> {
public:
    void AddArea(BaseArea* area);
    void RemoveArea(BaseArea* area);
    const std::vector<engine::Ref<BaseArea>>& Areas() const { return _areas; }

    // A danger area (score below 0) of any side contains the point.
    bool InsideNegativeArea(engine::Vector3 position) const {
        return GetFirstNegativeArea(position) != nullptr;
    }
    // ... of the given side.
    bool InsideNegativeArea(engine::Vector3 position, int groupId) const {
        return GetFirstNegativeArea(position, groupId) != nullptr;
    }
    // An area of the given side whose score is below the threshold contains the point.
    bool InsideNegativeArea(engine::Vector3 position, int groupId, float scoreThreshold) const;
    BaseArea* GetFirstNegativeArea(engine::Vector3 position) const;
    BaseArea* GetFirstNegativeArea(engine::Vector3 position, int groupId) const;

    // An area whose own type is exactly T (not a type derived from T) contains the point.
    template <class T>
    bool InsideAreaOfType(engine::Vector3 position) const {
        return FindInsideAreaOfType<T>(position) != nullptr;
    }
    template <class T>
    T* FindInsideAreaOfType(engine::Vector3 position) const {
        for (const auto& ref : _areas) {
            BaseArea* area = ref.Get();
            if (area && typeid(*area) == typeid(T) && area->Contains(position)) return static_cast<T*>(area);
        }
        return nullptr;
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<BaseArea>> _areas;
};

}  // namespace Framework::PathFinding
