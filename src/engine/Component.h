#pragma once
// A component lives on one game object; Behaviour adds the life-cycle hooks and routines.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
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

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
};

using RoutineId = int;
class Routine;

class Behaviour : public Component {
public:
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

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyedHookRun_ = false;
    int updateSlot_ = -1;           // index in the engine's behaviour list
};

namespace detail {
// Whether T, or a base of it below Behaviour, declares OnTriggerStay2D. A declaration that is not public
// cannot be looked at from here, but is one all the same.
template <class T>
constexpr bool HasTriggerStayHook() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return false;
    } else if constexpr (requires { &T::OnTriggerStay2D; }) {
        return !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Behaviour::*)(Collider2D*)>;
    } else {
        return true;
    }
}
}  // namespace detail

}  // namespace engine
