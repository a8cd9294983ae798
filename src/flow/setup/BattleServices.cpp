/*
 * Forwards item experience and the enemy roster's questions to the current battle set-up context.
 * The context is looked up inside each call, not when binding, so the callbacks follow whichever
 * one is current.
 */
#include "flow/setup/BattleServices.h"

#include "battle/actors/BattleSetupContext.h"
#include "battle/skills/EnemyRoster.h"

namespace BattleServices {

using Framework::Character::IBattleSetupContext;

void ProfileExperienceStore::AddExperience(int heroId, int amount) {
    IBattleSetupContext::Current().CreditExperience(heroId, amount);
}

void BindEnemyRoster() {
    auto* roster = Framework::Skills::EnemyRoster::DoesInstanceExist();
    if (!roster) return;
    roster->SetCounter([] { return static_cast<int>(IBattleSetupContext::Current().LiveEnemies().size()); });
    roster->SetRegistrar([](engine::GameObject* enemy) {
        auto& live = IBattleSetupContext::Current().LiveEnemies();
        // An enemy already listed is not added twice, which keeps the counter above exact.
        for (const auto& e : live)
            if (e.Get() == enemy) return;
        live.emplace_back(enemy);
    });
}

}  // namespace BattleServices
