#pragma once
// DailyRewards: the daily reward calendar (template "SelectMap/DailyRewards"), opened by the main menu once
// a run after the new-day reset and from its daily-reward button. Its first tab shows the 35 days of the
// cycle with the day a collect pays framed, the login days with their five boxes, and the collect buttons
// (the doubled collect after a rewarded video, shown only when one can play); its second tab is the
// 14-day login track. Each collect credits first and then shows the toast; a day's box tells what it
// pays (the reward info popup). The left column switches between the calendar and the two promotion
// panels (IPromoPanel), each made on its first showing; with no day to collect the calendar starts on the
// pack PromoRules chooses. Closing refreshes the menu's dots.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/screenapi/IPromoOpening.h"
#include "meta/events/EventScreen.h"
#include "meta/events/IPromoPanel.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Panel;
class Text;
}  // namespace engine
namespace services {
class RewardedVideo;
}

namespace events {

class DayBox;
class EventRow;

class DailyRewards : public EventScreen, public IPromoHost, public IPromoOpening {
public:
    static constexpr const char* kTemplate = "SelectMap/DailyRewards";

    DailyRewards();
    ~DailyRewards() override;

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<DayBox> dayCell;                // the day box template
    engine::Ref<engine::GameObject> dayGrid;    // the 35 days
    engine::Ref<EventRow> loginCell;            // a login-track day
    engine::Ref<engine::GameObject> loginList;  // the 14 login-track days
    engine::Ref<engine::Button> btnCollect, btnCollectx2;
    engine::Ref<engine::Text> textLoginEvent;
    std::vector<engine::Ref<engine::GameObject>> tickedEvent;  // the five login-day boxes' ticks
    std::vector<engine::Ref<engine::GameObject>> systemAll;    // the two tab pages
    std::vector<engine::Ref<engine::Panel>> btnTabs;
    std::vector<engine::Ref<engine::GameObject>> pointReds;  // the tabs' dots
    // The left column: its three buttons and panels (0 the calendar's, 1 and 2 made on first showing
    // under pointAllTab).
    std::vector<engine::Ref<engine::Panel>> btnOff;
    std::vector<engine::Ref<engine::GameObject>> systemLeft;
    engine::Ref<engine::GameObject> pointAllTab;
    // The tab the next panel shown selects (-1 its default), and whether the menu's promotion rotation
    // opened the screen.
    int idTabClick = -1;
    bool isPromoShowAfter = false;
    // The promotion panels' templates, by left-column panel (none for the calendar's own).
    std::array<std::string, 3> panelTemplates = {"", "SelectMap/CoolEvent", "SelectMap/LimitEvent"};
    // The rewarded videos; none in this build, so the doubled collect stays hidden.
    std::shared_ptr<services::RewardedVideo> ads;

    void OnclickCollect();
    void OnclickCollectX2();
    void CollectX2Success();
    void OnclickTabAll(int idTab);
    void OnclickCollectLogin(int id);
    void OnclickClose() { Close(); }
    // Shows left-column panel idBtnAll (making it first); false, and nothing changed, when its template
    // is missing (a notice says it comes later).
    bool OnclickBtnAll(int idBtnAll);
    void ShowInfoItemDaily(int day);
    // The promotion panel shown in the left column's slot, when made.
    IPromoPanel* PromoPanel(int panel) const;

    // IPromoHost
    void ShowInfoItem(int id) override;
    bool PromoShowAfter() const override { return isPromoShowAfter; }
    const ravude::ui::Owner<IMainMenu>& Menu() const override { return _main; }
    // IPromoOpening
    void SetPromoShowAfter(bool shownForPromotion) override { isPromoShowAfter = shownForPromotion; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override;

private:
    void Pay(int times);
    void SetBoxes();
    void SetLoginTrack();
    void SetLoginDays();
    void CheckActivePromo();
    engine::GameObject* LoadPanel(int panel);

    SetDataItemsInGame roller_;
    std::vector<engine::Ref<DayBox>> boxes_;
    std::vector<engine::Ref<EventRow>> loginRows_;
    bool waitingVideo_ = false;
    EngineRollSource rolls_;
    int shownPanel_ = -1;  // the left column's panel shown
    engine::Ref<NotificeController> notice_;
};

}  // namespace events
