/*
 * Keeps three maps keyed by instance id: template to pool, live instance to the pool it came from,
 * and a generation count per pooled instance. Warming builds a Pool around a factory lambda;
 * spawnObject takes an item from it, activates it and records it as live; releaseObject removes
 * that record and returns the item. The live record decides what a give-back means: with it the
 * object returns to its pool, without it the object is destroyed. The static forms find the
 * scene's instance and forward to it.
 */
#include "framework/pooling/PoolManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Pooling {

// Built on first use and kept until the process ends, so the same event serves one scene's
// PoolManager after another.
PoolManager::GameObjectEvent& PoolManager::OnWarmingEvent() {
    static GameObjectEvent e;
    return e;
}
PoolManager::GameObjectEvent& PoolManager::OnSpawnEvent() {
    static GameObjectEvent e;
    return e;
}
PoolManager::GameObjectEvent& PoolManager::OnDespawnEvent() {
    static GameObjectEvent e;
    return e;
}

namespace {
PoolManager* Service(const char* operation) {
    PoolManager* m = PoolManager::Instance();
    if (!m) engine::Log::Error("PoolManager.{}: the scene has no pool service", operation);
    return m;
}
}  // namespace

void PoolManager::WarmPool(engine::GameObject* prefab, int size) {
    if (PoolManager* m = Service("WarmPool")) m->warmPool(prefab, size);
}
void PoolManager::WarmPool(engine::GameObject* prefab, int size,
                           std::function<engine::GameObject*()> warmFunc) {
    if (PoolManager* m = Service("WarmPool")) m->warmPool(prefab, size, std::move(warmFunc));
}
engine::GameObject* PoolManager::SpawnObject(engine::GameObject* prefab) {
    return SpawnObject(prefab, engine::Vector3::Zero(), engine::Quaternion::Identity());
}
engine::GameObject* PoolManager::SpawnObject(engine::GameObject* prefab, engine::Vector3 position,
                                             engine::Quaternion rotation) {
    PoolManager* m = Service("SpawnObject");
    return m ? m->spawnObject(prefab, position, rotation, false, 5) : nullptr;
}
void PoolManager::ReleaseObject(engine::GameObject* clone) {
    if (PoolManager* m = Service("ReleaseObject")) m->releaseObject(clone);
}
void PoolManager::ResetPool() {
    if (PoolManager* m = Service("ResetPool")) m->resetPool();
}

engine::GameObject* PoolManager::MakeInstance(engine::GameObject* prefab) {
    // Copied while active, so the copy's creation hooks run once before it is first spawned.
    prefab->SetActive(true);
    engine::GameObject* copy = gameObject()->engine().Instantiate(prefab);
    // Listeners get the copy while it is still active and before it is placed under root.
    OnWarmingEvent().Invoke(copy);
    if (engine::Transform* r = root.Get()) copy->transform()->SetParent(r, false);
    copy->SetActive(false);
    prefab->SetActive(false);
    return copy;
}

engine::GameObject* PoolManager::PlainCopy(engine::GameObject* prefab, engine::Vector3 position,
                                           engine::Quaternion rotation) {
    engine::GameObject* copy = gameObject()->engine().Instantiate(prefab, position, rotation);
    // Needed because warming leaves the template inactive, and a copy of an inactive template
    // would start inactive too.
    copy->SetActive(true);
    return copy;
}

void PoolManager::warmPool(engine::GameObject* prefab, int size) {
    if (!prefab || HasPool(prefab)) return;
    prefab->SetActive(false);
    // The factory lambda lives as long as the pool and may run after the template is destroyed, so
    // it holds a Ref and yields an empty item in that case.
    engine::Ref<engine::GameObject> source(prefab);
    templateLookup_[prefab->GetInstanceID()] = std::make_unique<Pool>(
        [this, source]() -> PooledInstance {
            engine::GameObject* made = source ? MakeInstance(source.Get()) : nullptr;
            // Items compare and hash by id, so a failed one gets the next id negated to keep it
            // distinct: next ids 41 and 42 give -41 and -42, where a shared 0 would make the two
            // items equal.
            return PooledInstance{made,
                                  made ? made->GetInstanceID() : -gameObject()->engine().NextInstanceId()};
        },
        size);
}

