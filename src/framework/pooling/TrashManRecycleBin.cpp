/*
 * Keeps copies of one template in circulation: Pop takes one from the back of the stack and
 * Despawn pushes it back there, so the copy returned last is handed out first. Initialize has to
 * run before the rest, because Allocate makes nothing until it has an owner. The id set _inStack
 * mirrors what waits in the stack, which lets Despawn refuse a second return, while
 * _spawnedInstanceCount tracks the copies that are out and is what the hard limit is checked
 * against in Pop.
 */
#include "framework/pooling/TrashManRecycleBin.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/pooling/TrashMan.h"

namespace BrackwynGames::Pooling {

// Copies destroyed while waiting are left out, so the result can be shorter than the stack itself.
std::vector<engine::GameObject*> TrashManRecycleBin::PrefabPool() const {
    std::vector<engine::GameObject*> out;
    for (auto& ref : _gameObjectPool)
        if (engine::GameObject* go = ref.Get()) out.push_back(go);
    return out;
}

void TrashManRecycleBin::Initialize(TrashMan& owner) {
    owner_ = &owner;
    _gameObjectPool.clear();
    _inStack.clear();
    _prefabName = prefab ? prefab->name() : std::string();
    _instanceIdSet.clear();
    Allocate(instancesToPreallocate);
}

// Under a hard limit the count is cut to the room left in the stack: with hardLimit 5, 3 copies
// waiting and count 4, 3 + 4 exceeds 5 and only 2 are made. A stack already over the limit gives a
// negative count, and the loop then makes none.
void TrashManRecycleBin::Allocate(int count) {
    if (!prefab || !owner_) return;
    if (imposeHardLimit && static_cast<int>(_gameObjectPool.size()) + count > hardLimit)
        count = hardLimit - static_cast<int>(_gameObjectPool.size());
    engine::Engine& e = owner_->gameObject()->engine();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = e.Instantiate(prefab.Get());
        go->SetName(prefab->name());
        go->transform()->SetParent(owner_->transform(), false);
        go->SetActive(false);
        _instanceIdSet.insert(go->GetInstanceID());
        _gameObjectPool.emplace_back(go);
        _inStack.insert(go->GetInstanceID());
    }
}

// Gives null at the hard limit or when no copy can be made. The copy comes back still inactive,
// since nothing here or in Spawn activates it.
engine::GameObject* TrashManRecycleBin::Pop() {
    if (imposeHardLimit && _spawnedInstanceCount >= hardLimit) return nullptr;
    while (true) {
        while (!_gameObjectPool.empty() && !_gameObjectPool.back()) {
            _gameObjectPool.pop_back();  // destroyed by other code while waiting
        }
        if (!_gameObjectPool.empty()) break;
        size_t before = _gameObjectPool.size();
        Allocate(instancesToAllocateIfEmpty);
        // A setting below 1 (or a hard limit) adds nothing: give none rather than loop forever.
        if (_gameObjectPool.size() == before) return nullptr;
    }
    ++_spawnedInstanceCount;
    engine::GameObject* go = _gameObjectPool.back().Get();
    _gameObjectPool.pop_back();
    // The id must leave _inStack together with the copy, or the later Despawn would reject it as
    // given back already.
    _inStack.erase(go->GetInstanceID());
    return go;
}

engine::GameObject* TrashManRecycleBin::Spawn(engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* go = Pop();
    if (!go) return nullptr;
    onSpawnedEvent.Invoke(go);
    if (automaticallyRecycleParticleSystems)
        engine::Log::Error("Recycle bin '{}': '{}' has no particle system to time its return by", _prefabName,
                           go->name());
    return go;
}

bool TrashManRecycleBin::Despawn(engine::GameObject* go) {
    if (!go) return false;
    if (_inStack.count(go->GetInstanceID())) {
        // Pushing it twice would hand the same object out twice.
        engine::Log::Warning("Recycle bin '{}': '{}' was given back already", _prefabName, go->name());
        return false;
    }
    go->SetActive(false);
    --_spawnedInstanceCount;
    _gameObjectPool.emplace_back(go);
    _inStack.insert(go->GetInstanceID());
    // Raised last, so listeners find the object inactive and already counted as waiting.
    onDespawnedEvent.Invoke(go);
    return true;
}

void TrashManRecycleBin::CullExcessObjects() {
    if (!cullExcessPrefabs || static_cast<int>(_gameObjectPool.size()) <= instancesToMaintainInPool) return;
    // _timeOfLastCull starts at the lowest float, so the first cull never waits. After a cull at
    // time 30 with an interval of 10, the next needs a time above 40.
    if (engine::Time::time() <= _timeOfLastCull + cullInterval) return;
    _timeOfLastCull = engine::Time::time();
    for (int n = instancesToMaintainInPool;
         static_cast<int>(_gameObjectPool.size()) >= n && !_gameObjectPool.empty(); ++n) {
        engine::GameObject* go = _gameObjectPool.back().Get();
        _gameObjectPool.pop_back();
        if (!go) continue;
        _inStack.erase(go->GetInstanceID());
        _instanceIdSet.erase(go->GetInstanceID());
        go->engine().Destroy(go);
    }
}

// Reaches only the waiting copies; those currently spawned are left alone. Without destroyObjects
// the copies stay alive and the bin merely forgets them.
void TrashManRecycleBin::Clear(bool destroyObjects) {
    while (!_gameObjectPool.empty()) {
        engine::GameObject* go = _gameObjectPool.back().Get();
        _gameObjectPool.pop_back();
        if (go && destroyObjects) go->engine().Destroy(go);
    }
    _inStack.clear();
}

}  // namespace BrackwynGames::Pooling
