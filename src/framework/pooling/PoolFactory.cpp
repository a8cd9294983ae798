/*
 * Turns static calls into work on the scene's PoolManager, looked up afresh through Service so
 * that no pointer to it is kept between calls. The spawn forms share SpawnAt, which has the
 * instance active at a world pose before any parent is applied, so spawn listeners see it before
 * it is moved under its new parent. Delayed and repeated work holds engine Refs and resolves them
 * when it runs, because the objects may be gone by then. GetPool reads TrashMan's bins, which are
 * separate from PoolManager's pools.
 */
#include "framework/pooling/PoolFactory.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/pooling/PoolManager.h"
#include "framework/pooling/TrashMan.h"

namespace BrackwynGames::Pooling {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

PoolManager* Service(const char* operation) {
    PoolManager* m = PoolManager::Instance();
    if (!m) engine::Log::Error("PoolFactory.{}: the scene has no pool service", operation);
    return m;
}

// Leaves automatic warming at its default of off, so a template without a pool yields a plain copy
// and no pool is created for it.
GameObject* SpawnAt(GameObject* prefab, Vector3 position, Quaternion rotation) {
    PoolManager* m = Service("Spawn");
    return m ? m->spawnObject(prefab, position, rotation) : nullptr;
}

}  // namespace

void PoolFactory::WarmPool(GameObject* prefab, int size) {
    if (PoolManager* m = Service("WarmPool")) m->warmPool(prefab, size);
}

void PoolFactory::WarmPool(GameObject* prefab, int size, std::function<GameObject*()> warmFunc) {
    if (PoolManager* m = Service("WarmPool")) m->warmPool(prefab, size, std::move(warmFunc));
}

void PoolFactory::ResetPool() {
    if (PoolManager* m = Service("ResetPool")) m->resetPool();
}

GameObject* PoolFactory::Spawn(GameObject* prefab) {
    return SpawnAt(prefab, Vector3::Zero(), Quaternion::Identity());
}

GameObject* PoolFactory::Spawn(GameObject* prefab, Vector3 position, Quaternion rotation) {
    return SpawnAt(prefab, position, rotation);
}

GameObject* PoolFactory::Spawn(GameObject* prefab, GameObject* parent, Vector3 position) {
    GameObject* go = SpawnAt(prefab, position, Quaternion::Identity());
    // Without a parent the instance stays where the pool had it, which is under the pool's root if
    // MakeInstance or a give-back put it there.
    if (go && parent) go->transform()->SetParent(parent->transform(), true);
    return go;
}

GameObject* PoolFactory::Spawn(GameObject* prefab, Transform* parent, Vector3 localPosition,
                               Quaternion rotation) {
    GameObject* go = SpawnAt(prefab, Vector3::Zero(), rotation);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, true);
    // The local pose has to follow SetParent: keeping the world pose while changing parent
    // recomputes the local one and would overwrite values set earlier.
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalRotation(rotation);
    return go;
}

GameObject* PoolFactory::Spawn(GameObject* prefab, Transform* parent) {
    GameObject* go = SpawnAt(prefab, Vector3::Zero(), Quaternion::Identity());
    if (!go) return nullptr;
    go->transform()->SetParent(parent, true);
    go->transform()->SetLocalPosition(Vector3::Zero());
    go->transform()->SetLocalRotation(Quaternion::Identity());
    return go;
}

GameObject* PoolFactory::SpawnUnder(GameObject* prefab, Transform* parent, Quaternion rotation) {
    GameObject* go = SpawnAt(prefab, Vector3::Zero(), rotation);
    if (go) go->transform()->SetParent(parent, true);
    return go;
}

