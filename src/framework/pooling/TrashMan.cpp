/*
 * Runs recycle bins, each serving one template, independently of PoolManager. Awake makes one
 * component the shared instance, registers its configured bins and starts the culling routine; the
 * static calls then work through that instance. A bin is found by its template's instance id, or
 * by the template's name, which is first resolved to that id. bins_ shares ownership of the bins
 * while the id map holds raw pointers, so entries must be added and removed together. A generation
 * count per object lets a delayed give-back recognise the spawn it was meant for.
 */
#include "framework/pooling/TrashMan.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace BrackwynGames::Pooling {

namespace {
engine::Ref<TrashMan> g_instance;  // the one TrashMan of the run; reads none once it is destroyed
}

TrashMan* TrashMan::instance() {
    return g_instance.Get();
}

void TrashMan::Awake() {
    // A second TrashMan removes its whole object and registers nothing. Once the first is
    // destroyed the Ref reads none, and a later one can take its place.
    if (g_instance && g_instance.Get() != this) {
        gameObject()->engine().Destroy(gameObject());
        return;
    }
    g_instance = this;
    // Each configured bin is copied, so run-time state gathers in the copy and lookups return that
    // copy, not the entry in recycleBinCollection.
    for (const TrashManRecycleBin& configured : recycleBinCollection)
        if (configured.prefab) Register(std::make_shared<TrashManRecycleBin>(configured));
    if (persistBetweenScenes) gameObject()->DontDestroyOnLoad();
    // An interval of zero or less means no culling routine is started.
    if (cullExcessObjectsInterval > 0) StartCoroutine(CullExcessObjects());
}

void TrashMan::OnDestroy() {
    // The check matters because a duplicate destroyed by Awake gets here too, and must not clear
    // the working instance.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void TrashMan::OnApplicationQuit() {
    // After this, spawning by id gives none and despawn destroys objects instead of pooling them.
    g_instance = nullptr;
}

// The bin must have a template, since its id and name become the lookup keys; both callers check
// that first.
void TrashMan::Register(std::shared_ptr<TrashManRecycleBin> bin) {
    bin->Initialize(*this);
    int id = bin->prefab->GetInstanceID();
    _instanceIdToRecycleBin[id] = bin.get();
    _poolNameToInstanceId[bin->prefab->name()] = id;
    // Moved last, because the raw pointer and the template are read through bin above.
    bins_.push_back(std::move(bin));
}

TrashManRecycleBin* TrashMan::BinById(int templateId) const {
    auto it = _instanceIdToRecycleBin.find(templateId);
    return it == _instanceIdToRecycleBin.end() ? nullptr : it->second;
}

uint64_t TrashMan::Generation(int instanceId) const {
    auto it = generations_.find(instanceId);
    return it == generations_.end() ? 0 : it->second;
}

engine::Routine TrashMan::CullExcessObjects() {
    while (true) {
        // Waiting comes first, so the first cull happens one interval after the start. The
        // interval is read again each round, so a changed value applies from the next wait.
        co_await engine::WaitForSeconds{cullExcessObjectsInterval};
        for (auto& bin : bins_) bin->CullExcessObjects();
    }
}

engine::GameObject* TrashMan::spawn(int objectInstanceId, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    TrashMan* tm = instance();
    if (!tm) return nullptr;
    TrashManRecycleBin* bin = tm->BinById(objectInstanceId);
    if (!bin) return nullptr;
    engine::GameObject* go = bin->Spawn(position, rotation);
    if (!go) return nullptr;
    // Takes the object out from under TrashMan, where despawn puts it. The pose is set afterwards
    // because changing parent without keeping the world pose would move the object, and activation
    // comes last so that enabling code sees the final pose.
    go->transform()->SetParent(nullptr, false);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    go->SetActive(true);
    tm->Bump(go->GetInstanceID());
    return go;
}

// Expects the template, not a spawned copy. Without a TrashMan or a bin for it the caller still
// gets an active copy, unlike the id and name forms, which give none.
engine::GameObject* TrashMan::spawn(engine::GameObject* go, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    if (!go) return nullptr;
    TrashMan* tm = instance();
    if (tm && tm->BinById(go->GetInstanceID())) return spawn(go->GetInstanceID(), position, rotation);
    engine::Log::Warning("TrashMan: no recycle bin is set up for '{}'; making a plain copy", go->name());
    engine::GameObject* copy = go->engine().Instantiate(go, position, rotation);
    copy->SetActive(true);
    return copy;
}

