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

void BuySlotBag::Awake() {
    // Bound at creation: a tap may come before the popup's first frame.
    if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), "Window/Body/BtnYes"))
        b->onClick.AddListener(this, &BuySlotBag::OnclickOK);
    for (const char* path : {"Window/Body/BtnNo", "Window/BtnClose"})
        if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), path))
            b->onClick.AddListener(this, &BuySlotBag::OnclickNo);
}

void BuySlotBag::Start() {
    const int price = ItemPrices::BagSlotPrice(GameManager::Get().totalSlotBag);
    if (auto* t = ravude::ui::Part<engine::Text>(gameObject(), "Window/Body/Message"))
        t->SetKey("UIText/txt_inven_buySlots",
                  {std::to_string(bag_rules::kSlotsPerPurchase), ravude::ui::Count(price)});
}

void BuySlotBag::OnclickOK() {
    const bag_rules::SlotPurchase p = bag_rules::BuyBagSlots(GameManager::Get());
    if (_Inventory) {
        if (p.notice > 0) {
            _Inventory->ShowNoti(p.notice);
        } else {
            _Inventory->SettextNumberItem();
            _Inventory->checkBoxSlot();
        }
    }
    engine::Destroy(gameObject());
}

void BuySlotBag::OnclickNo() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    engine::Destroy(gameObject());
}

ENGINE_COMPONENT(BuySlotBag);
