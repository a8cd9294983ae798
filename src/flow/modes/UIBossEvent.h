#pragma once
// UIBossEvent: the boss-event battle of scene "BossEvent". The player's team fights one boss: event boss
// t (the profile's typeBossEvent, 0 to 2) at its level L (0 to 4) is the boss form of a hero with fixed
// stats for that level, and its health is kept between tries: a try that ends without the kill stores
// what the boss has left, and the next try at that level starts from it. After the 2 s ready phase the
// boss changes sides and takes its saved health; a 120 s clock runs. The boss's fall wins (the damage of
// the try is the health it started with); the time-out (Lose(1)), the fall of the last own hero
// (Lose(4)) or a retreat (Lose(1)) loses, storing the health left. No team talents apply and no skill
// waits before its first cast.
//
// A try ended before the boss took its saved health (a retreat in the ready phase) stores nothing; no
// try stores 0 or less (a boss at its last point keeps 1), and no try reports negative damage. A boss
// kind, level or saved health out of range refuses the fight (a saved health outside 1 to the level's
// maximum counts as the full maximum).
#include <array>
#include <string>

#include "engine/Ref.h"
#include "flow/modes/SideModeBattle.h"

class UIBossEvent : public SideModeBattle {
public:
    static constexpr float kClock = 120;
    static constexpr int kLevels = 5, kBosses = 3;
    static constexpr const char* kBossFolder = "BaseFramework/Prefabs/BossEvent/Boss_";
    static constexpr const char* kRefusedKey = "UIText/txt_bossEventRefused";
    static constexpr int kSkillLevelIndex = 5;
    static constexpr std::array<float, kLevels> hpMaxBoss = {1700000, 4500000, 9000000, 15000000, 30000000};
    static constexpr std::array<int, kLevels> damageBossEvent = {280, 440, 690, 855, 987};
    static constexpr std::array<float, kLevels> armorBossEvent = {200, 300, 400, 500, 600};
    static constexpr std::array<float, kLevels> dodgeBossEvent = {10, 12, 14, 16, 20};
    static constexpr std::array<float, kLevels> antiMagicBossEvent = {10, 15, 20, 30, 40};
    static constexpr std::array<float, kLevels> critBossEvent = {10, 15, 20, 25, 30};
    static constexpr std::array<std::array<int, kLevels>, kBosses> idhr = {
        {{5, 4, 11, 0, 1}, {8, 12, 3, 10, 2}, {7, 13, 9, 14, 6}}};

    // The boss of this try, read from the profile when the scene wakes.
    struct Boss {
        int type = -1, level = -1, idHr = -1;
        float Hpmax = 0, Hp = 0, dmg = 0, armor = 0, dodge = 0, antiMagic = 0, crit = 0, spd = 0;
        int hpStart = 0;
    };
    // The boss event t at level L with the saved health H[L]; none (type -1) when t or L is out of range.
    static Boss BossOf(int t, int L, const std::vector<int>& savedHp);
    // What a lost try leaves: the health to store (none: nothing is stored) and the damage of the try.
    struct TryEnd {
        bool store = false;
        int hp = 0, damage = 0;
    };
    static TryEnd LostTry(int hpStart, float bossHealth, bool savedHpApplied);

    const Boss& BossData() const { return _boss; }
    Actor* BossActor() const { return _bossActor.Get(); }
    int hpCurrent = 0, dmgLost = 0;

protected:
    void Awake() override;
    const char* DumpName() const override { return "bossEvent"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearBossEvent"; }
    float ClockStart() const override { return kClock; }
    void OnClockOut() override { Lose(kLoseRetreat); }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-6, 6, -4.4f, 2.2f}; }
    HeroRules Heroes() const override { return {{1, 0, 0, 0.15f, false}, 0.5f, 5, 0}; }
    bool TalentsAtStart() const override { return false; }
    bool Prepare() override;
    void PlaceEnemies() override;
    void OnReadyEnded() override;
    void OnEnemyDown() override { WinWhenCleared(); }
    void OnDecided(bool win) override;
    // The damage of the try.
    std::optional<std::int64_t> ResultFigure() const override { return dmgLost; }
    void ModeDump(nlohmann::json& out) const override;

private:
    std::vector<int>* SavedHp() const;
    std::vector<float> posY{-1.25f, -3.25f, 0.75f};
    Boss _boss;
    engine::Ref<engine::GameObject> _bossTemplate;
    engine::Ref<Actor> _bossActor;
    bool _hpApplied = false;
    bool _stored = false;
};
