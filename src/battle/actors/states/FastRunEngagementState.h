#pragma once
// A one-time run-in with a braking slide: the unit runs from where it spawned to a random point up to
// half the bound's width inside the bound, slides on for twice its width, then hands over to its next
// state. A hit during the run hands over at once. It happens once per life: a unit that re-enters the
// state after its run-in hands over immediately, until it is reset on respawn.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {

class FastRunEngagementState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;
    void Reset() override;

    bool Engaged() const { return _engaged; }
    bool Braking() const { return _brake; }
    engine::Vector3 Destination() const { return _dest; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHit(Actor* attacker, int defenderId, int skillId);
    void HandOver();

    BrackwynGames::StateMachine::StateTypeReference _nextState;
    std::string _runAnim;
    std::string _brakeAnim;
    engine::Vector3 _dest{};
    bool _engaged = false;
    bool _brake = false;
    bool _subscribed = false;
};

}  // namespace Framework::Character
