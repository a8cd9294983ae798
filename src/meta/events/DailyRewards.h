#pragma once
// DailyRewards: the daily reward calendar (template "SelectMap/DailyRewards"), opened by the main menu once
// a run after the new-day reset and from its daily-reward button. Its first tab shows the 35 days of the
// cycle with the day a collect pays framed, the login days with their five boxes, and the collect buttons
// (the doubled collect after a rewarded video, shown only when one can play); its second tab is the
// 14-day login track. Each collect credits first and then shows the toast. Closing refreshes the menu's
// dots.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/EventScreen.h"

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

class DailyRewards : public EventScreen {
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
    // The rewarded videos; none in this build, so the doubled collect stays hidden.
    std::shared_ptr<services::RewardedVideo> ads;

    void OnclickCollect();
    void OnclickCollectX2();
    void CollectX2Success();
    void OnclickTabAll(int idTab);
    void OnclickCollectLogin(int id);
    void OnclickClose() { Close(); }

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

    SetDataItemsInGame roller_;
    std::vector<engine::Ref<DayBox>> boxes_;
    std::vector<engine::Ref<EventRow>> loginRows_;
    bool waitingVideo_ = false;
};

}  // namespace events
