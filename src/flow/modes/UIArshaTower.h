#pragma once
// UIArshaTower: the tower battle of scene "ArshaTower": one floor. The floor spawner
// (SpawnEnemiesArshaTower) places the floor's elite as the ready phase begins; a 90 s clock runs; the
// spawner declares the floor won when every enemy of the floor is down, and the floor is lost on the
// time-out (Lose(2)), the fall of the last hero (Lose(4)) or a retreat (Lose(1)). On a win the heroes
// cheer and the standing enemies stop acting. The heroes take the calculator's hurt chance and keep the
// template's melee and range reductions; the team talents apply from the start.
#include "engine/Ref.h"
#include "flow/modes/SpawnEnemiesArshaTower.h"
#include "flow/setup/SideBattle.h"

class UIArshaTower : public SideBattle, public IFloorOwner {
public:
    static constexpr float kClock = 90, kTimeOutDelay = 2;

    bool FloorDecided() const override { return Decided(); }
    void FloorWon() override { ShowUIWin(); }
    SpawnEnemiesArshaTower* Spawner() const { return _SpawnEnemy.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    const char* SectionName() const override { return "tower"; }
    float ClockSeconds() const override { return kClock; }
    float TimeOutDelay() const override { return kTimeOutDelay; }
    float FirstHeroX() const override { return -3; }
    float LaterHeroX() const override { return -4; }
    const std::vector<float>& RowsY() const override { return posY; }
    BattleTeam::Bound2D Bound() const override { return {-6.5f, 6.5f, -3.8f, 2.2f}; }
    HeroTuning Tuning() const override { return {1, 0, 0, std::nullopt, false}; }
    void OnReadyStarted() override;
    // The floor is the spawner's to win.
    void OnEnemiesCleared() override {}
    void OnDecided(bool win) override;
    void DumpMode(nlohmann::json& out) const override;

private:
    std::vector<float> posY{-1.25f, -2.45f, 0.05f};
    engine::Ref<SpawnEnemiesArshaTower> _SpawnEnemy;
};
