#pragma once
// UIWorldBoss: the world-boss fight of scene "WorldBoss". One hero, the one the lobby chose, fights the
// boss of the day before that boss's background for at most 300 s. There is no victory: the fight ends
// when the clock runs out (the result 1 s later), when the hero falls (4 s later) or on a retreat (1 s
// later), and hands on the damage dealt to the boss.
//
// The damage is counted here from the battle's own hits, never taken from anything the player could set:
// only a hit above 1 on a vulnerable team-1 defender whose actor id is 1000 or more counts, each hit at
// most the boss's health as it was before the hit, and only while the fight runs; the total is thus
// bounded by what the hero could deal in the fight's time. Dump section "worldBoss".
#include "flow/modes/SideModeBattle.h"

class SpawnEnemiesWorldBoss;

class UIWorldBoss : public SideModeBattle {
public:
    static constexpr float kBattleSeconds = 300;
    static constexpr int kFirstBossId = 1000;
    // The part of a hit of dmg that counts toward the boss damage: 0 for a hit of 1 or less, a missing
    // or invincible defender, a defender not of team 1 or below id 1000, and a fight already decided;
    // else the hit, at most the health the defender had before it.
    static float CountedDamage(float dmg, bool defenderKnown, bool invincible, int team, int actorId,
                               float healthBefore, bool decided);

    double dmgBoss = 0;
    // The whole damage the result is handed.
    long long ResultDamage() const;
    SpawnEnemiesWorldBoss* Spawner() const { return _SpawnEnemy.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    const char* DumpName() const override { return "worldBoss"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearWorldBoss"; }
    float ClockStart() const override { return kBattleSeconds; }
    std::string Background() const override;
    HeroRules Heroes() const override { return ComputedHeroes(); }
    std::vector<int> TeamSlots() const override;
    engine::Vector3 SpawnPoint(int) const override { return {-5, -1.25f, 0}; }
    BattleTeam::Bound2D HeroArea() const override;
    void StartSpawner() override;
    void StopSpawner() override {}
    engine::Transform* SpawnerTransform() const override;
    void OnClockOut() override { Lose(kLoseRetreat); }
    void OnCountedHit(Actor* defender, float dmg) override;
    void ModeDump(nlohmann::json& out) const override;
    std::optional<std::int64_t> ResultFigure() const override { return ResultDamage(); }
    bool StopsSpawnerOnLose() const override { return false; }

private:
    engine::Ref<SpawnEnemiesWorldBoss> _SpawnEnemy;
    int _hitsCounted = 0;
};
