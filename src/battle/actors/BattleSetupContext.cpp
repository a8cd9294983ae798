/*
 * Chooses which set-up context the battle talks to: the installed one if there is one, else a
 * built-in one made on first request and then kept. Current reaches that choice through the
 * running engine's slot.
 */
#include "battle/actors/BattleSetupContext.h"

namespace Framework::Character {

// The context of a battle without the game: no tables, no team, loot and experience kept by nobody.
class BattleSetupSlot::Standalone final : public IBattleSetupContext {
public:
    int Mode() const override { return 0; }
    int Stage() const override { return 0; }
    int Difficulty() const override { return 0; }
    std::vector<BattleTeamMember> Team() const override { return {}; }
    std::optional<MonsterStatRow> MonsterStats(int) const override { return std::nullopt; }
    std::optional<StageMonsterLevels> StageLevels(int, int) const override { return std::nullopt; }
    std::vector<engine::Ref<engine::GameObject>>& LiveEnemies() override { return enemies_; }
    void CreditCoins(int) override {}
    void CreditMaterial(int) override {}
    void CreditExperience(int, int) override {}

private:
    std::vector<engine::Ref<engine::GameObject>> enemies_;
};

// The choice is made anew on each call, so taking the installed context back returns to the same
// built-in one, with its enemy list intact.
IBattleSetupContext& BattleSetupSlot::Context() {
    if (installed_) return *installed_;
    if (!standalone_) standalone_ = std::make_unique<Standalone>();
    return *standalone_;
}

IBattleSetupContext& IBattleSetupContext::Current() {
    return engine::Engine::Current().Module<BattleSetupSlot>().Context();
}

}  // namespace Framework::Character
