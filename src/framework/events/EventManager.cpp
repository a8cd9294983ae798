/*
 * Routes the static calls to one cached scene component, whose table maps each key to a multicast
 * event. Registering and triggering go through Instance(), which searches the scene when the cache
 * is empty; removing uses the cache alone. An entry stays in the table after its last listener
 * leaves, so EventOf can return an event with no listeners.
 */
#include "framework/events/EventManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace {
// The cached instance; reads none once its object is destroyed.
engine::Ref<EventManager> g_eventManager;
}  // namespace

EventManager* EventManager::Instance() {
    if (EventManager* live = g_eventManager.Get()) return live;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return nullptr;
    g_eventManager = e->FindObjectOfType<EventManager>();
    if (EventManager* found = g_eventManager.Get()) found->Init();
    return g_eventManager.Get();
}

void EventManager::RegisterListener(const std::string& key, Listener listener) {
    EventManager* m = Instance();
    if (!m) {
        engine::Log::Error("EventManager: no event manager in the scene to register a listener of '{}'", key);
        return;
    }
    m->eventDictionary_[key].Add(std::move(listener));
}

void EventManager::RemoveListener(const std::string& key, const Listener& listener) {
    // Instance() is avoided here so that a listener unsubscribing during teardown starts no scene
    // search. Registration has already filled the cache, and a destroyed manager took its table
    // with it.
    EventManager* m = g_eventManager.Get();
    if (!m) return;
    auto it = m->eventDictionary_.find(key);
    if (it != m->eventDictionary_.end()) it->second.Remove(listener);
}

void EventManager::TriggerEvent(const std::string& key, std::any param, std::any param2) {
    EventParam record(key, std::move(param), std::move(param2));
    EventManager* m = Instance();
    if (!m) return;
    auto it = m->eventDictionary_.find(key);
    if (it == m->eventDictionary_.end()) return;
    // Keep the event alive across listeners that register new keys (the map may rehash).
    ParamEvent event = it->second;
    // The copy shares the handler list, so an Add or Remove made by a listener stores a new list
    // and this walk goes on over the old one.
    event.Invoke(record);
}

const ParamEvent* EventManager::EventOf(std::string_view key) const {
    auto it = eventDictionary_.find(key);
    return it == eventDictionary_.end() ? nullptr : &it->second;
}

ENGINE_COMPONENT(EventManager);
