/*
 * Turns the physics callbacks of one trigger area into task graph and marker changes. IsPlayer
 * filters both callbacks by layer, so other colliders touch neither the inside_ count nor the
 * graphs.
 */
#include "ui/hubmap/BuildingTrigger.h"

#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "ui/hubmap/MapExtensionController.h"

void BuildingTrigger::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_playerMask", _playerMask);
    f.LayerMask("_clickMask", _clickMask);
    f("_onEnterTask", _onEnterTask);
    f("_onExitTask", _onExitTask);
    f("_collider", _collider);
    f("_mapExtension", _mapExtension);
}

bool BuildingTrigger::IsPlayer(engine::Collider2D* other) const {
    if (!other) return false;
    // The mask holds one bit per layer: layer 3 is tested against 1 << 3 = 8. The range check
    // keeps the shift within the mask's 32 bits.
    const int layer = other->gameObject()->layer();
    return layer >= 0 && layer < 32 && (_playerMask & (1 << layer)) != 0;
}

void BuildingTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    ++inside_;
    // A quick return cuts a leaving graph that is still running short before the entering one
    // starts.
    if (auto* exit = _onExitTask.Get(); exit && exit->IsRunning()) exit->StopTask();
    if (auto* enter = _onEnterTask.Get()) enter->RunTask();
    if (engine::GameObject* marker = _collider.Get()) marker->SetActive(true);
}

void BuildingTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (inside_ > 0) --inside_;
    if (auto* enter = _onEnterTask.Get(); enter && enter->IsRunning()) enter->StopTask();
    if (auto* exit = _onExitTask.Get()) exit->RunTask();
    if (engine::GameObject* marker = _collider.Get()) marker->SetActive(false);
}

void BuildingTrigger::OnFingerDown() {
    if (auto* hub = _mapExtension.Get()) hub->ShowLuckyWheel();
}

ENGINE_COMPONENT(BuildingTrigger);
ENGINE_METHOD(BuildingTrigger, OnFingerDown);
