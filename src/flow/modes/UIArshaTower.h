#pragma once
// UIArshaTower: the tower battle of scene "ArshaTower": one floor. The floor spawner
// (SpawnEnemiesArshaTower) places the floor's elite as the ready phase begins; a 90 s clock runs; the
// spawner declares the floor won when every enemy of the floor is down, and the floor is lost on the
// time-out (Lose(2)), the fall of the last hero (Lose(4)) or a retreat (Lose(1)). On a win the heroes
// cheer and the standing enemies stop acting. The heroes take the calculator's hurt chance and keep the
// template's melee and range reductions; the team talents apply from the start.
#include "engine/Ref.h"
#include "flow/modes/SideModeBattle.h"
#include "flow/modes/SpawnEnemiesArshaTower.h"

class UIArshaTower : public SideModeBattle, public IFloorOwner {
public:
    static constexpr float kClock = 90, kTimeOutDelay = 2;

    bool FloorDecided() const override { return Decided(); }
    void FloorWon() override { ShowUIWin(); }
    SpawnEnemiesArshaTower* Spawner() const { return _SpawnEnemy.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    const char* DumpName() const override { return "tower"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearArshaTower"; }
    float ClockStart() const override { return kClock; }
    void OnClockOut() override { Lose(kTimeOutDelay); }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-6.5f, 6.5f, -3.8f, 2.2f}; }
    HeroRules Heroes() const override { return {{1, 0, 0, std::nullopt, false}, 0.5f, 5, 0}; }
    void StartSpawner() override;
    engine::Transform* SpawnerTransform() const override;
    // The floor is the spawner's to win; the enemy list is swept for it.
    void OnEnemyDown() override { SweepEnemies(); }
    void ModeDump(nlohmann::json& out) const override;

private:
    engine::Ref<SpawnEnemiesArshaTower> _SpawnEnemy;
};
