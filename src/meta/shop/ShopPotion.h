#pragma once
// ShopPotion: the potion shop (template "SelectMap/ShopPotion"), opened by the campaign stage window's
// potion-shop button: two or ten of each of the five support potions for gems (PanelSales sells them).
// The player picks a kind from the list, then two or ten of it, and confirms on the board. After a purchase
// the stage window under it redraws its potion counts.
#include <vector>

#include "engine/Ref.h"
#include "ui/kit/Screen.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class IStageWindow;

class ShopPotion : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/ShopPotion";
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f, kSlideFrom = 2000;

    engine::Ref<engine::RectTransform> board;
    engine::Ref<engine::GameObject> pointParent;             // toasts; the screen itself when unset
    std::vector<engine::Ref<engine::Button>> kindButtons;    // the five kinds
    std::vector<engine::Ref<engine::GameObject>> kindMarks;  // the chosen kind's mark
    std::vector<engine::Ref<engine::Text>> textOwned;        // potions owned, per kind
    engine::Ref<engine::Image> imageKind;
    engine::Ref<engine::Text> textKindName;
    engine::Ref<engine::Button> btnBuyTwo, btnBuyTen;
    engine::Ref<engine::Text> textGem;
    engine::Ref<engine::GameObject> Notifice;  // the confirmation board
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> btnOK, btnNo, btnClose;

    int idBuy = 0;
    int kind = 0;  // the kind shown

    void OnclickKind(int k);
    // Offers 0 to 4 two potions of that kind, 5 to 9 ten of kind id - 5.
    void OnclickBuyPotion(int id);
    void OnclickOK();
    void OnclickNo();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void Back() override;

private:
    engine::GameObject* Anchor() const;
    void SetTexts();
    engine::Ref<NotificeController> noti_;
};
