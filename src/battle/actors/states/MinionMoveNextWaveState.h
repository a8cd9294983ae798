#pragma once
// A minion's walk to the next wave: when its master starts moving on ("smnw"), the minion takes over
// the master's movement bound and, once the brain switches it here, runs to the bound's centre; after
// it has stood inside the bound for the delay it returns to its default state.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class Minion;

class MinionMoveNextWaveState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    engine::Vector3 Destination() const { return _dest; }
    void Fields(engine::FieldVisitor& f) override;

    bool IsMovingNextWave = false;  // set when the master starts moving on; read by the brain

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMasterMovesOn(Actor* hero);

    float _delayBackToDefault = 2;
    engine::Ref<Minion> _minion;
    engine::Vector3 _dest{};
    float _timer = 0;
};

}  // namespace Framework::Character
