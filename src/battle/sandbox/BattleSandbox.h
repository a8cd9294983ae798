#pragma once
// The battle sandbox: a scene component that sets up a fight between two pooled teams on a battlefield
// with obstacles, and referees it. At start it builds its obstacles into the scene's grid service, warms
// one pool per unit template and spawns both teams at their fixed positions; every frame it advances
// the battle clock and, once a team has no live unit left, names the other team the winner, stops the
// clock and sets Win on the survivors. It shows the fight in the automation dump as the "battle"
// section, with numbers rounded so that two runs of one seed dump the same text.
#include <string>
#include <vector>

#include "battle/sandbox/SandboxObstacle.h"
#include "battle/sandbox/SandboxSpawn.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Framework::Character {
class Actor;
}

namespace Framework::Sandbox {

class BattleSandbox : public engine::Behaviour {
public:
    static constexpr int NO_WINNER = -1;
    static constexpr int HEROES = 0;
    static constexpr int MONSTERS = 1;

    // One spawned unit, in spawn order (heroes first, then monsters).
    struct Unit {
        engine::Ref<Character::Actor> actor;
        std::string templateName;
        int spawnIndex = 0;
    };

    // The team that won (HEROES or MONSTERS), or NO_WINNER while both stand.
    int Winner() const { return _winner; }
    bool IsOver() const { return _winner != NO_WINNER; }
    // Simulated seconds since the fight started, frozen when it was decided.
    float ElapsedTime() const { return _elapsed; }
    bool IsStarted() const { return _started; }
    const std::vector<Unit>& Units() const { return _units; }
    // Units of the team that are on the field and not dead.
    int LiveUnits(int teamId) const;
    static bool IsLive(const Character::Actor* actor);

    // Gives every unit of an earlier fight back to its pool, then spawns both teams anew at their
    // positions (dead units come back whole from the pool) and restarts the clock.
    void StartBattle();
    // The "battle" dump section: winner, elapsed time and every unit sorted by team, then spawn order.
    std::string DumpJson() const;

    std::vector<SandboxSpawn>& Heroes() { return _heroes; }
    std::vector<SandboxSpawn>& Monsters() { return _monsters; }
    std::vector<SandboxObstacle>& Obstacles() { return _obstacles; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildObstacles();
    void WarmPools();
    void SpawnTeam(const std::vector<SandboxSpawn>& team, const char* label);
    void ReturnUnitsToPool();
    void Referee();

    std::vector<SandboxSpawn> _heroes;
    std::vector<SandboxSpawn> _monsters;
    std::vector<SandboxObstacle> _obstacles;
    engine::Ref<engine::Transform>
        _obstacleRoot;  // parent of the built obstacles (the scene's root when empty)
    bool _startOnLoad = true;
    bool _registerDump = true;

    std::vector<Unit> _units;
    std::vector<engine::Ref<engine::GameObject>> _builtObstacles;
    int _winner = NO_WINNER;
    float _elapsed = 0;
    bool _started = false;
    bool _poolsWarmed = false;
    int _dumpSection = 0;
};

}  // namespace Framework::Sandbox