GameObject* PoolFactory::SpawnUnderAndZero(GameObject* prefab, GameObject* parent, Quaternion rotation,
                                           bool worldPositionStays) {
    GameObject* go = SpawnAt(prefab, Vector3::Zero(), rotation);
    if (!go) return nullptr;
    go->transform()->SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
    // From here the rotation argument is replaced; it holds during activation and the spawn event.
    go->transform()->SetLocalPosition(Vector3::Zero());
    go->transform()->SetLocalRotation(Quaternion::Identity());
    return go;
}

void PoolFactory::Despawn(GameObject* go) {
    // Tested before Service, so giving back nothing logs no error even in a scene without a pool
    // service.
    if (!go) return;
    if (PoolManager* m = Service("Despawn")) m->releaseObject(go);
}

void PoolFactory::Despawn(Transform* trans) {
    if (trans) Despawn(trans->gameObject());
}

void PoolFactory::Despawn(GameObject* go, float delay) {
    if (!go) return;
    PoolManager* m = Service("Despawn");
    if (!m) return;
    // The spawn this give-back belongs to: a give-back or a new spawn in between changes it.
    engine::Ref<GameObject> target(go);
    // For example, a first spawn makes the count 1 and 1 is recorded here. If the object is given
    // back (2) and spawned again (3) before the delay ends, 1 differs from 3 and the callback
    // leaves it alone. A plain copy reads 0 both times, so it passes the comparison and
    // releaseObject destroys it.
    uint64_t generation = m->SpawnGeneration(go);
    go->engine().routines().Schedule(
        [target, generation] {
            GameObject* obj = target.Get();
            // A plain copy given back early keeps generation 0, so the comparison below cannot
            // tell; the pending destroy request is what stops a second give-back.
            if (!obj || obj->IsDestroyRequested()) return;
            PoolManager* now = PoolManager::Instance();
            if (!now || now->SpawnGeneration(obj) != generation) return;
            now->releaseObject(obj);
        },
        delay);
}

void PoolFactory::Despawn(Transform* trans, float delay) {
    if (trans) Despawn(trans->gameObject(), delay);
}

void PoolFactory::DespawnMovingAway(GameObject* go, Vector3 position) {
    if (!go) return;
    go->transform()->SetPosition(position);
    Despawn(go);
}

void PoolFactory::ContinuousSpawn(GameObject* prefab, Vector3 position, Quaternion rotation, int amount,
                                  float period, SpawnedCallback spawnedCallback, EndCallback endCallback) {
    PoolManager* m = Service("ContinuousSpawn");
    if (!m) return;
    engine::Ref<GameObject> source(prefab);
    // Everything the routine needs is passed as a parameter and not captured: parameters are
    // copied into the coroutine frame, while the lambda object is a temporary that is gone after
    // this statement, long before the routine resumes.
    m->StartCoroutine([](engine::Ref<GameObject> tmpl, Vector3 pos, Quaternion rot, int count, float wait,
                         SpawnedCallback spawned, EndCallback ended) -> engine::Routine {
        int index = 0;
        while (true) {
            GameObject* instance = SpawnAt(tmpl.Get(), pos, rot);
            // The instance is null when the template has been destroyed or the pool service is
            // missing, and the index still advances, so a callback must accept null.
            if (spawned) spawned(instance, index);
            ++index;
            // Tested after the increment and before the wait, so no period follows the last spawn.
            // With amount 3 and period 0.5 the indices are 0, 1 and 2, with two waits, and
            // endCallback runs straight after index 2.
            if (index == count) {
                if (ended) ended();
                co_return;
            }
            co_await engine::WaitForSeconds{wait};
        }
    }(source, position, rotation, amount, period, std::move(spawnedCallback), std::move(endCallback)));
}

std::vector<GameObject*> PoolFactory::GetPool(GameObject* prefab) {
    // Looks up by the template's own id; the returned vector is the caller's, so changing it does
    // not alter the bin.
    TrashManRecycleBin* bin = TrashMan::recycleBinForGameObject(prefab);
    return bin ? bin->PrefabPool() : std::vector<GameObject*>{};
}

}  // namespace BrackwynGames::Pooling
