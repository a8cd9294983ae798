/*
 * Points a damage dealer at the attribute group of the object that caused the status. Awake finds
 * the status and the dealer, OnEnable listens for the status's start, and each start runs Bind.
 * OnDisable stops listening and takes the group away again.
 */
#include "battle/effects/StatusDamageAdapter.h"

#include "battle/actors/Actor.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Status {

using Callback = BrackwynGames::EventSystem::Callback<BaseStatus*>;

void StatusDamageAdapter::Fields(engine::FieldVisitor& f) {
    f("_status", _status);
    f("_damageDealer", _damageDealer);
}

void StatusDamageAdapter::Awake() {
    // References that are already set are kept. Otherwise the status is searched for up the
    // parents, but the dealer only on this object.
    if (!_status) _status = gameObject()->GetInterfaceInParent<BaseStatus>(true);
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void StatusDamageAdapter::OnEnable() {
    BaseStatus* status = _status.Get();
    if (!status) return;
    status->OnStarted().Add(Callback(this, &StatusDamageAdapter::OnStatusStarted));
    // Enabled while its status runs: the source is the current one.
    if (status->IsRunning()) Bind();
}

void StatusDamageAdapter::OnDisable() {
    // Remove is given a callback built from the same object and method as the one OnEnable added.
    if (BaseStatus* status = _status.Get())
        status->OnStarted().Remove(Callback(this, &StatusDamageAdapter::OnStatusStarted));
    // The binding belongs to this use: the next one starts from the template's damage.
    if (Damage::DamageDealer* dealer = _damageDealer.Get()) dealer->SetBaseDamageAttribute(nullptr);
}

void StatusDamageAdapter::OnStatusStarted(BaseStatus*) {
    Bind();
}

void StatusDamageAdapter::Bind() {
    BaseStatus* status = _status.Get();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    engine::GameObject* source = status ? status->SourceObject() : nullptr;
    // A missing dealer or source is not treated as an error; the dealer keeps the damage it has.
    if (!dealer || !source) return;
    if (Attributes::AttributeGroup* group = source->GetInterface<Attributes::AttributeGroup>())
        dealer->SetBaseDamageAttribute(group);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::StatusDamageAdapter);
