/*
 * Sells the event and monthly packs from their buttons. Awake wires the taps, which arrive as a
 * zero-based index; the two handlers check that index and turn it into a product word, and Sell
 * takes both kinds through the store. SetText redraws the event packs' buttons and counts from
 * limitBuyEvent before the screen shows and after a sale attempt, while Update keeps rewriting the
 * snowman count.
 */
#include "meta/shop/EventPacks.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/StoreSale.h"
#include "ui/kit/ScreenParts.h"

void EventPacks::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("_textNumberItemEvent", _textNumberItemEvent);
    f("_button", _button);
    f("_textNumberLimit", _textNumberLimit);
    f("monthlyButtons", monthlyButtons);
}

void EventPacks::Awake() {
    shop::OnEachTap(_button, this, &EventPacks::OnclickBuy);
    shop::OnEachTap(monthlyButtons, this, &EventPacks::OnclickBuyMonthly);
    ravude::ui::OnTap(btnClose, this, &EventPacks::OnclickClose);
}

void EventPacks::PreShow() {
    SetText();
}

void EventPacks::Update() {
    ravude::ui::SetText(_textNumberItemEvent.Get(), ravude::ui::Count(GameManager::Get().numberSnowman));
}

void EventPacks::SetText() {
    const std::vector<int>& limits = GameManager::Get().limitBuyEvent;
    for (size_t i = 0; i < _textNumberLimit.size(); ++i) {
        // A slot past the end of limitBuyEvent counts as 0 buys left, so its button goes grey.
        const int left = i < limits.size() ? limits[i] : 0;
        if (engine::Button* b = ravude::ui::At(_button, i)) b->SetInteractable(left >= 1);
        ravude::ui::SetText(_textNumberLimit[i].Get(),
                            ravude::ui::Localized("UIText/txt_AUI_Limit") + ": " + std::to_string(left));
    }
}

void EventPacks::Sell(const std::string& word) {
    const packs::Grant g = shop::BuyFromStore(shop::ProductOf(word), roller_);
    if (g.refusal != packs::Refusal::None) {
        NotificeController::OpenText(toast_, ToastParent(),
                                     ravude::ui::Localized(packs::MessageKey(g.refusal)), 0, 0);
    } else {
        GameManager::Get().GetYourNoReward(g.granted.codes, g.granted.counts, ToastParent());
    }
    // Runs after a refusal as well as a sale, so the buttons and counts follow limitBuyEvent
    // either way.
    SetText();
}

void EventPacks::OnclickBuy(int idBuy) {
    if (idBuy < 0 || idBuy >= kEventPacks) return;
    // The grey button is not the only guard: a slot with no buys left is refused at the tap.
    const std::vector<int>& limits = GameManager::Get().limitBuyEvent;
    // The size test must come first, as the list may hold fewer than six entries.
    if (static_cast<size_t>(idBuy) >= limits.size() || limits[static_cast<size_t>(idBuy)] < 1)
        return SetText();
    // Product words count from 1: index 0 sells event.pack1, index 5 event.pack6.
    Sell("event.pack" + std::to_string(idBuy + 1));
}

void EventPacks::OnclickBuyMonthly(int idBuy) {
    // Only the index, 0 to 4, is checked here; limitBuyEvent plays no part in monthly packs.
    if (idBuy < 0 || idBuy >= kMonthlyPacks) return;
    Sell("event.monthly" + std::to_string(idBuy + 1));
}

ENGINE_COMPONENT(EventPacks);
