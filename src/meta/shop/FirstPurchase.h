#pragma once
// FirstPurchase: the first-purchase bonus (template "SelectMap/FirstPurchase"), opened by the main menu's
// button while the bonus is not claimed: after any pack bought (but the small monthly card) it pays 5000
// coins, 200 soul stones and hero 16 once (PanelSales); before, and after the claim, it shows only its
// hint.
#include "engine/Ref.h"
#include "meta/events/EventScreen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class FirstPurchase : public events::EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/FirstPurchase";

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnGet, btnClose;
    engine::Ref<engine::GameObject> textReward;  // the hint shown instead of the claim button

    void SetPurchase();
    void OnclickGetReward();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override { RefreshMenuDots(); }
};
