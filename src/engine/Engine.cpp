#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/FieldCopy.h"
#include "engine/HeapPages.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#ifndef RAVUDE_DEFAULT_CONTENT_DIR
#define RAVUDE_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

void CollectTree(const GameObject* o, std::vector<const GameObject*>& out) {
    out.push_back(o);
    const auto& children = o->transform()->children();
    // A teardown walks thousands of objects scattered through memory: ask for all the children at once
    // rather than wait for each in turn.
    for (Transform* c : children) __builtin_prefetch(c);
    for (Transform* c : children) CollectTree(c->gameObject(), out);
}

// A list that hooks may outlive: the walks below copy what they walk (hooks can reparent or destroy), and
// hooks can start the same walks again inside them. Each walk appends its copy to one shared stack and
// reads it by index; an inner walk appends after it and cuts the stack back to where it began before the
// outer one reads on. So a teardown of thousands of objects copies into one buffer instead of allocating
// a list per object.
template <class T>
class ScratchList {
public:
    ScratchList() : stack_(Stack()), begin_(stack_.size()) {}
    ~ScratchList() { stack_.resize(begin_); }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& stack() { return stack_; }
    size_t size() const { return stack_.size() - begin_; }
    T operator[](size_t i) const { return stack_[begin_ + i]; }
    // Valid until the next list is made.
    std::span<const T> items() const { return {stack_.data() + begin_, size()}; }

private:
    static std::vector<T>& Stack() {
        thread_local std::vector<T> stack;
        return stack;
    }
    std::vector<T>& stack_;
    size_t begin_;
};

// The object and every object under it, parents before their children.
class TreeList : public ScratchList<const GameObject*> {
public:
    explicit TreeList(const GameObject* root) { CollectTree(root, stack()); }
};

// An object's children as they stand.
class ChildList : public ScratchList<Transform*> {
public:
    explicit ChildList(const Transform* t) {
        stack().insert(stack().end(), t->children().begin(), t->children().end());
    }
};

}  // namespace

namespace {
// The modules every engine makes as it starts, registered before main by the libraries that define them.
std::vector<void (*)(Engine&)>& StartModules() {
    static std::vector<void (*)(Engine&)> makers;
    return makers;
}

// Engines alive, oldest first: the newest is the current one.
std::vector<Engine*>& Alive() {
    static std::vector<Engine*> alive;
    return alive;
}

// glibc keeps small freed blocks on lists that it merges with their neighbours only later, in one sweep
// when a large block is freed. A whole battlefield freed at once is tens of thousands of small blocks, and
// each such sweep walks again the ones freed since the last, long after the teardown left them and out of
// the cache by then. While an engine winds down, blocks are merged as they are freed, while still at hand;
// the lists come back afterwards, for the frames of any engine still running.
class MergeFreedBlocksAtOnce {
public:
#if defined(__GLIBC__)
    MergeFreedBlocksAtOnce() {
        mallopt(M_MXFAST, 0);
    }
    ~MergeFreedBlocksAtOnce() {
        mallopt(M_MXFAST, kListedUpTo);
    }

private:
    static constexpr int kListedUpTo = 64 * sizeof(size_t) / 4;  // glibc's own default
#endif
};
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    heap_pages::Begin();
    if (options_.contentDir.empty()) options_.contentDir = RAVUDE_DEFAULT_CONTENT_DIR;
    Alive().push_back(this);
    RefreshCurrent();
    resources_ = std::make_unique<Resources>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    LoadLayerNames();
    for (auto make : StartModules()) make(*this);
}

// The game names its layers in content/config/layers.json: {"layers": {"8": "Unit", ...}}.
void Engine::LoadLayerNames() {
    Layers::Reset();
    auto text = resources_->ReadText("config/layers.json");
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [key, value] : j.at("layers").items()) {
            int layer = std::stoi(key);
            if (layer < 0 || layer >= Layers::kCount || !value.is_string())
                throw std::runtime_error("layer " + key + " is out of range or not named by a text");
            Layers::SetName(layer, value.get<std::string>());
        }
    } catch (const std::exception& e) {
        Log::Error("config/layers.json: {}", e.what());
    }
}

