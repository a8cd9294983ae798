#pragma once
// The carnivorous plant awake and waiting. Its first strike comes as soon as its idle animation plays
// and it has a target; after every strike it rests (tired) for _atkCooldown seconds before the next.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class SkeletonAnimation;
}

namespace Framework::Character {

class CarnivorousPlantIdle : public BrackwynGames::StateMachine::State<Actor> {
public:
    bool Resting() const { return _cooldown; }
    // Seconds rested; -1 until the first strike.
    float Timer() const { return _timer; }
    float AttackCooldown() const { return _atkCooldown; }

    void Execute() override;
    // A plant spawned again starts as new: no strike made, not resting.
    void Reset() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _idleAnimation;
    std::string _tiredAnimation;
    std::string _idleFrontLeafAnimation;
    std::string _idleBackLeafAnimation;
    engine::Ref<engine::SkeletonAnimation> _frontLeaf;
    engine::Ref<engine::SkeletonAnimation> _backLeaf;
    float _atkCooldown = 6;
    float _timer = -1;
    bool _cooldown = false;
};

}  // namespace Framework::Character
