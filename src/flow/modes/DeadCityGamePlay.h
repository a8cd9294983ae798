#pragma once
// DeadCityGamePlay: the dead-city defence of scene "DeadCity". The team guards a tower whose health is
// set by the side-mode difficulty; the clock counts down from 120 s and calls the spawner's elite once
// when 40 s or less are left. The defence is won when the clock runs out (the result 2 s later) and lost
// when the tower falls or every hero has (4 s later) or on a retreat (1 s later). A fall of the tower
// after the clock has run out changes nothing: the outcome is kept as it was decided. Dump section
// "deadCity".
#include <array>

#include "flow/modes/SideModeBattle.h"

class SpawnEnemiesDeadCity;

class DeadCityGamePlay : public SideModeBattle {
public:
    static constexpr float kBattleSeconds = 120, kEliteAt = 40;
    // The tower's health by difficulty (0 normal, 1 hard, 2 hell).
    static constexpr std::array<float, 3> kTowerHealth{4500, 12000, 25000};
    // The tower's health on a difficulty; outside 0 to 2 the health it already holds.
    static float TowerHealthFor(int difficulty, float current);

    float hpTower = 0;
    bool isInstanceElite = false;
    engine::GameObject* Tower() const { return tower.Get(); }
    SpawnEnemiesDeadCity* Spawner() const { return _SpawnEnemy.Get(); }
    // "hzero": the tower's health reached zero.
    void HealthZero(int id);

    void Fields(engine::FieldVisitor& f) override;

protected:
    const char* DumpName() const override { return "deadCity"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearDeadCity"; }
    float ClockStart() const override { return kBattleSeconds; }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-6.5f, 6.5f, -4.4f, 3}; }
    HeroRules Heroes() const override { return ComputedHeroes(); }
    void StartSpawner() override;
    void StopSpawner() override;
    engine::Transform* SpawnerTransform() const override;
    void OnClockOut() override { ShowUIWin(); }
    void OnTick() override;
    void AfterSetUp() override;
    void ModeDump(nlohmann::json& out) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SpawnEnemiesDeadCity> _SpawnEnemy;
    engine::Ref<engine::GameObject> tower;
    bool _towerListening = false;
    bool _towerFell = false;
};
