#include "battle/effects/BaseStatus.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatusPlacement.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"

namespace Framework::Status {

void BaseStatus::Fields(engine::FieldVisitor& f) {
    f("_permanent", _permanent);
    f("_ignoreDuration", _ignoreDuration);
    f("_duration", _duration);
    f("_override", _override);
    f("_maxStack", _maxStack);
    f("_maxGlobalStack", _maxGlobalStack);
    f("_negative", _negative);
    f("_tags", _tags);
    f("_statusPlacement", _statusPlacement);
}

void BaseStatus::Awake() {
    EngineAwake();
}

void BaseStatus::EngineAwake() {
    _trans = transform();
    _awoken = true;
    if (!_statusPlacement) _statusPlacement = gameObject()->GetInterfaceInChildren<BaseStatusPlacement>(true);
    _templateValues.Capture(*this);
}

void BaseStatus::OnEnable() {
    // Every use starts as a fresh copy of the template, before any kind's enable hook runs.
    _templateValues.Restore(*this);
    _durationTimer = 0;
    start = false;
    EngineEnable();
}

void BaseStatus::Start() {
    EngineStart();
}

void BaseStatus::OnDisable() {
    EngineDisable();
}

void BaseStatus::EngineDisable() {
    // A stopped status is no longer running and is already on its way back to the pool.
    if (!start) return;
    End();
    SourceId = -1;
    SourceSceneObject = nullptr;
    // Left under its actor it would stay listed and never run again: drop it from the engine and give
    // it back to the pool (the engine walks a copy of the children, so leaving the actor here is safe).
    if (engine::Transform* parent = transform()->parent())
        Character::BattleEvents::RemoveStatus(parent->gameObject(), this);
    if (gameObject()->IsDestroyRequested() || transform()->root()->gameObject()->IsDestroyRequested()) return;
    GiveBackToPool();
}

void BaseStatus::GiveBackToPool() {
    // A status ended while the scene is torn down (a bundle ending its parts, after the pool service has
    // gone) goes with the scene.
    if (!BrackwynGames::Pooling::PoolManager::DoesInstanceExist()) return;
    BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

void BaseStatus::SetIgnoreDuration(bool ignore) {
    _ignoreDuration = ignore;
    if (!ignore) _durationTimer = 0;
}

float BaseStatus::RemainingTimePercentage() const {
    float d = Duration();
    return d == 0 ? 0.0f : 1.0f - _durationTimer / d;
}

void BaseStatus::StartStatus() {
    if (BaseStatusPlacement* placement = _statusPlacement.Get()) placement->Place();
    start = true;
    _durationTimer = 0;
    _onStarted.Invoke(this);
}

void BaseStatus::Tick() {
    if (!start) return;
    Execute();
    if (!start || _ignoreDuration) return;
    _durationTimer += engine::Time::deltaTime();
    if (_durationTimer >= Duration()) Stop();
}

void BaseStatus::Stop() {
    if (!_awoken) return;
    if (engine::Transform* parent = transform()->parent())
        Character::BattleEvents::RemoveStatus(parent->gameObject(), this);
    End();
    GiveBackToPool();
}

void BaseStatus::End() {
    _durationTimer = 0;
    start = false;
}

void BaseStatus::IncreaseDuration(float amount) {
    _durationTimer = std::clamp(_durationTimer - amount, 0.0f, std::max(0.0f, Duration()));
}

bool BaseStatus::HasTag(StatusTag tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::BaseStatus);
