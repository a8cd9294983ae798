#pragma once
// UIChaoGateController: the endless chaos gate of scene "ChaoGate". The team stands at x 0 (the first
// hero) and -1 on the chaos gate's deeper floor, the clock counts up from 0 without a limit, every 40 s
// of running clock a roll with an even chance brings a black ghost, and the heroes take the runes they
// pick up. There is no victory: the run ends when every hero has fallen (Lose(4)) or on a retreat
// (Lose(1)); the result is the rounds cleared and the whole seconds run. Dump section "chaosGate".
#include "flow/modes/SideModeBattle.h"

class SpawnEnemiesChaoGate;
class EventParam;

class UIChaoGateController : public SideModeBattle {
public:
    static constexpr float kGhostEvery = 40;
    static constexpr int kGhostChance = 50;  // percent

    float timeGhostBlack = 0;
    int GhostRolls() const { return _ghostRolls; }
    SpawnEnemiesChaoGate* Spawner() const { return _SpawnEnemy.Get(); }
    // "EatRune": the rune's status on every standing hero (1.6 s later), or a 20 % heal.
    void BuffRune(const EventParam& param);

    void Fields(engine::FieldVisitor& f) override;

protected:
    const char* DumpName() const override { return "chaosGate"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearChaoGate"; }
    float ClockStart() const override { return 0; }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-5.5f, 5.5f, -4.4f, 1.4f}; }
    HeroRules Heroes() const override { return ComputedHeroes(); }
    void StartSpawner() override;
    void StopSpawner() override;
    engine::Transform* SpawnerTransform() const override;
    void OnClockOut() override {}
    void OnTick() override;
    void ModeDump(nlohmann::json& out) const override;
    int ShownSeconds() const override { return ResultSeconds(); }
    // The rounds cleared.
    std::optional<std::int64_t> ResultFigure() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SpawnEnemiesChaoGate> _SpawnEnemy;
    int _ghostRolls = 0;
    bool _runeListening = false;
};
