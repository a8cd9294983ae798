#pragma once
// EventPacks: the events hub's packs (template "SelectMap/BuyPackEvent"): six event packs that bring
// snowmen with their goods, each slot usable while its buys left (limitBuyEvent) last, and five monthly
// packs of super wheel tickets. Every pack is sold by the store (StoreSale) and shown as reward toasts; a
// slot with no buys left is grey and refused at the tap too.
#include <vector>

#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/EventScreen.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class EventPacks : public events::EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/BuyPackEvent";
    static constexpr int kEventPacks = 6, kMonthlyPacks = 5;

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> _textNumberItemEvent;           // snowmen held
    std::vector<engine::Ref<engine::Button>> _button;         // the event packs
    std::vector<engine::Ref<engine::Text>> _textNumberLimit;  // their buys left
    std::vector<engine::Ref<engine::Button>> monthlyButtons;  // the monthly packs

    void OnclickBuy(int idBuy);
    void OnclickBuyMonthly(int idBuy);
    void SetText();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
    void PreShow() override;
    void Update() override;
    void PreClose() override { RefreshMenuDots(); }

private:
    void Sell(const std::string& word);

    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
    engine::Ref<NotificeController> toast_;
};
