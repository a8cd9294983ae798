#pragma once
// A battle set-up with one monster stat row and the wave rows of two stages, in place of the game's
// tables, for the engine it is made in.
#include <optional>
#include <vector>

#include "battle/actors/BattleSetupContext.h"
#include "engine/Engine.h"

namespace battletest {

using Framework::Character::BattleSetupSlot;
using Framework::Character::BattleTeamMember;
using Framework::Character::MonsterStatRow;
using Framework::Character::StageMonsterLevels;

// Monster 40 (the row's id, when changed) and the wave rows of stages 5 and 9, in place of the game's tables.
struct StageTables final : Framework::Character::IBattleSetupContext {
    MonsterStatRow row;
    int difficulty = 0;
    int stage = 9;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    BattleSetupSlot& slot;

    explicit StageTables(engine::Engine& engine) : slot(engine.Module<BattleSetupSlot>()) {
        row.id = 40;
        row.curHP = 500, row.iHP = 37.5f, row.curAtk = 60, row.iAtk = 5, row.curArmor = 8, row.iArmor = 2;
        row.curCrit = 5, row.curAntiMagic = 20, row.curDodge = 10, row.curSpeed = 165;
        row.TimeAtk = 1.2f, row.percentMove = 30;
        slot.Install(this);
    }
    ~StageTables() override { slot.Install(nullptr); }

    int Mode() const override { return 1; }
    int Stage() const override { return stage; }
    int Difficulty() const override { return difficulty; }
    std::vector<BattleTeamMember> Team() const override { return {}; }
    std::optional<MonsterStatRow> MonsterStats(int id) const override {
        return id == row.id ? std::optional<MonsterStatRow>(row) : std::nullopt;
    }
    std::optional<StageMonsterLevels> StageLevels(int stageId, int d) const override {
        // {level, attack, hp, armour} by difficulty.
        const StageMonsterLevels stage5[] = {{1, 2, 4, 3}, {1, 1, 1, 1}, {1, 3, 2, 5}};
        const StageMonsterLevels stage9[] = {{1, 6, 6, 6}, {1, 7, 7, 7}, {1, 8, 8, 8}};
        if (stageId != 5 && stageId != 9) return std::nullopt;
        if (d < 0 || d > 2) return StageMonsterLevels{};
        return stageId == 5 ? stage5[d] : stage9[d];
    }
    std::vector<engine::Ref<engine::GameObject>>& LiveEnemies() override { return enemies; }
    void CreditCoins(int) override {}
    void CreditMaterial(int) override {}
    void CreditExperience(int, int) override {}
};

}  // namespace battletest
