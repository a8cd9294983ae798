#pragma once
// SystemEventController: the events hub (templates "SelectMap/systemEvent0" for the snowman week and
// "SelectMap/systemEvent1" for the summon week), opened by the main menu's events button. It is the frame
// around the event panels: tab buttons with the weekly and monthly red dots, a panel per tab whose buttons
// open the event screens by their template paths (a missing one shows "coming soon": the wheel, the
// exchanges), the event shop, the reward popups the panels show what they credited with, the reward
// information dialog of a tapped icon, and the go-to of an event mission. EventsHubRules decides; this screen
// draws.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/events/IEventHub.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class NotificeController;

class SystemEventController : public ravude::ui::Screen, public IEventHub, public IMenuScreen {
public:
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f, kSlideFrom = 2000;
    static constexpr int kComingSoonNotice = 2;

    engine::Ref<engine::GameObject> pointParent;  // popups and sub-screens; the menu's middle by default
    ravude::ui::Owner<IMainMenu> _main;           // the main menu that opened the hub

    engine::Ref<engine::RectTransform> mainDaily;
    engine::Ref<engine::Button> btnBack, btnShopEvent;
    std::vector<engine::Ref<engine::Button>> btnOff;             // the tab buttons
    std::vector<engine::Ref<engine::GameObject>> tabMarks;       // the selected tab's mark
    std::vector<engine::Ref<engine::GameObject>> systemAll;      // the tab panels
    std::vector<engine::Ref<engine::GameObject>> pointRedWeek;   // [0] milestones, [1] gift hero
    std::vector<engine::Ref<engine::GameObject>> pointRedMonth;  // special missions, ingots, spent gems
    // Each panel's open buttons and the template each opens, in the same order.
    std::vector<engine::Ref<engine::Button>> openButtons;
    std::vector<std::string> openTemplates;

    void OnclickBtnAll(int idBtnAll);
    void CheckPointRedWeek();
    void CheckPointRedMonth();
    // The reward popups: they show what a panel has credited and grant nothing.
    void ShowNotificeReward(int code, int number);
    void ShowNotificeRewardMulti(const std::vector<int>& codes, const std::vector<int>& numbers);
    void SetChild(engine::GameObject* child);
    // Opens an event screen by its template path under the hub's anchor; "coming soon" when it is missing.
    engine::GameObject* OpenPanel(const std::string& templatePath);
    void OnclickShopEvent();
    // The reward information dialog of a reward id over the hub (it goes with the hub).
    void ShowInfoItem(int id);
    // Opens the place where an event mission is played and closes the hub at once.
    void GotoMission(int idMission) override;
    void OnclickClose();
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override {
        _main = menu;
        if (!pointParent) pointParent = popupPoint;
    }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void PreClose() override;

private:
    engine::GameObject* Anchor() const;
    engine::Ref<NotificeController> noti_;
};
