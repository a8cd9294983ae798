#pragma once
// The scene's pool service: one pool of instances per template, and the pool of every live instance it
// handed out. Instances are made inactive (under root when set) at warm time, spawned active at the
// caller's pose, and given back inactive again. A template no pool was warmed for is copied afresh on
// every spawn, and such a copy is destroyed when given back.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/events/MulticastEvent.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/PooledInstance.h"
#include "framework/util/SceneSingleton.h"

namespace BrackwynGames::Pooling {

class PoolManager : public Util::SceneSingleton<PoolManager> {
public:
    using GameObjectEvent = EventSystem::MulticastEvent<engine::GameObject*>;
    using Pool = ObjectPool<PooledInstance, PooledInstance::Hash>;

    // Process-wide events: each instance a pool makes, every spawned object, every pooled object given back.
    static GameObjectEvent& OnWarmingEvent();
    static GameObjectEvent& OnSpawnEvent();
    static GameObjectEvent& OnDespawnEvent();

    // Forward to the scene's instance; without one they log an error and do nothing (or give none).
    static void WarmPool(engine::GameObject* prefab, int size);
    static void WarmPool(engine::GameObject* prefab, int size, std::function<engine::GameObject*()> warmFunc);
    static engine::GameObject* SpawnObject(engine::GameObject* prefab);
    static engine::GameObject* SpawnObject(engine::GameObject* prefab, engine::Vector3 position,
                                           engine::Quaternion rotation);
    static void ReleaseObject(engine::GameObject* clone);
    static void ResetPool();

    // Warming never grows or refills an existing pool.
    void warmPool(engine::GameObject* prefab, int size);
    void warmPool(engine::GameObject* prefab, int size, std::function<engine::GameObject*()> warmFunc);
    engine::GameObject* spawnObject(engine::GameObject* prefab, engine::Vector3 position,
                                    engine::Quaternion rotation, bool autoWarmPool = false,
                                    int warmAmount = 5);
    void releaseObject(engine::GameObject* clone);
    void resetPool();

    bool HasPool(const engine::GameObject* prefab) const;
    const Pool* PoolOf(const engine::GameObject* prefab) const;
    // Whether the object is a live instance handed out by one of the pools.
    bool IsSpawnedFromPool(const engine::GameObject* instance) const;
    // Changes every time a pooled instance is spawned or given back; delayed give-backs compare it.
    uint64_t SpawnGeneration(const engine::GameObject* instance) const;

    engine::Transform* Root() const { return root.Get(); }
    void SetRoot(engine::Transform* t) { root = t; }
    void Fields(engine::FieldVisitor& f) override { f("root", root); }

protected:
    void Awake() override { SceneSingleton<PoolManager>::Awake(); }

private:
    engine::GameObject* MakeInstance(engine::GameObject* prefab);
    engine::GameObject* PlainCopy(engine::GameObject* prefab, engine::Vector3 position,
                                  engine::Quaternion rotation);
    void Bump(int instanceId) { ++generations_[instanceId]; }

    engine::Ref<engine::Transform> root;
    std::unordered_map<int, std::unique_ptr<Pool>> templateLookup_;  // template instance id -> pool
    std::unordered_map<int, Pool*> instanceLookup_;                  // live instance id -> its pool
    std::unordered_map<int, uint64_t> generations_;
};

}  // namespace BrackwynGames::Pooling
