#pragma once
// The healing bark awake: for _duration seconds it heals, once a second, every ally in its sight whose
// position lies inside its line-of-sight trigger, by a flat amount plus a share of that ally's maximum
// health; then it is spent (HealingBarkDeactive). The tick clock runs on across activations.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class HealingBarkTrigger : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void SetEffectVisible(bool visible);

    engine::Ref<engine::GameObject> _effect;
    std::string _healingAnimation;
    float _duration = 6;
    float _healthPerSec = 0;
    float _healthPercentagePerSec = 0;
    float _timer = 0;
    float _healthTimer = 0;
};

}  // namespace Framework::Character