// Here the template serves as the lookup key, and warmFunc does the whole making: the template is
// not switched off, OnWarmingEvent is not raised, and the result is neither put under root nor
// deactivated. The instance enters the pool in whatever state warmFunc leaves it.
void PoolManager::warmPool(engine::GameObject* prefab, int size,
                           std::function<engine::GameObject*()> warmFunc) {
    if (!prefab || !warmFunc || HasPool(prefab)) return;
    templateLookup_[prefab->GetInstanceID()] = std::make_unique<Pool>(
        [this, warmFunc = std::move(warmFunc)]() -> PooledInstance {
            engine::GameObject* made = warmFunc();
            return PooledInstance{made,
                                  made ? made->GetInstanceID() : -gameObject()->engine().NextInstanceId()};
        },
        size);
}

engine::GameObject* PoolManager::spawnObject(engine::GameObject* prefab, engine::Vector3 position,
                                             engine::Quaternion rotation, bool autoWarmPool, int warmAmount) {
    if (!prefab) return nullptr;
    engine::GameObject* instance = nullptr;
    auto it = templateLookup_.find(prefab->GetInstanceID());
    if (it == templateLookup_.end() && autoWarmPool) {
        warmPool(prefab, warmAmount);
        it = templateLookup_.find(prefab->GetInstanceID());
    }
    if (it == templateLookup_.end()) {
        instance = PlainCopy(prefab, position, rotation);  // belongs to no pool
    } else {
        Pool* pool = it->second.get();
        PooledInstance item = pool->GetItem();
        if (engine::GameObject* live = item.object.Get(); live && !live->IsDestroyRequested()) {
            // The pose is set before activation so that code run on enabling already sees the
            // object in its final place.
            live->transform()->SetPosition(position);
            live->transform()->SetRotation(rotation);
            live->SetActive(true);
            // Stored under the object's own instance id, which is how releaseObject finds the pool
            // again.
            instanceLookup_[item.id] = pool;
            Bump(item.id);
            instance = live;
        } else {
            // Destroyed while pooled: its slot stays taken, and this spawn is a plain copy.
            instance = PlainCopy(prefab, position, rotation);
        }
    }
    // Raised for plain copies as well, whereas releaseObject raises OnDespawnEvent just for
    // objects with a live record.
    OnSpawnEvent().Invoke(instance);
    return instance;
}

void PoolManager::releaseObject(engine::GameObject* clone) {
    if (!clone) return;
    clone->SetActive(false);
    auto it = instanceLookup_.find(clone->GetInstanceID());
    if (it == instanceLookup_.end()) {
        gameObject()->engine().Destroy(clone);  // no pool owns it (or it was given back already)
        return;
    }
    // Listeners see the object already inactive but still recorded as live, so IsSpawnedFromPool
    // answers true for it here.
    OnDespawnEvent().Invoke(clone);
    if (engine::Transform* r = root.Get()) clone->transform()->SetParent(r, false);
    // Read before the erase, which invalidates the iterator.
    Pool* pool = it->second;
    instanceLookup_.erase(it);
    pool->ReleaseItem(PooledInstance{clone, clone->GetInstanceID()});
    // Makes delayed give-backs recorded during the finished spawn stale.
    Bump(clone->GetInstanceID());
}

void PoolManager::resetPool() {
    // Both maps go together because instanceLookup_ holds raw pointers to pools that
    // templateLookup_ owns. Instances live at this point lose their record, so giving one back
    // later destroys it. The generation counts stay, so they carry on from their old values
    // instead of repeating them.
    templateLookup_.clear();
    instanceLookup_.clear();
}

bool PoolManager::HasPool(const engine::GameObject* prefab) const {
    return prefab && templateLookup_.count(prefab->GetInstanceID()) > 0;
}

const PoolManager::Pool* PoolManager::PoolOf(const engine::GameObject* prefab) const {
    if (!prefab) return nullptr;
    auto it = templateLookup_.find(prefab->GetInstanceID());
    return it == templateLookup_.end() ? nullptr : it->second.get();
}

bool PoolManager::IsSpawnedFromPool(const engine::GameObject* instance) const {
    return instance && instanceLookup_.count(instance->GetInstanceID()) > 0;
}

// Zero stands for an instance that was not handed out by a pool; the first pooled spawn makes it
// 1.
uint64_t PoolManager::SpawnGeneration(const engine::GameObject* instance) const {
    if (!instance) return 0;
    auto it = generations_.find(instance->GetInstanceID());
    return it == generations_.end() ? 0 : it->second;
}

}  // namespace BrackwynGames::Pooling

ENGINE_COMPONENT(BrackwynGames::Pooling::PoolManager);
