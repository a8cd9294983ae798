#pragma once
// The Rorar encounter's countdown, a scene component (not a machine state): it counts down from
// _maxSecs on the clock texts while a stream of ghost monsters comes in, each ghost killed adding a few
// seconds. At zero the boss side freezes and the heroes in the boss's sight are killed; the fall of every
// hero ends it too, without killing anybody. Either way the clock breaks apart in slow motion.
#include <vector>

#include "battle/actors/ActorList.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace Framework::Character {

class Actor;

class RorarPhase2State : public engine::Behaviour {
public:
    static constexpr int GhostMonsterId = 200;
    static constexpr float GhostHealth = 7;

    float Timer() const { return _timer; }
    bool Ended() const { return _end; }
    const ActorList& Ghosts() const { return _ghosts; }

    void OnKilledBy(Actor* defender, Actor* attacker, int skillId);
    void OnRavudeDie();
    // The end sequence, once: camera back to the arena, ghosts stop, the clock breaks.
    void EndGame();
    // Shows whole minutes and two-digit seconds of t (cut toward zero); nothing for a negative result.
    void SetTextTime(float seconds);
    Actor* SpawnMonster(engine::GameObject* prefab, int id, engine::Vector3 position);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine _Spawn();
    void TimeOut();
    void BreakClock();

    engine::Ref<Actor> _actor;
    engine::Ref<engine::GameObject> _floatingTimeText;
    engine::Ref<engine::GameObject> _clock;
    engine::Ref<engine::GameObject> _endGameEffect;
    engine::Ref<engine::Transform> _spawnGhostTrans;
    engine::Ref<engine::Text> _minute;
    engine::Ref<engine::Text> _secs;
    float _maxSecs = 120;
    engine::Ref<engine::GameObject> _blackGhost;
    float _spawnPeriod = 0;
    float _twoGhostChance = 0;
    engine::Vector2 _increaseTimerRange{};
    std::vector<engine::Ref<engine::GameObject>> _clockPiecePrefabs;

    float _timer = 0;
    engine::RoutineId _coroutine = 0;
    ActorList _ghosts;
    bool _end = false;
    bool _listening = false;
};

}  // namespace Framework::Character
