/*
 * Pays the pet's share on top of the run's gold, whether the run was won or lost.
 */
#include "meta/modes/SystemClearGoldDungeon.h"

#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"

void SystemClearGoldDungeon::Fields(engine::FieldVisitor& f) {
    SideModeResult::Fields(f);
    f("textGoldCollect", textGoldCollect);
}

int SystemClearGoldDungeon::PetBonus(int coinStage, int idPet) {
    return idPet == kCoinPet && coinStage > 0 ? coinStage / 10 : 0;
}

void SystemClearGoldDungeon::Credit(const ModeOutcome&) {
    GameManager& p = GameManager::Get();
    petBonus = PetBonus(p.coinStage, p.idPet);
    // Only the bonus is added: 1239 picked up with pet 5 adds 123 here, while the text shows 1362.
    p.totalCoin += petBonus;
    ravude::ui::SetText(textGoldCollect.Get(), std::to_string(p.coinStage + petBonus));
}

ENGINE_COMPONENT(SystemClearGoldDungeon);
