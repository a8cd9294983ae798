#pragma once
// What the battle reads of the game and where it hands back what it gains: the battle set-up context.
// The battle code declares it and the game layer implements it (the battle never sees the profile or the
// data lists themselves). The context of the running engine is BattleSetupContext::Current(): the one the
// game installed, else a built-in context without game data (no rows, stage 0, normal difficulty, no team)
// that keeps its own list of live enemies, so the battle also runs on its own (tests, the sandbox).
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Framework::Character {

// A monster's row of the monster stat table: the values at level 1 and the increase per level.
struct MonsterStatRow {
    int id = 0;  // monster id
    int curAtk = 0;
    float curHP = 0, curArmor = 0, curAtkSpeed = 0, curSpeed = 0, curCrit = 0, curDodge = 0, curArmorPene = 0,
          curTimecd = 0, curAntiMagic = 0;
    float iAtk = 0, iHP = 0, iArmor = 0, iAtkSpeed = 0, iSpeed = 0, iCrit = 0, iDodge = 0, iTimecd = 0,
          iAntiMagic = 0;
    float TimeAtk = 0;      // attack time in seconds
    float percentMove = 0;  // chance to move, in whole percent
};

// The monster levels a stage's wave row gives for one difficulty.
struct StageMonsterLevels {
    int level = 0, attack = 0, hp = 0, armor = 0;
};

// One hero of the team sent into the battle.
struct BattleTeamMember {
    int heroId = -1;
    int level = 0;
    std::vector<int> itemIds;  // the ids of the bag items the hero wears
};

class IBattleSetupContext {
public:
    virtual ~IBattleSetupContext() = default;

    // The battle mode (the scene the loading scene opened: 1 campaign, 2 chaos gate, ... 8 boss event).
    virtual int Mode() const = 0;
    // The campaign stage played, as the game numbers it.
    virtual int Stage() const = 0;
    // 0 normal, 1 hard, 2 hell.
    virtual int Difficulty() const = 0;
    // The attack team, leader first.
    virtual std::vector<BattleTeamMember> Team() const = 0;
    // The stat row of monster `id`; none when the table has no such monster.
    virtual std::optional<MonsterStatRow> MonsterStats(int id) const = 0;
    // The monster levels of the wave row with id `stageId` at `difficulty` (any other difficulty than
    // 0 to 2 gives zeros); none when the table has no such row.
    virtual std::optional<StageMonsterLevels> StageLevels(int stageId, int difficulty) const = 0;

    // Every live enemy unit of the battle: spawners add each unit they place, units remove themselves
    // when they die or change team.
    virtual std::vector<engine::Ref<engine::GameObject>>& LiveEnemies() = 0;

    // Loot picked up in the battle: coins, and one material of a kind.
    virtual void CreditCoins(int count) = 0;
    virtual void CreditMaterial(int kind) = 0;
    // Experience earned by a hero of the team.
    virtual void CreditExperience(int heroId, int amount) = 0;

    // The context of the running engine.
    static IBattleSetupContext& Current();
};

// The engine's holder of the set-up context.
class BattleSetupSlot : public engine::EngineModule {
public:
    explicit BattleSetupSlot(engine::Engine&) {}
    // The game's context from now on (it must outlive the slot or be taken back); none: the built-in one.
    void Install(IBattleSetupContext* context) { installed_ = context; }
    IBattleSetupContext& Context();

private:
    class Standalone;
    IBattleSetupContext* installed_ = nullptr;
    std::unique_ptr<IBattleSetupContext> standalone_;
};

}  // namespace Framework::Character
