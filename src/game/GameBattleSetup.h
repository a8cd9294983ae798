#pragma once
// The battle set-up context over the game's state: the mode, stage, difficulty and team of GameManager,
// the monster stat and wave rows of DataController, and the battle's shared lists and loot counters.
#include "battle/actors/BattleSetupContext.h"

class GameManager;
class DataController;

class GameBattleSetup final : public Framework::Character::IBattleSetupContext {
public:
    GameBattleSetup(GameManager& gameManager, DataController& dataController)
        : gm_(gameManager), data_(dataController) {}

    int Mode() const override;
    int Stage() const override;
    int Difficulty() const override;
    std::vector<Framework::Character::BattleTeamMember> Team() const override;
    std::optional<Framework::Character::MonsterStatRow> MonsterStats(int id) const override;
    std::optional<Framework::Character::StageMonsterLevels> StageLevels(int stageId,
                                                                        int difficulty) const override;
    std::vector<engine::Ref<engine::GameObject>>& LiveEnemies() override;
    // Coins go to the battle's coin count; a material kind to the battle's list of picked-up materials
    // (a negative count or kind is refused).
    void CreditCoins(int count) override;
    void CreditMaterial(int kind) override;
    // Added to the hero's experience in the profile; an unknown hero or a negative amount is refused, and
    // the sum stops at the largest int.
    void CreditExperience(int heroId, int amount) override;

private:
    GameManager& gm_;
    DataController& data_;
};
