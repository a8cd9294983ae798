#pragma once
// UIGoldDungeon: the gold dungeon of scene "GoldDungeon". The team (facing right, the first hero at x -4,
// the others at -5) fights 90 s among the chests the spawner keeps on the field and gathers the gold
// they burst into: each pick-up rises as a gold number over its collector and counts into the battle's
// coins. The run is won when the clock runs out (the result 2 s later) and lost when every hero has
// fallen (4 s later) or on a retreat (1 s later). The music is one of three, drawn at each start. Dump
// section "goldDungeon".
#include "flow/modes/SideModeBattle.h"

class SpawnEnemiesGoldDungeon;

class UIGoldDungeon : public SideModeBattle {
public:
    static constexpr float kBattleSeconds = 90;

    SpawnEnemiesGoldDungeon* Spawner() const { return _SpawnEnemy.Get(); }
    void OnPickedUp(const std::string& tag, int amount, int text, engine::Transform* at) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    const char* DumpName() const override { return "goldDungeon"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearGoldDungeon"; }
    float ClockStart() const override { return kBattleSeconds; }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-6.5f, 6.5f, -3, 2.1f}; }
    HeroRules Heroes() const override { return ComputedHeroes(); }
    void StartSpawner() override;
    void StopSpawner() override;
    engine::Transform* SpawnerTransform() const override;
    void OnClockOut() override { ShowUIWin(); }
    void AfterHeroPlaced(engine::GameObject* hero, Actor& actor) override;
    void ModeDump(nlohmann::json& out) const override;
    // The gold of the run.
    std::optional<std::int64_t> ResultFigure() const override;

private:
    engine::Ref<SpawnEnemiesGoldDungeon> _SpawnEnemy;
    engine::Ref<engine::GameObject> textGold;
};
