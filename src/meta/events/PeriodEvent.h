#pragma once
// PeriodEvent: the weekly or the monthly event panel (templates "SelectMap/WeeklyEvent" and
// "SelectMap/MonthlyEvent"; the events hub hosts them). It counts down the time left in its period once a
// second and switches between its tabs, each the four milestones of one event (or the summon week's gift
// hero); a reached milestone pays at its Collect and shows as collected until the period's reset.
#include <vector>

#include "engine/Ref.h"
#include "meta/events/EventScreen.h"

namespace engine {
class Button;
class GameObject;
class Panel;
class Text;
}  // namespace engine

namespace events {

class EventRow;

class PeriodEvent : public EventScreen {
public:
    // What a tab holds: the four milestones of an event, or the gift hero.
    enum TabKind { kSummon = 0, kMissionSpecial = 1, kIngot = 2, kSpendGem = 3, kGiftHero = 4 };

    PeriodEvent();
    ~PeriodEvent() override;

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<EventRow> milestoneCell;
    engine::Ref<engine::GameObject> milestoneList;
    engine::Ref<engine::Text> _txtTimeEvent;
    std::vector<engine::Ref<engine::Panel>> btnTabs;
    std::vector<int> tabKinds;  // one TabKind per tab button
    int monthly = 0;            // 0 the week's panel, 1 the month's

    void OnclickTabAll(int idTab);
    void OnclickCollect(int id);
    void OnclickClose() { Close(); }

    int tab() const { return tab_; }
    int timeEvent() const { return static_cast<int>(timeEvent_); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void Update() override;

private:
    void SetTimeEvent();
    void SetProgressAndName();

    std::vector<engine::Ref<EventRow>> rows_;
    int tab_ = 0;
    int64_t timeEvent_ = 0;
    float tick_ = 0;
};

}  // namespace events