Engine::~Engine() {
    MergeFreedBlocksAtOnce merging;
    // While it winds down, this engine is the current one, even when a newer one is alive.
    std::erase(Alive(), this);
    Alive().push_back(this);
    RefreshCurrent();
    // Live objects go first, with their hooks, while every module still stands.
    windingDown_ = true;
    // As Destroy of every root: each object counts as destroyed before the first hook runs.
    for (auto& o : objects_)
        if (!o->transform()->parent() && !o->destroyRequested_) destroyQueue_.push_back(Ref<Object>(o.get()));
    for (size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->destroyRequested_ = true;
        objects_[i]->sweepSlot_ = i;
    }
    ProcessDestroyQueue();
    objects_.clear();
    routines_.Clear();
    templateObjects_.clear();
    scenes_.reset();
    resources_.reset();
    // Modules last, newest first.
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
        std::replace(moduleSlots_.begin(), moduleSlots_.end(), *it, static_cast<EngineModule*>(nullptr));
        for (auto m = modules_.begin(); m != modules_.end(); ++m)
            if (m->second.get() == *it) {
                modules_.erase(m);
                break;
            }
    }
    std::erase(Alive(), this);
    RefreshCurrent();
}

void Engine::KeepModuleSlot(size_t slot, EngineModule* module) {
    if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1, nullptr);
    moduleSlots_[slot] = module;
}

void Engine::RefreshCurrent() {
    current_ = Alive().empty() ? nullptr : Alive().back();
    Time::state_ = current_ ? &current_->time_ : nullptr;
}

void Engine::NoEngineRunning() {
    throw std::logic_error("no engine is running");
}

void Engine::Step() {
    float dt = kFrameSeconds;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.exactTime += time_.deltaTime;
    time_.exactUnscaledTime += dt;
    time_.realtimeSinceStartup += dt;

    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->BeginFrame();
    RunPendingStarts();

    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 8) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        time_.fixedTime += time_.fixedDeltaTime;
        ForEachWithHook(1, [](Behaviour& b) { b.FixedUpdate(); });
        for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    if (steps == 8) fixedAccumulator_ = 0;

    routines_.Tick();
    RunPendingStarts();
    ForEachWithHook(0, [](Behaviour& b) { b.Update(); });
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->AfterUpdate();
    ForEachWithHook(2, [](Behaviour& b) { b.LateUpdate(); });
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->AfterLateUpdate();
    ProcessDestroyQueue();
    scenes_->ProcessPending();
    ProcessDestroyQueue();
    CompactBehaviours();
    heap_pages::Keep();
}

void Engine::Render() {
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->Render();
}

void Engine::RunSeconds(float seconds) {
    float end = time_.time + seconds;
    do {
        Frame();
    } while (time_.time + 1e-5f < end && !quitRequested_);
}

namespace {
// Behaviour::isActiveAndEnabled, for a behaviour the engine holds (it always has its object).
// The object is asked first: most of those that fail are pooled objects switched off.
inline bool Updating(const Behaviour* b, const GameObject* o) {
    return o->activeInHierarchy() && !o->IsDestroyRequested() && b->started() && b->enabled();
}
}  // namespace

template <class F>
void Engine::ForEachBehaviour(F&& f) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && Updating(b, b->gameObject_)) f(*b);
    }
}

template <class F>
void Engine::ForEachWithHook(int list, F&& f) {
    // By index: a hook may add behaviours (they wait for the next pass) or destroy some (their slot clears).
    std::vector<HookEntry>& entries = hookLists_[list];
    size_t n = entries.size();
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < n; ++i) {
        // The lists are long and mostly cold (pooled units wait in them switched off): the objects and
        // behaviours a few places ahead are asked for before the test below needs them.
        if (i + kAhead < n) {
            __builtin_prefetch(entries[i + kAhead].object);
            __builtin_prefetch(entries[i + kAhead].behaviour);
        }
        const HookEntry e = entries[i];
        if (e.behaviour && Updating(e.behaviour, e.object)) f(*e.behaviour);
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

GameObject* Engine::NewObject(const std::string& name, bool isTemplate) {
    auto o = std::unique_ptr<GameObject>(new GameObject(*this, name, isTemplate));
    GameObject* raw = o.get();
    if (isTemplate) {
        templateObjects_.push_back(std::move(o));
    } else {
        raw->underConstruction_ = constructionDepth_ > 0;
        if (raw->underConstruction_) constructed_.push_back(raw);
        objects_.push_back(std::move(o));
    }
    return raw;
}

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    GameObject* o = NewObject(name, false);
    if (parent) {
        o->transform()->parent_ = parent;
        parent->children_.push_back(o->transform());
        o->transform()->Changed();
    }
    o->RefreshActiveInHierarchy();
    return o;
}

