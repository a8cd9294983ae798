#pragma once
// Reacting to a hit: the unit stands, its skills are locked and interrupted, and it plays one hit
// animation chosen by the side the hit came from, then returns to its default state. Hears "hurt" for
// its own unit from creation on, whether or not it is the current state, and flashes white then.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorHurtState : public BrackwynGames::StateMachine::State<Actor> {
public:
    static constexpr const char* _hitAnimationNames[] = {"hit1", "hit2"};

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnHurt(int objectId, engine::Vector3 hitPosition);
    const std::string& Animation() const { return _animation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _animation;
    engine::Vector3 _hitPosition{};
    bool _subscribed = false;
};

}  // namespace Framework::Character
