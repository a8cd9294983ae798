#pragma once
// The idle state of a surface unit (a puddle, a burning patch): every unit of the chosen layers whose
// position lies on the surface's body carries the surface's status, without a time limit, until its
// collider leaves the surface or the state is left. Each collider is given the status once.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class GameObject;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Character {

class StatusSurfaceIdleState : public BrackwynGames::StateMachine::State<Actor> {
public:
    engine::GameObject* StatusPrefab() const { return _statusPrefab.Get(); }
    bool UsingCustomMask() const { return _usingCustomMask; }
    void SetUsingCustomMask(bool value) { _usingCustomMask = value; }
    int32_t CustomMask() const { return _targetMask; }
    void SetCustomMask(int32_t mask) { _targetMask = mask; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    // The layers in use, fixed on entering.
    int32_t Mask() const { return _mask; }
    // How many colliders carry the surface's status now.
    size_t Recorded() const { return _statusDict.size(); }
    // Set up for this copy of the surface: called on every status it gives, right after the unit took
    // it (the status is running). The surface forgets it when its idle state ends, so a pooled copy
    // used again by someone else starts plain.
    using StatusGivenHook = std::function<void(Status::BaseStatus&)>;
    void SetOnStatusGiven(StatusGivenHook hook) { _onStatusGiven = std::move(hook); }

    void Enter() override;
    void Exit() override;
    void TriggerStayEvent2D(engine::Collider2D* other) override;
    void TriggerExitEvent2D(engine::Collider2D* other) override;
    bool HearsTriggerEvents() const override { return true; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    // Asks the machine for the stay while this is its current state.
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    // Takes back a status this surface gave, unless it already ended (and may serve someone else now).
    void TakeBack(Status::BaseStatus* status);

    engine::Ref<engine::GameObject> _statusPrefab;
    bool _usingCustomMask = false;
    int32_t _targetMask = 0;
    std::string _idleAnimation;
    int32_t _mask = 0;
    std::unordered_map<int, engine::Ref<Status::BaseStatus>> _statusDict;
    float _duration = 0;
    StatusGivenHook _onStatusGiven;
};

}  // namespace Framework::Character
