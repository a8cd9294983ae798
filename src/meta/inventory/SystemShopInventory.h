#pragma once
// SystemShopInventory: the inventory frame (template "SelectMap/systemInventory"). It holds the equipment
// screen, shows coins, gems and soul stones every frame, slides in and out, places the screen's popups
// under pointParent and shows its numbered notices, at most one at a time. Opened from the main menu it
// shows hero 0 and refreshes the menu's red dots when it closes; a hero screen may open it on one of its
// heroes. Its widgets, bound in the template: the top bar (its back button and the wallet's three amounts)
// and the body, the equipment screen.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/inventory/IInventoryFrame.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class NotificeController;
class SystemInventoryController;

class SystemShopInventory : public ravude::ui::Screen, public IInventoryFrame, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemInventory";
    static constexpr float kToastY = 300;

    int idHr = 0;                                 // the hero to show first
    engine::Ref<engine::GameObject> pointParent;  // popups and notices; the frame itself by default
    ravude::ui::Owner<IMainMenu> _Main;           // the main menu that opened the frame, if any
    std::function<void()> onBack;                 // an opener's own refresh, run when the frame closes

    // Widgets, bound in the template.
    engine::Ref<engine::RectTransform> topBar, body;
    engine::Ref<engine::Button> btnBack, btnCraft;
    engine::Ref<SystemInventoryController> equipment;
    engine::Ref<engine::Text> textCoins, textGems, textSouls;

    SystemInventoryController* _systemInven() const;
    engine::GameObject* Anchor() const override;

    void OnclickBack();
    // The workshop hub in the frame's place, on its upgrade tab; the frame ends at once.
    void OnclickCraft();
    // Parents a popup under pointParent at the anchor's centre, scale 1, and shows it.
    void SetChild(engine::GameObject* child) override;
    // A numbered notice: typeNoti 0 a toast 300 above the centre, otherwise a dialog whose Yes acts on obj.
    NotificeController* ShowNotifice(int type, int typeNoti, engine::GameObject* obj = nullptr);

    // IInventoryFrame
    int FirstHero() const override { return idHr; }
    engine::GameObject* BackButton() const override;
    void ShowFrameNotice(int type, int typeNoti, engine::GameObject* obj) override {
        ShowNotifice(type, typeNoti, obj);
    }
    void HeroesChanged() override;
    // IMenuScreen
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override {
        _Main = menu;
        if (!pointParent) pointParent = popupPoint;
    }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void Update() override;
    // The top bar drops in from above and the body from the right, and they leave the same way.
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    // The equipment screen's tutorial starts once the body has slid in.
    void PostShow() override;
    void PreClose() override;

private:
    void SetTexts();
    engine::Ref<NotificeController> Noti;
};
