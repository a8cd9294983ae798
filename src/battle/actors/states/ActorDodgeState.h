#pragma once
// Getting out of a danger area: the unit turns away from the area's centre (with some noise, reversed
// when a straight dash would leave the bound), dashes, and keeps running and retrying the dash until
// one is under way; the dash's end returns it to the default state. Leaving starts a cooldown, counted
// every frame whether or not the state is current. A weaker unit flees milder areas: see
// DangerousThreshold.
#include "battle/actors/Actor.h"
#include "battle/actors/states/DashLink.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::PathFinding {
class BaseArea;
}

namespace Framework::Character {

class ActorDodgeState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    bool IsCooldowning() const { return _isCooldown; }
    // Set by a taunt while it lasts: the brain does not dodge.
    bool Lock() const { return _lock; }
    void SetLock(bool value) { _lock = value; }
    // The score below which an area is fled: the setting, raised towards 0 as the unit's health falls
    // below HEALTH_THRESHOLD (-10 from 70 % up, -5 at 50 %, -1 at 10 % with the defaults).
    float DangerousThreshold() const;
    engine::Vector3 Direction() const { return _direction; }
    PathFinding::BaseArea* Area() const { return _area.Get(); }
    bool CanDash() const { return _canDash; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void OnDashExit();
    void AvoidCorners(Actor* actor);

    float _dangerousThreshold = -10;
    float HEALTH_THRESHOLD = 0.7f;
    float _cooldown = 3;
    float _avoidConnerCooldown = 2;
    float _noiseAngle = 60;

    engine::Vector3 _direction{};
    bool _isCooldown = false;
    float _cooldownTimer = 0;
    float _avoidConnerTimer = 0;
    DashLink _dash;
    engine::Ref<PathFinding::BaseArea> _area;
    bool _canDash = false;
    bool _avoidConner = false;
    bool _lock = false;
};

}  // namespace Framework::Character