GameObject* Engine::CreateTemplateObject(const std::string& name) {
    return NewObject(name, true);
}

void Engine::BeginConstruction() {
    if (constructionDepth_++ == 0) constructed_.clear();
}

void Engine::EndConstruction(GameObject* root, bool activate) {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(constructed_);
    for (GameObject* o : built) o->underConstruction_ = false;
    if (!activate || !root) return;
    // Every object of the new tree counts as active before the first hook runs, so an Awake can find
    // the tree's other objects (a scene service further down, say) as it would on the platform.
    std::vector<GameObject*> waking;
    std::vector<GameObject*> tops{root};
    for (GameObject* o : built)
        if (o != root && !o->transform()->parent()) tops.push_back(o);
    for (GameObject* top : tops) MarkActive(*top, waking);
    for (GameObject* o : waking)
        if (o->activeInHierarchy_ && !o->destroyRequested_) RunActivationHooks(*o);
}

void Engine::MarkActive(GameObject& o, std::vector<GameObject*>& out) {
    Transform* p = o.transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    if (!o.activeSelf_ || !parentActive || o.isTemplate_ || o.destroyRequested_ || o.activeInHierarchy_)
        return;
    o.activeInHierarchy_ = true;
    ++GameObject::makeupChanges_;
    out.push_back(&o);
    for (Transform* c : o.transform_->children_) MarkActive(*c->gameObject(), out);
}

void Engine::AbortConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(constructed_);
    for (GameObject* o : built) {
        o->underConstruction_ = false;
        o->destroyRequested_ = true;
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour()) DropBehaviour(*b);
    }
    for (GameObject* o : built) o->transform()->DetachFromParent();
    for (GameObject* o : built) o->freePending_ = true;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->freePending_; });
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    std::vector<const GameObject*> source;
    CollectTree(original, source);
    RemapTable remap;
    std::vector<GameObject*> copies;
    copies.reserve(source.size());
    BeginConstruction();
    try {
        for (const GameObject* src : source) {
            GameObject* copy = NewObject(src->name_, false);
            copy->tag_ = src->tag_;
            copy->layer_ = src->layer_;
            copy->activeSelf_ = src->activeSelf_;
            remap[src] = copy;
            copies.push_back(copy);
            for (auto& c : src->components_) {
                if (c.get() == src->transform_ && typeid(*c) == typeid(Transform)) {
                    remap[c.get()] = copy->transform_;
                    continue;
                }
                const TypeInfo* info = TypeRegistry::Instance().Find(typeid(*c));
                if (!info)
                    throw std::logic_error(std::string("component type is not registered: ") +
                                           typeid(*c).name());
                std::unique_ptr<Object> made = info->create();
                auto* comp = dynamic_cast<Component*>(made.release());
                copy->AttachComponent(std::unique_ptr<Component>(comp));
                remap[c.get()] = comp;
            }
        }
        // Hierarchy and poses, then every field with references remapped into the copy.
        for (size_t i = 0; i < source.size(); ++i) {
            const Transform* st = source[i]->transform_;
            Transform* ct = copies[i]->transform_;
            if (i > 0) {
                Transform* p = static_cast<GameObject*>(remap.at(st->parent_->gameObject()))->transform_;
                ct->parent_ = p;
                p->children_.push_back(ct);
            }
            ct->localPosition_ = st->localPosition_;
            ct->localRotation_ = st->localRotation_;
            ct->localScale_ = st->localScale_;
            ct->Changed();
        }
        for (size_t i = 0; i < source.size(); ++i) {
            auto& sc = source[i]->components_;
            auto& cc = copies[i]->components_;
            for (size_t k = 0; k < sc.size() && k < cc.size(); ++k) {
                CopyFields(*sc[k], *cc[k], remap);
                auto* sb = sc[k]->AsBehaviour();
                if (auto* cb = cc[k]->AsBehaviour(); sb && cb) cb->enabled_ = sb->enabled_;
            }
        }
    } catch (...) {
        AbortConstruction();
        throw;
    }
    GameObject* root = copies.front();
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
        root->transform_->Changed();
        root->transform_->OnTransformChanged();  // rect transforms lay out against their new parent
        root->transform_->OnHierarchyChanged();
    }
    EndConstruction(root, true);
    return root;
}

GameObject* Engine::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // Placed before any hook runs, so Awake sees the final pose.
    if (!original) return nullptr;
    BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = Instantiate(original, parent);
    } catch (...) {
        AbortConstruction();
        throw;
    }
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    EndConstruction(root, true);
    return root;
}

