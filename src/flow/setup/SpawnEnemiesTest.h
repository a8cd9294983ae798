#pragma once
// SpawnEnemiesTest: the campaign wave spawner of scene "GamePlay". It reads the stage's wave row, loads
// and warms the stage's monster templates behind the start panel and, once the campaign controller has
// played the ready banner, runs the waves: each wave comes in timed turns, each turn places monsters
// drawn from the stage's pool, 9.2 units further along the lane for every wave. It adds the Hard/Hell
// elite, places ghosts when the controller asks, decides when a wave is cleared and when the stage is
// won, and tells the controller.
//
// A placement that fails for any reason (an empty template, a monster without a stat row) still counts
// toward its wave's planned total, so no wave can be held open by missing content; a wave row that
// could never end a wave is refused when the waves are built (see CampaignWavePlan).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/CampaignWavePlan.h"
#include "flow/setup/IWaveSpawnerOwner.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class EventParam;
class SetDataEnemiesGamePlay;
class SpawnEnemiesStg;

class SpawnEnemiesTest : public engine::Behaviour {
public:
    static constexpr float kWaveSpacing = 9.2f;
    static constexpr int kTemplateCount = 87;  // monster ids 0 to 86 index the template table
    static constexpr const char* kMonsterFolder = "BaseFramework/Prefabs/Monsters_Story/";

    // Starts the first wave 2.5 s later unless stopped.
    void RunReadyGo();
    // Starts the current wave unless stopped (the controller calls it after a wave move).
    void InstanceEnemy();
    void StopSpawn();
    void InstanceGhostBlack();
    void InstanceGhostWhite();
    void InstanceBossTut();
    void InstanceEnemyTutorial();
    void InstanceEnemyTutorialSkill();
    // Places one enemy; false when nothing could be placed (it still counted).
    bool InstanceChild(int id, int levelAP, int levelHP, int levelArmor);
    // Drops every entry of the enemy list whose object is gone or inactive; true when none is left.
    static bool checkListEnemyDie();
    void EnemyDeath(const EventParam& param);

    // Read by the controller and the dump.
    int countWave = 0;
    int countEnemyofTurn = 0;
    int crrStage = 0;
    BattleRequest _request;  // the battle asked for: the controller's, taken at Start
    int Monsterlevel = 0, MonsterlevelAP = 0, MonsterlevelHP = 0, MonsterlevelArmor = 0;
    int turnElite = 0;
    bool isHaveElite = false;
    int idElite = -1;
    bool isStopGame = false;
    // The number of waves the stage runs (0 when its row was refused or is missing).
    int NumberWave() const { return static_cast<int>(_plan.totals.size()); }
    bool HasPlan() const { return _hasPlan; }
    const CampaignWavePlan& Plan() const { return _plan; }
    int TurnsStarted() const { return _turnsStarted; }
    bool WinStarted() const { return _winStarted; }

    void SetController(IWaveSpawnerOwner* controller);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadTemplates();
    void RandomElite();
    void SetTextWave();
    void SpawnEnemyStage();
    engine::Routine SpawnWave();
    engine::Routine WinStage();
    engine::Routine FadePanel();
    engine::Routine CheckNewMonster(int id);
    void SpawnGhost();
    void MoveNextWave();
    engine::GameObject* TemplateOf(int id, engine::Vector3& position, bool& pooled, int& statRow);
    void SetUpAttributes(Framework::Character::Actor* actor, int statRow, int levelAP, int levelHP,
                         int levelArmor);
    float WaveCentre() const { return static_cast<float>(countWave) * kWaveSpacing; }

    // Scene data.
    engine::Ref<IWaveSpawnerOwner> _UIGamePlay;
    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    engine::Ref<engine::Image> startPanel;
    engine::Ref<engine::Text> TextWave;
    std::vector<std::string> _nameResourcePrefabs;               // by monster id 0 to 86: the template's name
    std::vector<std::string> _nameResourceElte;                  // by map 0 to 6
    std::vector<engine::Ref<engine::GameObject>> AllGhost;       // 0-3 black ghosts, 4 and 5 tutorial
    std::vector<engine::Ref<engine::GameObject>> AllGhostWhite;  // 4
    engine::Ref<engine::GameObject> BossTut;
    engine::Ref<engine::GameObject> bean;

    std::vector<engine::Ref<engine::GameObject>> AllPrefab;
    engine::Ref<engine::GameObject> _elitePrefab;
    std::shared_ptr<SpawnEnemiesStg> _SpawnData;
    CampaignWavePlan _plan;
    bool _hasPlan = false;
    engine::RoutineId _waveRoutine = 0;
    int _pendingWave = 0;  // the delayed first-wave call
    int _turnsStarted = 0;
    bool _winStarted = false;
    bool _listening = false;
};
