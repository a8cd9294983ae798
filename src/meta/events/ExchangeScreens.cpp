/*
 * Connects the trade rules to the two exchange screens. A tap runs the trade on the profile at
 * once, and ShowTrade then presents the returned Trade as a refusal, an item notice or a reward
 * popup. Held counts are read again from the profile in each Update, so no trade has to refresh
 * them; the hero-soul limits are not, and need SetBtn after every purchase.
 */
#include "meta/events/ExchangeScreens.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/GiftBox.h"
#include "meta/shop/ShopPopup.h"
#include "ui/kit/ScreenParts.h"

namespace events {

// ------------------------------------------------------------------ both

void TradeScreen::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
}

// A subclass that overrides this must call it, as ChangeEvent does, or its close button gets no
// handler.
void TradeScreen::PreShow() {
    ravude::ui::OnTap(btnClose, this, &TradeScreen::OnclickClose);
}

void TradeScreen::ShowTrade(const exchange::Trade& trade) {
    if (trade.refusal != exchange::Refusal::None) {
        const char* key = exchange::MessageKey(trade.refusal);
        // An offer that does not exist has an empty key and is refused without a toast.
        if (*key) NotificeController::OpenText(toast_, ToastParent(), ravude::ui::Localized(key), 0, 0);
        return;
    }
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    // An item trade leaves codes and counts empty, so it gets its own notice and returns before
    // the reward popup.
    if (trade.item) {
        NotificeController::OpenText(toast_, ToastParent(),
                                     ravude::ui::Localized("UIText/txt_event_itemToBag"), 0, 0);
        return;
    }
    GameManager::Get().GetYourNoReward(trade.codes, trade.counts, ToastParent());
}

// ------------------------------------------------------------------ the limited event's recipes

void ExchangeItemEvent::Fields(engine::FieldVisitor& f) {
    // The base call comes first so that the board and close button are visited along with this
    // screen's own fields.
    TradeScreen::Fields(f);
    f("_textNumberItemEvent", _textNumberItemEvent);
    f("exchangeButtons", exchangeButtons);
}

void ExchangeItemEvent::Awake() {
    shop::OnEachTap(exchangeButtons, this, &ExchangeItemEvent::Exchange);
}

void ExchangeItemEvent::Update() {
    const std::vector<int>& held = GameManager::Get().numberItemEvent;
    // A text with no matching entry in the profile's list shows 0 instead of reading past its end.
    for (size_t i = 0; i < _textNumberItemEvent.size(); ++i)
        ravude::ui::SetText(_textNumberItemEvent[i].Get(), std::to_string(i < held.size() ? held[i] : 0));
}

void ExchangeItemEvent::Exchange(int id) {
    // One box at a time: a trade asked for while one opens waits for it.
    if (giftBox_) return;
    // Runs only with no gift box open; a tap during one returns above and is not kept. The profile
    // is settled here, before any animation, and the box's callback holds its own copy of the
    // trade because this local is gone by the time it runs.
    exchange::Trade trade = exchange::Exchange(GameManager::Get(), rolls_, roller_, id);
    if (trade.refusal != exchange::Refusal::None) return ShowTrade(trade);
    // Credited already; the gift box of the recipe opens, then shows what it gave.
    giftBox_ =
        OpenGiftEvent::Place(board ? board.Get() : gameObject(), id, [this, trade] { ShowTrade(trade); });
}

// ------------------------------------------------------------------ the snowman exchange

void ChangeEvent::Fields(engine::FieldVisitor& f) {
    TradeScreen::Fields(f);
    f("_textMaterialChange", _textMaterialChange);
    f("offerButtons", offerButtons);
    f("offerCells", offerCells);
    f("_textLitmit", _textLitmit);
}

void ChangeEvent::Awake() {
    shop::OnEachTap(offerButtons, this, &ChangeEvent::OnclickChange);
}

void ChangeEvent::PreShow() {
    TradeScreen::PreShow();
    SetTypeBonus();
    SetBtn();
}

void ChangeEvent::SetTypeBonus() {
    const GameManager& gm = GameManager::Get();
    // A cell's position is its offer number, so the list must keep offer order. In the first set's
    // week cells 2, 3, 7, 9 and 11 are hidden.
    for (size_t i = 0; i < offerCells.size(); ++i)
        ravude::ui::SetActive(offerCells[i].Get(), exchange::SnowmanOfferShown(gm, static_cast<int>(i)));
}

void ChangeEvent::Update() {
    ravude::ui::SetText(_textMaterialChange.Get(), ravude::ui::Count(GameManager::Get().numberSnowman));
}

void ChangeEvent::OnclickChange(int id) {
    ShowTrade(exchange::BuySnowmanOffer(GameManager::Get(), id));
    // Runs after a refusal too; a bought hero-soul offer goes from 1 left to 0 and its button
    // greys out here.
    SetBtn();
}

// Each hero-soul offer shows its exchanges left this week and takes no taps once used up.
void ChangeEvent::SetBtn() {
    const GameManager& gm = GameManager::Get();
    // The first four entries of both lists are taken to be the hero-soul offers; buttons from 4 on
    // are left alone.
    for (int i = 0; i < exchange::kHeroSoulOffers; ++i) {
        const int left = exchange::SoulOfferLeft(gm, i);
        ravude::ui::SetText(ravude::ui::At(_textLitmit, static_cast<size_t>(i)),
                            std::to_string(left) + " " + ravude::ui::Localized("UIText/txt_AUI_Time"));
        if (engine::Button* b = ravude::ui::At(offerButtons, static_cast<size_t>(i)))
            b->SetInteractable(left > 0);
    }
}

}  // namespace events

ENGINE_COMPONENT(events::ExchangeItemEvent);
ENGINE_COMPONENT(events::ChangeEvent);
