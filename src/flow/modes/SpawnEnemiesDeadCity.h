#pragma once
// SpawnEnemiesDeadCity: the monsters of the dead-city defence (scene "DeadCity"). From 2.5 s after the
// ready banner a round of eight monsters comes every 20 s, each out of one of the round's gates (two
// different corners of the field, drawn per round), at the levels of the side-mode difficulty; the
// elite comes once, when the controller calls for it. The spawner never decides the outcome.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/modes/SideModeSpawn.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class SetDataEnemiesGamePlay;

class SpawnEnemiesDeadCity : public engine::Behaviour {
public:
    using Levels = SideModeSpawn::Levels;
    static constexpr float kFirstRoundDelay = 2.5f, kRoundEvery = 20, kMonsterGap = 0.2f;
    static constexpr int kElite = 4, kFirstStatRow = 500;
    // The round's monsters in order (indices of AllPrefab) and the gates opened per round.
    static constexpr std::array<int, 8> kRoundMonsters{0, 1, 0, 2, 0, 0, 3, 2};
    static constexpr std::array<int, 6> kGatesPerRound{2, 3, 4, 4, 2, 3};
    static constexpr std::array<engine::Vector3, 4> kGates{{{9, 3, 0}, {9, -3, 0}, {-9, 3, 0}, {-9, -3, 0}}};
    static constexpr engine::Vector3 kElitePoint{9, -1, 0};

    // The levels of the round monsters and of the elite on a difficulty (0 normal, 1 hard, 2 hell); any
    // other difficulty gives 0.
    static Levels RoundLevels(int difficulty);
    static Levels EliteLevels(int difficulty);

    void RunReadyGo();
    void SpawnElite();
    void StopSpawn();
    // Starts one round at once, unless stopped.
    void InstanceEnemy();
    bool InstanceChild(int id, Levels levels);

    Levels monsterLevels, eliteLevels;
    bool isStopGame = false;
    // Nothing advances it: every round opens kGatesPerRound[0] gates.
    int countWave = 0;
    std::vector<int> ListDir;  // the gates of the current round
    int RoundsStarted() const { return _rounds; }
    int MonstersPlaced() const { return _placed; }
    bool ElitePlaced() const { return _elite; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SpawnEnemy();
    engine::Routine SpawnRound();

    engine::Ref<engine::Image> _startPanel;
    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    std::vector<engine::Ref<engine::GameObject>> AllPrefab;  // the four round monsters
    engine::Ref<engine::GameObject> Elite;
    engine::RoutineId _roundRoutine = 0;
    int _pendingRound = 0;
    int _rounds = 0, _placed = 0;
    bool _elite = false;
};
