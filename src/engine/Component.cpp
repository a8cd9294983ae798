/*
 * Forwards a component's name and tag to its game object, and a behaviour's routines and timed
 * calls to the engine's scheduler. These are registered under the behaviour's own pointer, which
 * is how they can later be stopped together.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace engine {

const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

std::string Component::TypeName() const {
    // typeid of the object itself gives its most derived class, even when called through a base
    // pointer.
    if (const TypeInfo* info = TypeRegistry::Instance().Find(typeid(*this))) return info->name;
    return typeid(*this).name();
}

Behaviour::~Behaviour() {
    // The behaviour may outlive the last engine, and then there is no scheduler to clear.
    if (Engine* e = Engine::CurrentOrNull()) {
        e->routines().StopOwnedBy(this);
        e->routines().CancelOwnedBy(this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the checks below, because a later activation reads it to decide whether
    // OnEnable is due.
    enabled_ = value;
    if (!gameObject() || !gameObject()->activeInHierarchy() || !awoken_) return;
    Engine& e = gameObject()->engine();
    if (value)
        e.DeliverEnable(*this);
    else
        e.DeliverDisable(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroyRequested();
}

RoutineId Behaviour::StartCoroutine(Routine&& routine) {
    // Only the object's activity is tested here, not enabled(). A refused routine yields id 0.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: '{}' is inactive", gameObject() ? gameObject()->name() : "?");
        return 0;
    }
    return gameObject()->engine().routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineId id) {
    Engine::Current().routines().Stop(id);
}
void Behaviour::StopAllCoroutines() {
    Engine::Current().routines().StopOwnedBy(this);
}

int Behaviour::Invoke(std::function<void()> call, float delay) {
    return Engine::Current().routines().Schedule(std::move(call), delay, 0, this);
}
int Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    // Invoke passes 0 for a call made once, so a rate of 0 or less becomes a tiny interval to keep
    // it repeating.
    return Engine::Current().routines().Schedule(std::move(call), delay, rate > 0 ? rate : 1e-4f, this);
}
void Behaviour::CancelInvoke(int id) {
    Engine::Current().routines().Cancel(id);
}
void Behaviour::CancelInvoke() {
    Engine::Current().routines().CancelOwnedBy(this);
}

}  // namespace engine
