/*
 * _statusDict records which collider was given which status. Stay events add entries, exit events
 * remove them one by one, and Exit empties the whole record; both kinds of removal go through
 * TakeBack, which decides whether the status is still this surface's to stop.
 */
#include "battle/actors/traps/StatusSurfaceIdleState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/Constants.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

void StatusSurfaceIdleState::Fields(engine::FieldVisitor& f) {
    f("_statusPrefab", _statusPrefab);
    f("_usingCustomMask", _usingCustomMask);
    f.LayerMask("_targetMask", _targetMask);
    f("_idleAnimation", _idleAnimation);
    f("Duration", _duration);
}

void StatusSurfaceIdleState::Enter() {
    State<Actor>::Enter();
    Actor* surface = machine();
    const int los = Constants::LAYER_LOS();
    if (los >= 0) surface->gameObject()->SetLayer(los);
    _statusDict.clear();
    // The mask is copied here, so a custom mask set during the state takes effect at the next
    // Enter.
    _mask = _usingCustomMask ? _targetMask : surface->EnemyLayerMask();
    if (!_idleAnimation.empty()) surface->AnimationEngine()->ChangeAnimation(_idleAnimation, true);
}

void StatusSurfaceIdleState::OnTriggerStay2D(engine::Collider2D* other) {
    if (Actor* surface = machine()) surface->ForwardTriggerStay2D(this, other);
}

void StatusSurfaceIdleState::TriggerStayEvent2D(engine::Collider2D* other) {
    State<Actor>::TriggerStayEvent2D(other);
    if (!other || !_statusPrefab) return;
    engine::GameObject* object = other->gameObject();
    if (!ExtensionLayerMask::Contains(_mask, object)) return;
    // The key is the collider, not the unit, because the exit event reports a collider and has to
    // find the same entry.
    const int id = other->GetInstanceID();
    if (_statusDict.count(id)) return;
    // A unit that merely touches the edge gets nothing yet; later stay events test it again. Once
    // given, the status stays until the collider exits, even if the position has already left the
    // body.
    if (!machine()->IsInsideCollider(other->transform()->position())) return;
    IStatusEngine* statuses = object->GetInterface<IStatusEngine>();
    if (!statuses) return;
    engine::GameObject* surface = gameObject();
    Status::BaseStatus* status =
        statuses->AddStatus(surface, surface->GetInstanceID(), _statusPrefab.Get(), false);
    if (!status) return;  // refused (immunity): tried again on the next physics step
    // The status must not run out by itself while the unit stands here; TakeBack ends it.
    status->SetIgnoreDuration(true);
    _statusDict[id] = status;
    if (_onStatusGiven) _onStatusGiven(*status);
}

void StatusSurfaceIdleState::TriggerExitEvent2D(engine::Collider2D* other) {
    State<Actor>::TriggerExitEvent2D(other);
    if (!other || !ExtensionLayerMask::Contains(_mask, other->gameObject())) return;
    auto it = _statusDict.find(other->GetInstanceID());
    if (it == _statusDict.end()) return;
    Status::BaseStatus* status = it->second.Get();
    // The entry goes before the status is stopped, so the collider can be given a new one if it
    // comes back.
    _statusDict.erase(it);
    TakeBack(status);
}

void StatusSurfaceIdleState::Exit() {
    State<Actor>::Exit();
    _onStatusGiven = nullptr;
    // The record is moved out first, so anything that stopping a status sets off can't change the
    // map being looped over. The clear puts the moved-from map into a known empty state.
    auto given = std::move(_statusDict);
    _statusDict.clear();
    for (auto& [id, status] : given) TakeBack(status.Get());
}

void StatusSurfaceIdleState::TakeBack(Status::BaseStatus* status) {
    if (!status || !status->IsRunning()) return;
    engine::GameObject* surface = gameObject();
    // A status that ended and was started again elsewhere is running too, but under another source
    // object or id, so it is left alone.
    if (status->SourceObject() != surface || status->SourceId != surface->GetInstanceID()) return;
    status->Stop();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::StatusSurfaceIdleState);
