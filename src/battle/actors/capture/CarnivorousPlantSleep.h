#pragma once
// The carnivorous plant asleep: it sleeps until an enemy comes into sight, then plays its waking
// animation through once and turns idle. The two leaves are skeletons of their own, driven alongside.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class SkeletonAnimation;
}

namespace Framework::Character {

class CarnivorousPlantSleep : public BrackwynGames::StateMachine::State<Actor> {
public:
    // An enemy has been seen; waking has begun.
    bool Triggered() const { return _trigger; }

    void Enter() override;
    void Execute() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _sleepAnimation;
    std::string _idleFrontLeafAnimation;
    std::string _idleBackLeafAnimation;
    std::string _awakeAnimation;
    std::string _awakeFrontLeafAnimation;
    std::string _awakeBackLeafAnimation;
    engine::Ref<engine::SkeletonAnimation> _frontLeaf;
    engine::Ref<engine::SkeletonAnimation> _backLeaf;
    bool _trigger = false;
};

}  // namespace Framework::Character
