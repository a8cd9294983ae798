#pragma once
// The peach totem's end: its body collider goes off, it shakes for _shakingDuration seconds (counted
// from the frame after the shaking animation started), then drops its health to 0 and leaves its bomb.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class PeachTotemPreDeathState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    float ShakingTimer() const { return _shakingTimer; }
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _shakingAnimation = "die";
    float _shakingDuration = 0;
    engine::Ref<engine::GameObject> _bombPeachPrefab;
    engine::Ref<engine::Transform> _bombPoint;
    float _shakingTimer = 0;
};

}  // namespace Framework::Character