uint16_t Engine::HooksOfType(const Behaviour& b) {
    const std::type_info* type = &typeid(b);
    auto [it, inserted] = hooksOfType_.try_emplace(type, kAllHooks);
    if (inserted)
        if (const TypeInfo* info = TypeRegistry::Instance().Find(*type)) it->second = info->hooks;
    return it->second;
}

void Engine::RegisterComponent(GameObject& owner, Component& c) {
    auto* b = c.AsBehaviour();
    if (!b) return;
    if (b->hooks_ & Behaviour::kHooksUnknown) b->hooks_ = HooksOfType(*b);
    b->updateSlot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    constexpr BehaviourHook listed[3] = {kUpdateHook, kFixedUpdateHook, kLateUpdateHook};
    for (int k = 0; k < 3; ++k)
        if (b->HasHook(listed[k])) {
            b->hookSlots_[k] = static_cast<int>(hookLists_[k].size());
            hookLists_[k].push_back({b, &owner});
        }
    if (owner.activeInHierarchy_ && !owner.underConstruction_) {
        b->awoken_ = true;
        b->Awake();
        if (b->enabled_ && owner.activeInHierarchy_) DeliverEnable(*b);
    }
}

void Engine::ObjectActivated(GameObject& o) {
    RunActivationHooks(o);
    ChildList children(o.transform_);
    for (size_t i = 0; i < children.size(); ++i)
        if (Transform* c = children[i]; c->parent_ == o.transform_)
            c->gameObject()->RefreshActiveInHierarchy();
}

void Engine::RunActivationHooks(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy_) return;  // a hook switched it off again
        auto* b = o.components_[i]->AsBehaviour();
        if (!b) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        if (b->enabled_ && o.activeInHierarchy_) DeliverEnable(*b);
    }
}

void Engine::ObjectDeactivated(GameObject& o) {
    for (auto& c : o.components_) __builtin_prefetch(c.get());  // see CollectTree
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto* b = o.components_[i]->AsBehaviour();
        if (!b) continue;
        DeliverDisable(*b);
        routines_.StopOwnedBy(b);
    }
    ChildList children(o.transform_);
    for (size_t i = 0; i < children.size(); ++i)
        if (Transform* c = children[i]; c->parent_ == o.transform_)
            c->gameObject()->RefreshActiveInHierarchy();
}

void Engine::DeliverEnable(Behaviour& b) {
    if (b.enableDelivered_) return;
    b.enableDelivered_ = true;
    b.OnEnable();
    if (!b.started_) pendingStart_.push_back(&b);
}

void Engine::DeliverDisable(Behaviour& b) {
    if (!b.enableDelivered_) return;
    b.enableDelivered_ = false;
    b.OnDisable();
}

void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Behaviour*> list;
        list.swap(pendingStart_);
        for (Behaviour* b : list) {
            // Entries of behaviours destroyed meanwhile were cleared at their destruction.
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        Ref<Object> ref(object);
        routines_.Schedule(
            [this, ref] {
                if (ref) Destroy(ref.Get());
            },
            delay);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyRequested_ || go->isTemplate_) return;
        TreeList tree(go);
        for (size_t i = 0; i < tree.size(); ++i) const_cast<GameObject*>(tree[i])->destroyRequested_ = true;
        destroyQueue_.push_back(Ref<Object>(object));
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == c->gameObject()->transform()) {
            Log::Error("a transform cannot be destroyed: destroy its object instead");
            return;
        }
        destroyQueue_.push_back(Ref<Object>(object));
    }
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->isTemplate_) {
            std::vector<const GameObject*> tree;
            CollectTree(go, tree);
            go->transform_->DetachFromParent();
            for (const GameObject* o : tree) const_cast<GameObject*>(o)->freePending_ = true;
            std::erase_if(templateObjects_,
                          [](const std::unique_ptr<GameObject>& o) { return o->freePending_; });
            return;
        }
        go->destroyRequested_ = true;
        DestroyNow(*go);
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->freePending_; });
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(*c);
}

void Engine::ProcessDestroyQueue() {
    bool freed = false;
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (!go->freePending_) {
                    DestroyNow(*go);
                    freed = true;
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
    if (freed) std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->freePending_; });
}

