#include "battle/actors/capture/CaptureTarget.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void CaptureTarget::Fields(engine::FieldVisitor& f) {
    f("_status", _status);
    f("_offset", _offset);
}

void CaptureTarget::Awake() {
    engine::Behaviour::Awake();
    _trans = transform();
}

void CaptureTarget::OnEnable() {
    engine::Behaviour::OnEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &CaptureTarget::OnHealthZero));
}

void CaptureTarget::OnDisable() {
    engine::Behaviour::OnDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &CaptureTarget::OnHealthZero));
    // A holder that leaves the battle without falling must not keep its captive switched off.
    Release();
}

void CaptureTarget::Capture(Actor* actor, bool disableGraphic) {
    if (!actor) return;
    if (Actor* held = _target.Get(); held && held != actor) Release();
    _target = actor;
    if (engine::GameObject* statusTemplate = _status.Get())
        _statusInstance =
            actor->StatusEngine()->AddStatus(gameObject(), GetInstanceID(), statusTemplate, false);
    if (disableGraphic) actor->SetActiveGraphic(false);
    actor->SetActive(false);
    actor->SetActiveLOS(false);
    engine::Transform* holder = _trans ? _trans : transform();
    actor->CachedTransform()->SetPosition(holder->position() + _offset);
}

void CaptureTarget::Release() {
    Actor* actor = _target.Get();
    Status::BaseStatus* status = _statusInstance.Get();
    _target.Reset(nullptr);
    _statusInstance.Reset(nullptr);
    if (!actor) return;
    // Statuses are pooled: the instance may have ended and been handed to another unit since, so only
    // one that still hangs on the captive under this holder's source is taken back.
    if (status && status->IsRunning() && status->SourceId == GetInstanceID()) {
        const auto& live = actor->StatusEngine()->Statuses();
        bool onCaptive = std::any_of(live.begin(), live.end(), [&](const engine::Ref<Status::BaseStatus>& s) {
            return s.Get() == status;
        });
        if (onCaptive) actor->StatusEngine()->ClearStatus(status, false);
    }
    actor->SetActiveGraphic(true);
    actor->SetActiveLOS(true);
    // A captive that fell while held stays down: switching it on would take it out of its death.
    if (actor->Die()) return;
    actor->SetActive(true);
    actor->BackToDefaultState();
}

void CaptureTarget::OnHealthZero(int objectId) {
    if (objectId != gameObject()->GetInstanceID()) return;
    Release();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CaptureTarget);
