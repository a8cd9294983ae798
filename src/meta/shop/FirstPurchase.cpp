/*
 * Switches between the claim button and the hint by countFirstPurchase, and on a tap claims the
 * bonus and shows its toasts.
 */
#include "meta/shop/FirstPurchase.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "game/profile/GameManager.h"
#include "meta/shop/PanelSales.h"
#include "ui/kit/ScreenParts.h"

void FirstPurchase::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnGet", btnGet);
    f("btnClose", btnClose);
    f("textReward", textReward);
}

void FirstPurchase::PreShow() {
    ravude::ui::OnTap(btnGet, this, &FirstPurchase::OnclickGetReward);
    ravude::ui::OnTap(btnClose, this, &FirstPurchase::OnclickClose);
    SetPurchase();
}

void FirstPurchase::SetPurchase() {
    // Only the value 1 opens the claim; 0 or any other value shows the hint.
    const bool claimable = GameManager::Get().countFirstPurchase == 1;
    ravude::ui::SetActive(btnGet.Get(), claimable);
    ravude::ui::SetActive(textReward.Get(), !claimable);
}

void FirstPurchase::OnclickGetReward() {
    GameManager& gm = GameManager::Get();
    if (shop::ClaimFirstPurchase(gm)) {
        // Codes and amounts pair by position: code 0 with the coins, code 2 with the soul stones.
        gm.GetYourNoReward(std::vector<int>{0, 2},
                           std::vector<int>{shop::kFirstPurchaseCoins, shop::kFirstPurchaseStones},
                           ToastParent());
        ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    }
    // Redrawn after a refused claim too, so the button follows the current count.
    SetPurchase();
}

ENGINE_COMPONENT(FirstPurchase);