void Engine::DestroyNow(GameObject& root) {
    TreeList tree(&root);
    for (size_t i = 0; i < tree.size(); ++i) const_cast<GameObject*>(tree[i])->destroyRequested_ = true;
    if (root.activeInHierarchy_) {
        root.activeInHierarchy_ = false;
        ++GameObject::makeupChanges_;
        ObjectDeactivated(root);
    }
    for (size_t i = 0; i < tree.size(); ++i) {
        auto* o = const_cast<GameObject*>(tree[i]);
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour(); b && b->awoken_ && !b->destroyedHookRun_) {
                b->destroyedHookRun_ = true;
                b->OnDestroy();
            }
    }
    root.transform_->DetachFromParent();
    for (size_t i = 0; i < tree.size(); ++i) {
        auto* o = const_cast<GameObject*>(tree[i]);
        for (auto& c : o->components_) {
            if (auto* b = c->AsBehaviour()) {
                DropBehaviour(*b);
                std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
                routines_.StopOwnedBy(b);
                routines_.CancelOwnedBy(b);
            }
            c->ReleaseHandle();
        }
        o->ReleaseHandle();
        o->freePending_ = true;
    }
    behavioursDirty_ = true;
    if (windingDown_) FreeSweptTree(tree.items());
}

void Engine::FreeSweptTree(std::span<const GameObject* const> tree) {
    // The engine's last sweep frees a tree as soon as its hooks have run, while what they read of it
    // is still at hand, instead of coming back for every object once all trees are done: a crowd's
    // objects fill many times the cache. They go in the order the engine made them, as at the end of
    // any sweep; the object last in the list takes the place of each.
    std::vector<const GameObject*> swept;
    for (const GameObject* o : tree)
        if (o->sweepSlot_ < objects_.size() && objects_[o->sweepSlot_].get() == o) swept.push_back(o);
    std::sort(swept.begin(), swept.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    for (const GameObject* o : swept) {
        const size_t slot = o->sweepSlot_;
        std::unique_ptr<GameObject> gone = std::move(objects_[slot]);
        if (slot + 1 < objects_.size()) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->sweepSlot_ = slot;
        }
        objects_.pop_back();
    }
}

void Engine::DestroyComponentNow(Component& c) {
    GameObject* o = c.gameObject();
    if (auto* b = c.AsBehaviour()) {
        DeliverDisable(*b);
        if (b->awoken_ && !b->destroyedHookRun_) {
            b->destroyedHookRun_ = true;
            b->OnDestroy();
        }
        DropBehaviour(*b);
        std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    c.ReleaseHandle();
    std::erase_if(o->components_, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    ++o->componentsRevision_;
    ++GameObject::makeupChanges_;
}

void Engine::DropBehaviour(Behaviour& b) {
    if (b.updateSlot_ >= 0) behaviours_[static_cast<size_t>(b.updateSlot_)] = nullptr;
    b.updateSlot_ = -1;
    for (int k = 0; k < 3; ++k) {
        if (b.hookSlots_[k] >= 0) hookLists_[k][static_cast<size_t>(b.hookSlots_[k])] = {nullptr, nullptr};
        b.hookSlots_[k] = -1;
    }
    behavioursDirty_ = true;
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = static_cast<int>(i);
    for (int k = 0; k < 3; ++k) {
        std::erase_if(hookLists_[k], [](const HookEntry& e) { return !e.behaviour; });
        for (size_t i = 0; i < hookLists_[k].size(); ++i)
            hookLists_[k][i].behaviour->hookSlots_[k] = static_cast<int>(i);
    }
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_->parent_ && !o->destroyRequested_ && !o->underConstruction_)
            roots.push_back(o.get());
    return roots;
}

GameObject* Engine::FindIncludingInactive(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string();
    for (GameObject* r : RootObjects()) {
        if (r->name() != first) continue;
        if (rest.empty()) return r;
        if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::Find(const std::string& path) const {
    // Several roots can share a name: take the first whose path leads to an active object.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string();
    for (GameObject* r : RootObjects()) {
        if (r->name() != first || !r->activeInHierarchy()) continue;
        GameObject* found = rest.empty() ? r : nullptr;
        if (!found)
            if (Transform* t = r->transform()->Find(rest)) found = t->gameObject();
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag() == tag) out.push_back(o.get());
    return out;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Engine::Current().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Engine::Current().Instantiate(original, position, rotation, parent);
}
void Destroy(Object* object, float delay) {
    Engine::Current().Destroy(object, delay);
}

}  // namespace engine

namespace engine::detail {
StartModuleRegistrar::StartModuleRegistrar(void (*make)(Engine&)) {
    StartModules().push_back(make);
}

size_t NextModuleSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}
}  // namespace engine::detail
