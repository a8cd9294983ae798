#pragma once
// BuySlotBag: the popup that sells four more bag slots for gems (template "SelectMap/BuySlotBag"). It shows
// the price when it opens; Buy pays through BagRules and has the opener redraw its counter and slot boxes,
// or shows notice 13 when the gems do not reach; Buy, No, its close button and Escape close it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/inventory/IBagSlotsOwner.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class BuySlotBag : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/BuySlotBag";

    ravude::ui::Owner<IBagSlotsOwner> owner;  // the screen that opened it
    // Widgets, bound in the template.
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::Button> btnYes, btnNo, btnClose;

    void OnclickOK();
    void OnclickNo();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    // Escape does what No does.
    void Back() override { OnclickNo(); }
};
