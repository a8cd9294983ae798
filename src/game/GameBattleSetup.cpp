/*
 * Answers the battle's questions from the game's state and loaded tables, and writes its loot
 * back. The queries build their answers anew on each call, while LiveEnemies hands out the shared
 * list itself, so changes made through it are seen by everyone using that list.
 */
#include "game/GameBattleSetup.h"

#include <limits>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using Framework::Character::BattleTeamMember;
using Framework::Character::MonsterStatRow;
using Framework::Character::StageMonsterLevels;

int GameBattleSetup::Mode() const {
    return gm_.indexLoading;
}

int GameBattleSetup::Stage() const {
    return gm_.stage;
}

int GameBattleSetup::Difficulty() const {
    return gm_.key_EasyHardHelll;
}

std::vector<BattleTeamMember> GameBattleSetup::Team() const {
    std::vector<BattleTeamMember> team;
    for (int heroId : gm_.ravudeBattle) {
        // Negative entries are skipped, so the team can be shorter than the list.
        if (heroId < 0) continue;
        BattleTeamMember member;
        member.heroId = heroId;
        // A hero past the end of levelHero keeps the member's default level.
        if (static_cast<size_t>(heroId) < gm_.levelHero.size()) member.level = gm_.levelHero[heroId];
        // An item goes to the hero whose id its isUse equals.
        for (const auto& item : data_.ItemBags)
            if (item && item->isUse == heroId) member.itemIds.push_back(item->ItemID);
        team.push_back(std::move(member));
    }
    return team;
}

std::optional<MonsterStatRow> GameBattleSetup::MonsterStats(int id) const {
    auto row = data_.GetStatEnemiesByID(id);
    if (!row) return std::nullopt;
    // Copies just the MonsterStatRow part of the table's row.
    return static_cast<const MonsterStatRow&>(*row);
}

std::optional<StageMonsterLevels> GameBattleSetup::StageLevels(int stageId, int difficulty) const {
    auto row = data_.GetStageInfoSpawnByIDStage(stageId);
    if (!row) return std::nullopt;
    SpawnEnemiesStg::Levels levels = row->LevelsOf(difficulty);
    return StageMonsterLevels{levels.level, levels.attack, levels.hp, levels.armor};
}

std::vector<engine::Ref<engine::GameObject>>& GameBattleSetup::LiveEnemies() {
    return gm_.AllEnemies;
}

void GameBattleSetup::CreditCoins(int count) {
    if (count < 0) return;
    // Compares with the room left instead of adding first, because signed overflow is undefined:
    // at 5 below the limit, a count of 10 gives the limit.
    gm_.coinStage = count > std::numeric_limits<int>::max() - gm_.coinStage ? std::numeric_limits<int>::max()
                                                                            : gm_.coinStage + count;
}

void GameBattleSetup::CreditMaterial(int kind) {
    if (kind >= 0) gm_.AllDropMaterial.push_back(kind);
}

void GameBattleSetup::CreditExperience(int heroId, int amount) {
    if (amount < 0 || heroId < 0 || static_cast<size_t>(heroId) >= gm_.expHero.size()) return;
    int& exp = gm_.expHero[heroId];
    exp = amount > std::numeric_limits<int>::max() - exp ? std::numeric_limits<int>::max() : exp + amount;
}
