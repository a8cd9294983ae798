#pragma once
// UIArena: the arena battle of scene "Arena". The player's attack team fights the stored defence team of
// the opponent the arena lobby picked (DataController::_DataCompetitor): its heroes are rebuilt from the
// record (hero ids, levels, hero records, worn items, talents) and placed facing the team, still on the
// team's side; after the 2 s ready phase they change sides, which starts the fight, and both teams' arena
// talents apply. A 90 s clock runs; the fight is won when no opponent is left, lost on the time-out
// (Lose(1)), the fall of the last own hero (Lose(4)) or a retreat (Lose(1)).
//
// Both teams' heroes are tuned for the arena: three times the armour, 0.85 more anti-magic (held below
// 1), 0.75 less damage received, a hurt chance of 0.15, and half their cooldown (at most 20 s) to wait
// before the first cast of skills 0 to 2. A record that does not read or holds a value out of range
// (ArenaRecord) refuses the fight: the panel says the opponent's record could not be read.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "flow/modes/SideModeBattle.h"
#include "flow/setup/ArenaRecord.h"

class UIArena : public SideModeBattle {
public:
    static constexpr float kClock = 90;
    static constexpr const char* kRefusedKey = "UIText/txt_arenaRecordRefused";
    static HeroTuning ArenaTuning() { return {3, 0.85f, -0.75f, 0.15f, false}; }

    // The opponent read from the record, none when it was refused (Refusal says why).
    const std::optional<ArenaRecord::Opponent>& Opponent() const { return _opponent; }
    const std::string& Refusal() const { return _refusal; }
    // The opponents by opponent slot (none where the slot is empty).
    Actor* EnemyActor(int slot) const;
    bool Swapped() const { return _swapped; }

protected:
    const char* DumpName() const override { return "arena"; }
    const char* ResultTemplate() const override { return "UIGP/systemClearArena"; }
    float ClockStart() const override { return kClock; }
    void OnClockOut() override { Lose(kLoseRetreat); }
    engine::Vector3 SpawnPoint(int k) const override;
    BattleTeam::Bound2D HeroArea() const override { return {-6, 6, -4.4f, 2.2f}; }
    HeroRules Heroes() const override { return {ArenaTuning(), 0.5f, 5, 0.5f}; }
    bool TalentsAtStart() const override { return false; }
    bool Prepare() override;
    void PlaceEnemies() override;
    void OnReadyEnded() override;
    void OnEnemyDown() override { WinWhenCleared(); }
    void ModeDump(nlohmann::json& out) const override;

private:
    std::vector<float> posY{-1.25f, -3.25f, 0.75f};
    std::optional<ArenaRecord::Opponent> _opponent;
    std::string _refusal;
    std::vector<engine::Ref<Actor>> _enemyActors = std::vector<engine::Ref<Actor>>(3);
    bool _swapped = false;
};
