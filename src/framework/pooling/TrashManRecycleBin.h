#pragma once
// One template's recycle bin of the name-keyed pool service: a stack of inactive copies, with optional
// hard limit and culling of excess copies.
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/events/MulticastEvent.h"

namespace BrackwynGames::Pooling {

class TrashMan;

class TrashManRecycleBin {
public:
    engine::Ref<engine::GameObject> prefab;
    int instancesToPreallocate = 5;
    int instancesToAllocateIfEmpty = 1;
    bool imposeHardLimit = false;
    int hardLimit = 5;
    bool cullExcessPrefabs = false;
    int instancesToMaintainInPool = 5;
    float cullInterval = 10;
    bool automaticallyRecycleParticleSystems = false;
    bool persistBetweenScenes = false;  // read by nothing

    EventSystem::MulticastEvent<engine::GameObject*> onSpawnedEvent;
    EventSystem::MulticastEvent<engine::GameObject*> onDespawnedEvent;

    void Fields(engine::FieldVisitor& f) {
        f("prefab", prefab);
        f("instancesToPreallocate", instancesToPreallocate);
        f("instancesToAllocateIfEmpty", instancesToAllocateIfEmpty);
        f("imposeHardLimit", imposeHardLimit);
        f("hardLimit", hardLimit);
        f("cullExcessPrefabs", cullExcessPrefabs);
        f("instancesToMaintainInPool", instancesToMaintainInPool);
        f("cullInterval", cullInterval);
        f("automaticallyRecycleParticleSystems", automaticallyRecycleParticleSystems);
        f("persistBetweenScenes", persistBetweenScenes);
    }

    const std::string& PrefabName() const { return _prefabName; }
    // The inactive copies waiting in the stack, bottom first.
    std::vector<engine::GameObject*> PrefabPool() const;
    int SpawnedInstanceCount() const { return _spawnedInstanceCount; }
    bool MadeInstance(int instanceId) const { return _instanceIdSet.count(instanceId) > 0; }

    // Used by TrashMan.
    void Initialize(TrashMan& owner);
    void Allocate(int count);
    engine::GameObject* Pop();
    // Pops an instance and raises onSpawnedEvent; none at the hard limit.
    engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation);
    // Takes an instance back; false (and nothing changes) when it is already waiting in the stack.
    bool Despawn(engine::GameObject* go);
    void CullExcessObjects();
    // Empties the stack, destroying the copies when asked.
    void Clear(bool destroyObjects);

private:
    TrashMan* owner_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _gameObjectPool;  // the stack, top at the back
    std::unordered_set<int> _inStack;
    float _timeOfLastCull = std::numeric_limits<float>::lowest();
    int _spawnedInstanceCount = 0;
    std::string _prefabName;
    std::unordered_set<int> _instanceIdSet;
};

}  // namespace BrackwynGames::Pooling
