#pragma once
// BuyKeyBossEvent: the boss-event keys' purchase (template "SelectMap/BuyKeyBossEvent"), opened from the
// boss-event tab's add-key button: plus and minus choose how many keys, at 50 gems each and never more
// than the gems held pay for; Buy takes the gems (ExchangeRules checks the purse again) and closes. The tab
// shows the new key count itself.
#include "engine/Ref.h"
#include "meta/events/EventScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace events {

class BuyKeyBossEvent : public EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/BuyKeyBossEvent";

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Text> textNumberKey, textPrice;
    engine::Ref<engine::Button> btnPlus, btnMinus, btnBuy, btnClose;

    int numberKey = 0;
    int price = 0;

    void SetTextKey();
    void OnclickPlus();
    void OnclickMinus();
    void OnclickBuy();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
};

}  // namespace events
