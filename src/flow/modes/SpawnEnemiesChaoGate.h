#pragma once
// SpawnEnemiesChaoGate: the rounds of the endless chaos gate (scene "ChaoGate"). Each round draws three of
// the five monster families and two monsters of each, places sixteen monsters in four groups of four
// (0.1 s apart inside a group, 2 s after each group), adds an elite at the start of every tenth round,
// and ends as soon as no enemy is left: the round counter grows, some round ends pay chaos coins (saved
// at once), the levels rise and the next round starts 1 s later. Nothing but the controller's stop ends
// the rounds. A round that ends while its routine still has groups to place lets that routine go on.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/modes/SideModeSpawn.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class EventParam;
class SetDataEnemiesGamePlay;

class SpawnEnemiesChaoGate : public engine::Behaviour {
public:
    using Levels = SideModeSpawn::Levels;
    static constexpr int kGroups = 4, kGroupSize = 4;
    static constexpr float kFirstRoundDelay = 2.5f, kNextRoundDelay = 1, kMonsterGap = 0.1f, kGroupGap = 2;
    static constexpr int kGhost = 200, kFirstElite = 100, kLastElite = 104;
    static constexpr Levels kFirstLevels{20, 30, 10};
    // The monster families by family: the monster ids (stat rows) a round draws from.
    static const std::array<std::vector<int>, 5>& Families();
    // What the levels rise by once countWave rounds have been cleared (countWave from 1).
    static Levels RaiseAfter(int countWave);
    // The levels round k (from 1) is fought at.
    static Levels LevelsOfRound(int round);
    // The chaos coins paid when countWave rounds have been cleared.
    static int CoinsAfter(int countWave);
    // The round k (from 1) starts with an elite.
    static bool EliteRound(int round) { return round % 10 == 0; }

    void RunReadyGo();
    void StopSpawn();
    void InstanceGhostBlack();
    // Starts a round at once.
    void InstanceEnemy() { SpawnEnemyStage(); }
    void SetTextRound();
    // Places one enemy of id (0 to 79 a monster, 100 to 104 an elite, 200 a black ghost) at the levels.
    bool InstanceChild(int id, Levels levels);
    void EnemyDeath(const EventParam& param);

    // Rounds cleared so far; the round on screen is countWave + 1.
    int countWave = 0;
    Levels levels = kFirstLevels;
    bool isStopGame = false;
    bool _isEndWave = false;
    std::vector<int> ListType, ListIDMonster;
    int MonstersPlaced() const { return _placed; }
    int ElitesPlaced() const { return _elites; }
    int GhostsPlaced() const { return _ghosts; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RandomType();
    void SpawnEnemyStage();
    void NextStage();
    engine::Routine SpawnRound();

    engine::Ref<engine::Image> _startPanel;
    engine::Ref<engine::Text> textRound;
    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    std::vector<engine::Ref<engine::GameObject>> AllPrefab;  // by monster id
    std::vector<engine::Ref<engine::GameObject>> AllGhost;   // 4 black ghosts
    std::vector<engine::Ref<engine::GameObject>> AllElite;   // by elite id - 100
    engine::RoutineId _roundRoutine = 0;
    int _pendingRound = 0;
    bool _listening = false;
    int _placed = 0, _elites = 0, _ghosts = 0;
};
