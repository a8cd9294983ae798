#pragma once
// The engine: one world of game objects, its frame loop, time, random source, routines, resources and
// scenes. Everything the engine knows lives in one Engine, so tests can make a fresh one.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class Resources;
class SceneManager;

// A piece of the engine that takes part in the frame (physics, tweens, input, rendering, audio).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}         // input, before anything else
    virtual void FixedStep(float dt) {}  // after every FixedUpdate pass
    virtual void AfterUpdate() {}        // between Update and LateUpdate (tweens)
    virtual void AfterLateUpdate() {}    // after LateUpdate, before destruction
    virtual void Render() {}             // last
    virtual void OnSceneUnloading() {}   // before the old scene's objects go
    virtual void OnSceneCleared() {}     // after they went, before the new scene's objects start
};

struct EngineOptions {
    bool headless = true;
    uint32_t seed = 1;
    std::string contentDir;  // empty: the installed content folder
    std::string dataDir;     // the player's store
    int screenWidth = 1280;
    int screenHeight = 720;
};

class Engine;

namespace detail {
// Registers a module that every engine makes as it starts (see ENGINE_START_MODULE).
struct StartModuleRegistrar {
    explicit StartModuleRegistrar(void (*make)(Engine&));
};

// A small number per module type, the same in every engine of the process: an engine finds a module by
// it in a plain array instead of hashing the type's name at every call.
size_t NextModuleSlot();
template <class T>
size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
}
}  // namespace detail

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run (the newest one alive). Throws when there is none.
    static Engine& Current() {
        if (!current_) NoEngineRunning();
        return *current_;
    }
    static Engine* CurrentOrNull() { return current_; }

    const EngineOptions& options() const { return options_; }
    TimeState& timeState() { return time_; }
    RandomSource& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }

    // One frame of 1/60 s, headless or windowed alike (so a seed replays the same either way): Step,
    // then Render. A windowed loop that falls behind the clock steps several times between pictures.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    void Frame() {
        Step();
        Render();
    }
    // Everything of a frame but its picture: input, fixed steps, updates, destruction, scene loads.
    void Step();
    // The picture of the last step (and, windowed, the window's events for the next one).
    void Render();
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until the scaled clock has advanced by seconds (at least one frame).
    void RunSeconds(float seconds);
    bool quitRequested() const { return quitRequested_; }
    // True while the engine destroys its last objects in its destructor: modules may then skip what only
    // other live objects would hear (the physics tells no trigger or contact exits then).
    bool windingDown() const { return windingDown_; }
    void Quit() { quitRequested_ = true; }
    // Tells every behaviour of the pause / quit of the application.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Objects.
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    // A template object: kept off the scene, never awake or updated; templates are copied by Instantiate.
    GameObject* CreateTemplateObject(const std::string& name);
    // Copies the original's current state (templates stay live and mutable). The copy is placed under
    // parent with the original's local pose; every Awake (and OnEnable when active) runs in here.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Builds an object tree and runs no hook until Finish: used by the template and scene loaders.
    struct Construction {
        std::vector<GameObject*> objects;
    };
    void BeginConstruction();
    void EndConstruction(GameObject* root, bool activate);
    void AbortConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Destruction is deferred to the end of the frame (or the delay, in scaled seconds).
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);

    // Scene queries (template objects are never found).
    std::vector<GameObject*> RootObjects() const;
    GameObject* Find(const std::string& path) const;  // "Root/Child/Leaf", active objects only
    GameObject* FindIncludingInactive(const std::string& path) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->IsDestroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components())
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->IsDestroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components())
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Modules, made on first use and kept for the engine's life.
    template <class T>
    T& Module() {
        const size_t slot = detail::ModuleSlot<T>();
        if (slot < moduleSlots_.size() && moduleSlots_[slot]) return static_cast<T&>(*moduleSlots_[slot]);
        auto it = modules_.find(std::type_index(typeid(T)));
        if (it != modules_.end()) {
            KeepModuleSlot(slot, it->second.get());
            return static_cast<T&>(*it->second);
        }
        auto m = std::make_unique<T>(*this);
        T& ref = *m;
        moduleOrder_.push_back(m.get());
        KeepModuleSlot(slot, m.get());
        modules_.emplace(std::type_index(typeid(T)), std::move(m));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        const size_t slot = detail::ModuleSlot<T>();
        if (slot < moduleSlots_.size() && moduleSlots_[slot]) return static_cast<T*>(moduleSlots_[slot]);
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    int NextInstanceId() { return nextInstanceId_++; }
    uint64_t NextTransformVersion() { return ++transformVersion_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;

    // Game code asks for the current engine many times a frame: it is kept here as well as in the list
    // of engines alive, and set again whenever that list changes.
    static inline Engine* current_ = nullptr;
    static void RefreshCurrent();
    [[noreturn]] static void NoEngineRunning();

    void LoadLayerNames();
    void KeepModuleSlot(size_t slot, EngineModule* module);
    GameObject* NewObject(const std::string& name, bool isTemplate);
    void RegisterComponent(GameObject& owner, Component& c);
    void ObjectActivated(GameObject& o);  // hooks of a newly active object, then its children
    void RunActivationHooks(GameObject& o);
    void MarkActive(GameObject& o, std::vector<GameObject*>& out);
    void ObjectDeactivated(GameObject& o);  // hooks of a newly inactive object
    void DeliverEnable(Behaviour& b);
    void DeliverDisable(Behaviour& b);
    void RunPendingStarts();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& root);
    void FreeSweptTree(std::span<const GameObject* const> tree);
    void DestroyComponentNow(Component& c);
    void CompactBehaviours();
    void DropBehaviour(Behaviour& b);  // off the update lists (cleared slots, compacted at the frame's end)
    uint16_t HooksOfType(const Behaviour& b);
    template <class F>
    void ForEachBehaviour(F&& f);
    template <class F>
    void ForEachWithHook(int list, F&& f);

    EngineOptions options_;
    TimeState time_;
    RandomSource random_;
    RoutineScheduler routines_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scenes_;

    // Live objects, in creation order; in an engine's last sweep the last object takes the place of each
    // one freed.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templateObjects_;  // template objects
    std::vector<Behaviour*> behaviours_;                        // update order; null once gone
    // The behaviours whose type has Update, FixedUpdate, LateUpdate (in that order), in update order,
    // each with its object: the walk reads ahead in the list without waiting on either.
    struct HookEntry {
        Behaviour* behaviour;
        GameObject* object;
    };
    std::vector<HookEntry> hookLists_[3];
    std::unordered_map<const std::type_info*, uint16_t> hooksOfType_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    std::vector<EngineModule*> moduleSlots_;  // by ModuleSlot<T>(): a module alive, or none
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;
    double fixedAccumulator_ = 0;
    int nextInstanceId_ = 1;
    uint64_t transformVersion_ = 0;
    bool quitRequested_ = false;
    bool windingDown_ = false;
    bool behavioursDirty_ = false;
};

// Shorthands for game code, on the current engine.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(Object* object, float delay = 0);

}  // namespace engine

// Makes every engine create module T as it starts, after its own parts (use in a .cpp of T's library): a
// program that links the library gets one T per engine, in the order the libraries registered.
#define ENGINE_START_MODULE_CAT_(a, b) a##b
#define ENGINE_START_MODULE_CAT(a, b) ENGINE_START_MODULE_CAT_(a, b)
#define ENGINE_START_MODULE(T)                                             \
    static ::engine::detail::StartModuleRegistrar ENGINE_START_MODULE_CAT( \
        engineStartModule_, __COUNTER__)([](::engine::Engine& e) { e.Module<T>(); })
