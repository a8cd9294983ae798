/*
 * Runs the bag slot popup from its price text to the purchase. PreShow fills the message from the
 * slots owned now, a tap on Buy goes to BagRules, and the owner is told the outcome before the
 * popup closes. No and the close button share one handler, which spends nothing.
 */
#include "meta/inventory/BuySlotBag.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"
#include "meta/inventory/ItemPrices.h"
#include "ui/kit/ScreenParts.h"

void BuySlotBag::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("textMessage", textMessage);
    f("btnYes", btnYes);
    f("btnNo", btnNo);
    f("btnClose", btnClose);
}

void BuySlotBag::Awake() {
    // Bound at creation: a tap may come before the popup's first frame.
    ravude::ui::OnTap(btnYes, this, &BuySlotBag::OnclickOK);
    ravude::ui::OnTap(btnNo, this, &BuySlotBag::OnclickNo);
    ravude::ui::OnTap(btnClose, this, &BuySlotBag::OnclickNo);
}

void BuySlotBag::PreShow() {
    const int price = ItemPrices::BagSlotPrice(GameManager::Get().totalSlotBag);
    if (textMessage)
        textMessage->SetKey("UIText/txt_inven_buySlots",
                            {std::to_string(bag_rules::kSlotsPerPurchase), ravude::ui::Count(price)});
}

void BuySlotBag::OnclickOK() {
    // The purchase works out its own price from the profile, so the text shown is not what decides
    // the charge. It goes through with or without an owner, who only hears of the result.
    const bag_rules::SlotPurchase p = bag_rules::BuyBagSlots(GameManager::Get());
    if (owner) {
        if (p.notice > 0)
            owner->ShowNoti(p.notice);
        else
            owner->BagSlotsBought();
    }
    Close();
}

void BuySlotBag::OnclickNo() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

ENGINE_COMPONENT(BuySlotBag);
