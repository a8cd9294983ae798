/*
 * Gives the shared lobby its gold-dungeon refusal, help and item dialogs, while the base runs the
 * opening, the difficulty choice and the start; a refused difficulty leaves the earlier one in
 * force.
 */
#include "meta/modes/GoldDungeon.h"

#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/DialogInfoMaterial.h"

void GoldDungeon::DifficultyRefused(int id) {
    ShowTextNotice(id == 1 ? kHardText : kHellText, 1);
}

void GoldDungeon::ShowInfoMode() {
    GameManager::ShowInfoMode(ravude::ui::Localized(kInfoTitle), ravude::ui::Localized(kInfoText), Anchor());
}

void GoldDungeon::ShowInfoItem(int id) {
    DialogInfoMaterial::Open(gameObject(), id);
}

ENGINE_COMPONENT(GoldDungeon);
ENGINE_METHOD(GoldDungeon, ShowInfoItem);
