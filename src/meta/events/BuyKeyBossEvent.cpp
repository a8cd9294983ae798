/*
 * Lets the player choose a number of keys and buy them with gems. Showing the screen wires the
 * four buttons; plus and minus change the chosen count, and both redraw through the same method,
 * which also derives the price from the count.
 */
#include "meta/events/BuyKeyBossEvent.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/ExchangeRules.h"
#include "ui/kit/ScreenParts.h"

namespace events {

void BuyKeyBossEvent::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("textNumberKey", textNumberKey);
    f("textPrice", textPrice);
    f("btnPlus", btnPlus);
    f("btnMinus", btnMinus);
    f("btnBuy", btnBuy);
    f("btnClose", btnClose);
}

void BuyKeyBossEvent::PreShow() {
    ravude::ui::OnTap(btnPlus, this, &BuyKeyBossEvent::OnclickPlus);
    ravude::ui::OnTap(btnMinus, this, &BuyKeyBossEvent::OnclickMinus);
    ravude::ui::OnTap(btnBuy, this, &BuyKeyBossEvent::OnclickBuy);
    ravude::ui::OnTap(btnClose, this, &BuyKeyBossEvent::OnclickClose);
    SetTextKey();
}

void BuyKeyBossEvent::SetTextKey() {
    // The price is worked out anew from the count, so the two cannot drift apart: at 50 gems a
    // key, 3 keys show the gems held over 150.
    price = numberKey * exchange::kKeyPrice;
    ravude::ui::SetText(textNumberKey.Get(), std::to_string(numberKey));
    ravude::ui::SetText(textPrice.Get(),
                        ravude::ui::Count(GameManager::Get().totalGem) + "/" + ravude::ui::Count(price));
}

void BuyKeyBossEvent::OnclickPlus() {
    // The limit is read from the profile at each tap, before the count changes.
    if (numberKey + 1 > exchange::AffordableKeys(GameManager::Get())) return;
    numberKey += 1;
    SetTextKey();
}

void BuyKeyBossEvent::OnclickMinus() {
    if (numberKey > 0) numberKey -= 1;
    SetTextKey();
}

void BuyKeyBossEvent::OnclickBuy() {
    // The purse is checked again: the gems may have gone elsewhere since plus was pressed.
    if (numberKey > 0 && exchange::BuyKeys(GameManager::Get(), numberKey))
        ravude::ui::PlayGroup("UISFX", "coinChange");
    // Closes in each case, also with no key chosen or the purchase refused; only the sound depends
    // on success.
    Close();
}

}  // namespace events

ENGINE_COMPONENT(events::BuyKeyBossEvent);