engine::GameObject* TrashMan::spawn(const std::string& objectName, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    TrashMan* tm = instance();
    // Without an instance this is just a placeholder iterator; the test below checks tm first and
    // so does not compare it.
    auto it =
        tm ? tm->_poolNameToInstanceId.find(objectName) : decltype(tm->_poolNameToInstanceId)::iterator{};
    if (!tm || it == tm->_poolNameToInstanceId.end()) {
        engine::Log::Error("TrashMan: no recycle bin for the name '{}'", objectName);
        return nullptr;
    }
    return spawn(it->second, position, rotation);
}

void TrashMan::despawn(engine::GameObject* go) {
    if (!go) return;
    TrashMan* tm = instance();
    // The bin is found by the object's current name, so an instance must still carry its
    // template's name to be pooled; a name no bin knows gets the object destroyed.
    TrashManRecycleBin* bin = tm ? recycleBinForName(go->name()) : nullptr;
    if (!bin) {
        go->engine().Destroy(go);
        return;
    }
    // When the bin turns the object down, its parent and generation stay as they are.
    if (bin->Despawn(go)) {
        go->transform()->SetParent(tm->transform(), false);
        tm->Bump(go->GetInstanceID());
    }
}

// Asks the bins which of them made this instance id, so it also works for a renamed object, at the
// cost of a walk over the bins.
void TrashMan::despawnById(engine::GameObject* go) {
    if (!go) return;
    TrashMan* tm = instance();
    TrashManRecycleBin* bin = nullptr;
    if (tm)
        for (auto& b : tm->bins_)
            if (b->MadeInstance(go->GetInstanceID())) bin = b.get();
    if (!bin) {
        go->engine().Destroy(go);
        return;
    }
    if (bin->Despawn(go)) {
        go->transform()->SetParent(tm->transform(), false);
        tm->Bump(go->GetInstanceID());
    }
}

void TrashMan::despawnAfterDelay(engine::GameObject* go, float delayInSeconds) {
    TrashMan* tm = instance();
    if (!go || !tm) return;
    engine::Ref<engine::GameObject> target(go);
    // Both spawning and giving back raise this count, so a change in between makes the routine end
    // without touching the object.
    uint64_t generation = tm->Generation(go->GetInstanceID());
    // Passed as parameters because the coroutine frame keeps its own copies, while the lambda
    // object is gone when the routine resumes.
    tm->StartCoroutine([](engine::Ref<engine::GameObject> t, uint64_t g, float delay) -> engine::Routine {
        co_await engine::WaitForSeconds{delay};
        TrashMan* owner = instance();
        engine::GameObject* obj = t.Get();
        if (!obj || !owner || owner->Generation(obj->GetInstanceID()) != g) co_return;
        despawn(obj);
    }(target, generation, delayInSeconds));
}

void TrashMan::manageRecycleBin(std::shared_ptr<TrashManRecycleBin> recycleBin) {
    TrashMan* tm = instance();
    if (!tm || !recycleBin || !recycleBin->prefab) return;
    if (tm->_poolNameToInstanceId.count(recycleBin->prefab->name())) {
        engine::Log::Error(
            "Cannot manage the recycle bin because there is already a GameObject with the name ({}) "
            "being managed",
            recycleBin->prefab->name());
        return;
    }
    tm->Register(std::move(recycleBin));
}

void TrashMan::removeRecycleBin(const std::shared_ptr<TrashManRecycleBin>& recycleBin,
                                bool shouldDestroyAllManagedObjects) {
    TrashMan* tm = instance();
    if (!tm || !recycleBin) return;
    const std::string& name = recycleBin->PrefabName();
    auto it = tm->_poolNameToInstanceId.find(name);
    if (it == tm->_poolNameToInstanceId.end()) return;
    // The id entry goes first, since erasing the name entry invalidates the iterator that holds
    // the id.
    tm->_instanceIdToRecycleBin.erase(it->second);
    tm->_poolNameToInstanceId.erase(it);
    std::erase_if(tm->bins_, [&](const auto& b) { return b.get() == recycleBin.get(); });
    // The caller's shared pointer keeps the bin alive after bins_ has let go of it, so it can
    // still be cleared here.
    recycleBin->Clear(shouldDestroyAllManagedObjects);
}

// Matches the template's id; a spawned copy has an id of its own and finds no bin.
TrashManRecycleBin* TrashMan::recycleBinForGameObject(const engine::GameObject* go) {
    TrashMan* tm = instance();
    return tm && go ? tm->BinById(go->GetInstanceID()) : nullptr;
}

TrashManRecycleBin* TrashMan::recycleBinForName(const std::string& name) {
    TrashMan* tm = instance();
    if (!tm) return nullptr;
    auto it = tm->_poolNameToInstanceId.find(name);
    return it == tm->_poolNameToInstanceId.end() ? nullptr : tm->BinById(it->second);
}

}  // namespace BrackwynGames::Pooling

ENGINE_COMPONENT(BrackwynGames::Pooling::TrashMan);
