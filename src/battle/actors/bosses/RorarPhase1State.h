#pragma once
// The first phase of the Rorar encounter, the state of the stationary first-phase RorarActor: after
// _delaySpawn seconds it opens the arena (camera room, clock, two elites); when both elites fell the
// fighting Rorar flies in from above while this actor hides, and when the fighting Rorar dies this
// actor dies too.
#include <vector>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"
#include "framework/util/Bound2D.h"

namespace engine {
class FollowCamera;
}

namespace Framework::Character {

class RorarActor;

class RorarPhase1State : public BrackwynGames::StateMachine::State<RorarActor> {
public:
    // Where the first-phase actor stands.
    static constexpr engine::Vector3 Pos{0, 2, 0};

    void Enter() override;
    void Execute() override;
    void OnActorDie(Actor* actor);
    Actor* SpawnElite(float posX);

    const std::vector<engine::Ref<Actor>>& Elites() const { return _elites; }
    RorarActor* Rorar() const { return _rorar.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenArena();
    void BringInRorar();

    float _delaySpawn = 0;
    engine::Ref<engine::GameObject> _spawnEffect;
    engine::Ref<engine::GameObject> _elitePrefab;
    int _monsterId = 0;
    engine::Ref<engine::GameObject> _rorarPrefab;
    engine::Ref<engine::GameObject> _rorarAppearEffect;
    engine::Ref<engine::GameObject> _clock;
    float _flyIntoGroundDuration = 1;

    std::vector<engine::Ref<Actor>> _elites;
    engine::Ref<RorarActor> _rorar;
    engine::Ref<engine::FollowCamera> _camera2DRooms;
    BrackwynGames::Util::Bound2D _movementBound;
    bool _listening = false;
};

}  // namespace Framework::Character
