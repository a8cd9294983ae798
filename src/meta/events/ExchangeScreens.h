#pragma once
// The events hub's trades: the limited event's exchange (template "SelectMap/ExchangeItemEvent"), three
// recipes of the three event items for a random reward, and the snowman exchange (template
// "SelectMap/ChangeEvent"), fourteen offers bought with snowmen in two sets that take turns by the week,
// the four hero-soul offers once a week.
// ExchangeRules decides and credits; these screens show the counts every frame, the refusals as toasts
// and what a trade gave as reward toasts (the limited event's after its gift box has opened).
#include <vector>

#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/EventScreen.h"
#include "meta/events/ExchangeRules.h"
#include "meta/events/GiftBox.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace events {

// What both trade screens share: the board, the close button and the showing of a trade.
class TradeScreen : public EventScreen {
public:
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;

    void OnclickClose() { Close(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override { RefreshMenuDots(); }
    // The refusal's toast, or the reward toasts of what was given.
    void ShowTrade(const exchange::Trade& trade);

private:
    engine::Ref<NotificeController> toast_;
};

class ExchangeItemEvent : public TradeScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/ExchangeItemEvent";

    std::vector<engine::Ref<engine::Text>> _textNumberItemEvent;  // the three event items held
    std::vector<engine::Ref<engine::Button>> exchangeButtons;     // the three recipes

    void Exchange(int id);
    // The gift box opening over the board, while one does.
    OpenGiftEvent* giftBox() const { return giftBox_.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
    engine::Ref<OpenGiftEvent> giftBox_;
};

class ChangeEvent : public TradeScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/ChangeEvent";

    engine::Ref<engine::Text> _textMaterialChange;            // snowmen held
    std::vector<engine::Ref<engine::Button>> offerButtons;    // the fourteen offers
    std::vector<engine::Ref<engine::GameObject>> offerCells;  // their cells, in offer order
    std::vector<engine::Ref<engine::Text>> _textLitmit;       // the hero-soul offers' exchanges left

    void OnclickChange(int id);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void Update() override;

private:
    // Shows the cells of this week's offer set and hides the others.
    void SetTypeBonus();
    void SetBtn();
};

}  // namespace events
