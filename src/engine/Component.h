#pragma once
// A component lives on one game object; Behaviour adds the life-cycle hooks and routines.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    // The transform of its object (none before it is attached), kept here since it is read so often.
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // Lookups on this component's object (exact class / interface).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetInterface() const;

    // The registered type name of this component ("Health"), or the C++ name when unregistered.
    std::string TypeName() const;

    // This component as a behaviour, or none: what dynamic_cast<Behaviour*> gives, without its cost.
    Behaviour* AsBehaviour() const { return behaviour_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's transform, set again when a special one takes over
    Behaviour* behaviour_ = nullptr;
};

using RoutineId = int;
class Routine;

// The hooks a behaviour type declares itself (or through a base of its own): the engine walks Update,
// FixedUpdate and LateUpdate only for behaviours that have them, and the physics tells each notice only to
// behaviours that have its hook. A type the engine cannot look at has them all.
enum BehaviourHook : uint16_t {
    kUpdateHook = 1 << 0,
    kFixedUpdateHook = 1 << 1,
    kLateUpdateHook = 1 << 2,
    kTriggerEnterHook = 1 << 3,
    kTriggerStayHook = 1 << 4,
    kTriggerExitHook = 1 << 5,
    kCollisionEnterHook = 1 << 6,
    kCollisionExitHook = 1 << 7,
    kAllHooks = 0xFF,
};

class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines owned by this behaviour stop when it is disabled, its object deactivated or destroyed.
    RoutineId StartCoroutine(Routine&& routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    // Delayed and repeating calls, cancelled with the behaviour like its routines.
    int Invoke(std::function<void()> call, float delay);
    int InvokeRepeating(std::function<void()> call, float delay, float rate);
    void CancelInvoke(int id);
    void CancelInvoke();

    // Life-cycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // The BehaviourHook bits of its type (all of them until the engine has looked).
    uint16_t hooks() const { return hooks_; }
    bool HasHook(BehaviourHook hook) const { return (hooks_ & hook) != 0; }

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    static constexpr uint16_t kHooksUnknown = 0x8000;
    uint16_t hooks_ = kAllHooks | kHooksUnknown;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyedHookRun_ = false;
    // It has owned a routine or a timer: only such a behaviour has any to stop when it goes.
    bool ownedSchedules_ = false;
    int updateSlot_ = -1;              // index in the engine's behaviour list
    int hookSlots_[3] = {-1, -1, -1};  // ... and in its lists of Update, FixedUpdate and LateUpdate
};

namespace detail {
// Whether T, or a base of it below Behaviour, declares the hook `member` (a pointer to Behaviour's own is
// `base`). A declaration that is not public cannot be looked at from here, but is one all the same.
#define ENGINE_DECLARES_HOOK_(T, member, base)                            \
    [] {                                                                  \
        if constexpr (requires { &T::member; })                           \
            return !std::is_same_v<decltype(&T::member), decltype(base)>; \
        else                                                              \
            return true;                                                  \
    }()

template <class T>
constexpr uint16_t HooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint16_t hooks = 0;
        auto add = [&hooks](bool declared, BehaviourHook hook) {
            if (declared) hooks = static_cast<uint16_t>(hooks | hook);
        };
        add(ENGINE_DECLARES_HOOK_(T, Update, &Behaviour::Update), kUpdateHook);
        add(ENGINE_DECLARES_HOOK_(T, FixedUpdate, &Behaviour::FixedUpdate), kFixedUpdateHook);
        add(ENGINE_DECLARES_HOOK_(T, LateUpdate, &Behaviour::LateUpdate), kLateUpdateHook);
        add(ENGINE_DECLARES_HOOK_(T, OnTriggerEnter2D, &Behaviour::OnTriggerEnter2D), kTriggerEnterHook);
        add(ENGINE_DECLARES_HOOK_(T, OnTriggerStay2D, &Behaviour::OnTriggerStay2D), kTriggerStayHook);
        add(ENGINE_DECLARES_HOOK_(T, OnTriggerExit2D, &Behaviour::OnTriggerExit2D), kTriggerExitHook);
        add(ENGINE_DECLARES_HOOK_(T, OnCollisionEnter2D, &Behaviour::OnCollisionEnter2D),
            kCollisionEnterHook);
        add(ENGINE_DECLARES_HOOK_(T, OnCollisionExit2D, &Behaviour::OnCollisionExit2D), kCollisionExitHook);
        return hooks;
    }
}
#undef ENGINE_DECLARES_HOOK_
}  // namespace detail

}  // namespace engine
