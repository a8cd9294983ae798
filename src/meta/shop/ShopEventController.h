#pragma once
// ShopEventController: the event shop (template "SelectMap/ShopEvent"): seven hero skins and a pet, each
// for 30 special leaves and each once. A slot's buy button opens the confirmation board; OK buys through
// EventShopRules, or shows the not-enough toast. A skin slot's view button previews the hero in that skin
// (ViewSkinHero) under the notice anchor. Opened by the events hub (and the login calendar) under their own
// anchor.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class NotificeController;
class ViewSkinHero;

class ShopEventController : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/ShopEvent";

    ShopEventController();

    engine::Ref<engine::GameObject> pointParent;  // notices; the shop itself by default

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Text> textLeaf;
    std::vector<engine::Ref<engine::GameObject>> soldOut;  // eight
    std::vector<engine::Ref<engine::Button>> btnBuy;       // eight
    std::vector<engine::Ref<engine::Text>> slotNames;      // eight
    std::vector<engine::Ref<engine::Image>> slotPictures;  // eight
    std::vector<engine::Ref<engine::Button>> btnViewSkin;  // the seven skin slots' previews
    engine::Ref<engine::GameObject> NotiBuy;
    engine::Ref<engine::Image> ImageItem;
    engine::Ref<engine::Text> textNameItem, textDes, textPrice;
    engine::Ref<engine::Button> btnOk, btnCloseBoard, btnBack;

    int idBtn = 0;

    void OnclickBuyShopEvent(int idShop);
    void OnclickOKBoard();
    void OnclickCloseBoard();
    // The preview of the skin slot idbtn (0 to 6) sells; none for the pet or a slot out of range.
    ViewSkinHero* OnclickViewSkin(int idbtn);
    void SetShopEvent();
    void SettextLeaf();

    // The picture and name key of a slot.
    static std::string PictureOf(int slot);
    static std::string NameOf(int slot);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void Back() override;

private:
    engine::Ref<NotificeController> noti_;
};
