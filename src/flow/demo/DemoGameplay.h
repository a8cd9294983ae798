#pragma once
// DemoGameplay: the stand-alone demo battle of scene "scene_demo". It reads nothing of the profile and
// no data table: its heroes stand ready at the scene's marks as the scene wakes (the scene names each
// mark's hero template), monsters come in timed groups on fixed spawn
// points, a boss closes the show and a result board offers a replay or the exit.
//
// At start every hero is bound to its bars, joins the pet team 0 with the demo's fixed defensive
// attributes (its health, attack, crit and speed stay its template's), hero 0 takes the skill panel and
// pet 4 follows it. The start panel fades out over 1 s, then the ready banner plays. From 3 s on, every
// period drawn from the spawn period range, half the spawn points (rounded down, distinct) each get a
// monster chosen by weight, held in the lane. After the normal duration the boss comes at the origin,
// and the groups stop the range's upper bound of seconds later. Each time the living monsters run out
// after the boss has come, the heroes cheer, "result" is raised with a victory and the board opens 4 s
// later. There is no defeat: when every hero has fallen the monsters simply remain.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Joystick;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class PrefabGamePlay;
class RunReadyGo;
class SetSkillGamePlay;
class StatusBar;
class TextHealthBar;

class DemoGameplay : public engine::Behaviour {
public:
    using Actor = Framework::Character::Actor;
    static constexpr int kPet = 4;
    static constexpr int kPoolWarm = 10;
    static constexpr float kSpawnStart = 3;  // seconds from the start to the first group
    static constexpr float kBoardDelay = 4;  // seconds from the victory to the board
    static constexpr size_t kMobsRoom = 30;

    void ToggleAuto();
    // The first hero, in the scene's order, that exists and stands takes the control; none: no change.
    void NextHero();
    void SetControlledHero(Actor* hero);
    void SpawnFinalElite();

    Actor* ControlledHero() const { return _controlledHero.Get(); }
    Actor* Boss() const { return _boss.Get(); }
    bool BossSpawned() const { return _spawnBoss; }
    const std::vector<engine::Ref<Actor>>& Mobs() const { return _mobs; }
    const std::vector<engine::Ref<Actor>>& Heroes() const { return _ravude; }
    // The spawn points the last group took.
    const std::vector<int>& LastGroup() const { return _resultIndexs; }
    int Groups() const { return _groups; }
    bool Won() const { return _won; }
    engine::GameObject* Board() const { return _board.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Spawn();
    engine::Routine FadeStart();
    void StopSpawn();
    void OnActorDie(Actor* actor);
    void OnEvade(Actor* attacker, Actor* defender);
    void OnGetHit(Actor* attacker, Actor* defender, float dmg, int idSkill);
    void OnCrit(Actor* attacker, Actor* defender);
    void OpenBoard();
    std::string DumpJson() const;

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> _heroTemplates;
    std::vector<engine::Ref<engine::Transform>> _heroStands;
    std::vector<engine::Ref<Actor>> _ravude;  // index 0 is controlled first
    std::vector<engine::Ref<TextHealthBar>> _hpBars;
    std::vector<engine::Ref<StatusBar>> _statusBars;
    engine::Ref<SetSkillGamePlay> _skillUI;
    engine::Ref<PrefabGamePlay> _prefab;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> _uiCanvas;
    engine::Ref<engine::GameObject> _clearDemo;
    engine::Ref<engine::Image> _startPanel;
    engine::Ref<RunReadyGo> _readyGo;
    std::vector<std::string> _autoModes;
    engine::Ref<engine::Image> _autoButImage;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Vector2 _spawnPeriodRange{2, 4};
    std::vector<engine::Ref<engine::GameObject>> _monsterPrefabs;
    std::vector<float> _monsterWeights;
    float _normalMonsterDuration = 30;
    engine::Ref<engine::GameObject> _bossPrefab;

    // Set by the code.
    engine::Ref<Actor> _controlledHero;
    engine::Ref<Actor> _boss;
    bool _spawnBoss = false;
    bool _isCrit = false;
    bool _won = false;
    bool _listening = false;
    std::vector<engine::Ref<Actor>> _mobs;
    std::vector<int> _spawnIndexs;
    std::vector<int> _resultIndexs;
    engine::RoutineId _spawnHandle{};
    bool _spawning = false;
    int _groups = 0;
    engine::Ref<engine::GameObject> _board;
    int _dumpSection = 0;
};
