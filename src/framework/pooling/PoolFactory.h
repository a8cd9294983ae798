#pragma once
// The facade through which game code warms pools, spawns and gives back battle objects. Every spawn
// goes through the scene's pool service at a world pose (the origin where a form has none), then
// applies its parenting and local pose. Without a pool service in the scene a call logs an error and
// does nothing (spawns give none).
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace BrackwynGames::Pooling {

class PoolFactory {
public:
    using SpawnedCallback = std::function<void(engine::GameObject* instance, int index)>;
    using EndCallback = std::function<void()>;

    static void WarmPool(engine::GameObject* prefab, int size);
    static void WarmPool(engine::GameObject* prefab, int size, std::function<engine::GameObject*()> warmFunc);
    // Forgets every pool and live-instance entry; no object is destroyed or deactivated.
    static void ResetPool();

    static engine::GameObject* Spawn(engine::GameObject* prefab);
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Vector3 position,
                                     engine::Quaternion rotation);
    // At position, then under parent keeping the world pose.
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::GameObject* parent,
                                     engine::Vector3 position);
    // At the origin with rotation, under parent, then at that local position and local rotation.
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent,
                                     engine::Vector3 localPosition, engine::Quaternion rotation);
    // At the origin, under parent keeping the world pose, then local position zero and no local rotation.
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent);

    // Typed forms: the instance's component of type T (none when it has none).
    template <class T>
    static T* Spawn(engine::GameObject* prefab) {
        return Component<T>(Spawn(prefab));
    }
    template <class T>
    static T* Spawn(engine::GameObject* prefab, engine::Vector3 position, engine::Quaternion rotation) {
        return Component<T>(Spawn(prefab, position, rotation));
    }
    template <class T>
    static T* Spawn(engine::GameObject* prefab, engine::Transform* parent, engine::Vector3 localPosition,
                    engine::Quaternion rotation) {
        return Component<T>(Spawn(prefab, parent, localPosition, rotation));
    }
    // At the origin with rotation, under parent keeping the world pose.
    template <class T>
    static T* Spawn(engine::GameObject* prefab, engine::Transform* parent, engine::Quaternion rotation) {
        return Component<T>(SpawnUnder(prefab, parent, rotation));
    }
    // At the origin with rotation, under parent (keeping the world pose when asked), then local position
    // zero and no local rotation.
    template <class T>
    static T* Spawn(engine::GameObject* prefab, engine::GameObject* parent, engine::Quaternion rotation,
                    bool worldPositionStays = true) {
        return Component<T>(SpawnUnderAndZero(prefab, parent, rotation, worldPositionStays));
    }

    // Gives the object back to the pool service (an object no pool owns is destroyed); none is ignored.
    static void Despawn(engine::GameObject* go);
    static void Despawn(engine::Transform* trans);
    // Gives the object back after delay seconds, if it still exists and has not been given back (or
    // spawned again) in between: a later spawn of the same pooled object is never touched.
    static void Despawn(engine::GameObject* go, float delay);
    static void Despawn(engine::Transform* trans, float delay);
    // Moves the object to the world position, then gives it back.
    static void DespawnMovingAway(engine::GameObject* go, engine::Vector3 position);
    // Spawns amount instances at the pose, one every period seconds (the first at once), calling
    // spawnedCallback with each and its index, then endCallback. Runs as a routine of the pool service.
    static void ContinuousSpawn(engine::GameObject* prefab, engine::Vector3 position,
                                engine::Quaternion rotation, int amount, float period,
                                SpawnedCallback spawnedCallback = {}, EndCallback endCallback = {});
    // The inactive copies held by the TrashMan bin of that template (empty without one).
    static std::vector<engine::GameObject*> GetPool(engine::GameObject* prefab);

private:
    template <class T>
    static T* Component(engine::GameObject* go) {
        return go ? go->GetInterface<T>() : nullptr;
    }
    static engine::GameObject* SpawnUnder(engine::GameObject* prefab, engine::Transform* parent,
                                          engine::Quaternion rotation);
    static engine::GameObject* SpawnUnderAndZero(engine::GameObject* prefab, engine::GameObject* parent,
                                                 engine::Quaternion rotation, bool worldPositionStays);
};

}  // namespace BrackwynGames::Pooling
