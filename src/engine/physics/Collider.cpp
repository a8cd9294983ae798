#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    if (module_) module_->Unregister(*this);
}

int Collider::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

void Collider::Fields(FieldVisitor& f) {
    // Listed so that copies of a template keep a collider that starts disabled.
    bool on = enabled();
    f("enabled", on);
    if (on != enabled()) SetEnabled(on);
    f("isTrigger", isTrigger_);
}

void Collider::OnEnable() {
    gameObject()->engine().Module<Physics>().Register(*this);
}

void Collider::OnDisable() {
    if (module_) module_->Unregister(*this);
}

}  // namespace engine
