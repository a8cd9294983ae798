#pragma once
// SystemCraftAndUpgrade: the workshop hub (template "SelectMap/systemCraftAndUpgrade"). One panel per tab
// (crafting, the upgrade of owned items, then the materials held), the player's coins, gems and soul
// stones shown every frame, and the services its panels share: the numbered toast (at most one at a time),
// the material information panel with its ways to gain, the campaign stage window opened from one of them and
// placing a dialog under the hub. The main menu's craft button opens it on tab 0; an opener may set type
// (or, from the menu, OpenOnTab) to show another tab.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITabScreen.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class EnhanceController;
class NotificeController;
class SystemCraftItem;
class SystemMaterial;
class WayGainPanel;

class SystemCraftAndUpgrade : public ravude::ui::Screen,
                              public IWorkshopHub,
                              public IWayGainOwner,
                              public IMenuScreen,
                              public ITabScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemCraftAndUpgrade";

    SystemCraftAndUpgrade();

    // The main menu that opened it (told to count its dots again on closing), if any.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }

    int type = 0;                                 // the tab to show
    engine::Ref<engine::GameObject> pointParent;  // dialogs and toasts; the hub itself by default

    // Widgets, bound in the template: the tab buttons and their panels (same order), the wallet, the back
    // button, the material information panel with its picture, name, description and use, its button to
    // the ways to gain and their list.
    std::vector<engine::Ref<engine::Button>> btnAll;
    std::vector<engine::Ref<engine::GameObject>> tabMarks;  // the picked look of each tab
    std::vector<engine::Ref<engine::GameObject>> systemAll;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::GameObject> Info, bgWayGain;
    engine::Ref<engine::Image> ImageItem;
    engine::Ref<engine::Text> textName, textDes, textUseTo;
    engine::Ref<engine::Button> btnDetail, btnCloseInfo;
    engine::Ref<WayGainPanel> wayGain;
    // The panels that answer to the hub.
    engine::Ref<SystemCraftItem> craftPanel;
    engine::Ref<EnhanceController> enhancePanel;
    engine::Ref<SystemMaterial> materialPanel;

    void OnclickBtnAll(int idBtn);
    // ITabScreen: the tab to show (at once when the hub is showing already).
    void OpenOnTab(int tab) override;
    int tab() const { return tab_; }
    void SetTextGemCoinSoul();
    void OnclickBack() { Close(); }
    void OnclickDetail();
    void OnclickHideInfo();
    void SetImageMaterial(int typeMat);

    // IWorkshopHub
    void ShowNotifice(int type) override;
    void ShowInfoMateral(int typeMaterial, int type) override;
    void SetChild(engine::GameObject* child) override;
    // IWayGainOwner
    void ShowDialogWindowStage(int idMap) override;
    void OpenCampaignMap() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return content.Get(); }
    void Awake() override;
    void PreShow() override;
    void Update() override;
    void PreClose() override;

private:
    ravude::ui::Owner<IMainMenu> menu_;
    engine::GameObject* Anchor() const;
    engine::Ref<NotificeController> Noti;
    int tab_ = -1;
};
