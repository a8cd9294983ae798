/*
 * Shows the milestones of the selected tab in one set of rows and pays a row when its button is
 * pressed. PreShow makes the rows, starts the count-down and selects the first tab. Each tab
 * reuses the same rows: OnclickTabAll stores the index, and SetProgressAndName reads the tab's
 * kind and refills them. A collect goes to MilestoneRules, which decides whether it pays, and only
 * a payment leads to a toast and a redraw.
 */
#include "meta/events/PeriodEvent.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventCells.h"
#include "meta/events/EventScreen.h"
#include "meta/events/MilestoneRules.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace events {

namespace {

// The gift hero has no Milestone of its own and would fall to SpendGem here, so callers must
// handle kGiftHero before they ask.
Milestone EventOf(int kind) {
    switch (kind) {
        case PeriodEvent::kSummon:
            return Milestone::Summon;
        case PeriodEvent::kMissionSpecial:
            return Milestone::MissionSpecial;
        case PeriodEvent::kIngot:
            return Milestone::Ingot;
        default:
            return Milestone::SpendGem;
    }
}

}  // namespace

// Defined here, where EventRow is a complete type; the header only declares it.
PeriodEvent::PeriodEvent() = default;

PeriodEvent::~PeriodEvent() = default;

void PeriodEvent::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("milestoneCell", milestoneCell);
    f("milestoneList", milestoneList);
    f("_txtTimeEvent", _txtTimeEvent);
    f("btnTabs", btnTabs);
    f("tabKinds", tabKinds);
    f("monthly", monthly);
}

void PeriodEvent::PreShow() {
    ravude::ui::OnTap(btnClose, this, &PeriodEvent::OnclickClose);
    for (int i = 0; i < MilestoneRules::kMilestones; ++i) {
        // The index is captured by value, so each row's button keeps its own milestone number
        // after the loop ends.
        EventRow* row = EventRow::Make(milestoneCell, milestoneList.Get(), [this, i] { OnclickCollect(i); });
        if (row) rows_.emplace_back(row);
    }
    SetTimeEvent();
    // Comes after the loop because selecting a tab fills the rows just made.
    OnclickTabAll(0);
}

// The clock is read once here; from then on Update counts the seconds down by itself.
void PeriodEvent::SetTimeEvent() {
    const GameManager& gm = GameManager::Get();
    const services::Clock& clock = services::Platform::Get().clock();
    timeEvent_ = monthly ? MilestoneRules::MonthLeft(gm, clock) : MilestoneRules::WeekLeft(gm, clock);
    tick_ = 0;  // the first tick runs at once
    Update();
}

void PeriodEvent::Update() {
    tick_ -= engine::Time::deltaTime();
    if (tick_ > 0) return;
    // Adding 1 instead of setting it keeps the overshoot: a tick that ends at -0.02 makes the next
    // wait 0.98, so late frames do not slow the count.
    tick_ += 1;
    if (timeEvent_ > 0) --timeEvent_;
    if (engine::Text* t = _txtTimeEvent.Get())
        t->SetKey("UIText/txt_AUI_EndsIn", {MilestoneRules::CountdownText(timeEvent_)});
}

void PeriodEvent::OnclickTabAll(int idTab) {
    // This check keeps tab_ a valid index into tabKinds, which the two lookups by tab_ rely on.
    if (idTab < 0 || static_cast<size_t>(idTab) >= tabKinds.size()) return;
    tab_ = idTab;
    for (size_t i = 0; i < btnTabs.size(); ++i)
        if (engine::Panel* b = btnTabs[i].Get()) b->SetStyle(static_cast<int>(i) == idTab ? "tabOn" : "tab");
    SetProgressAndName();
}

void PeriodEvent::SetProgressAndName() {
    const GameManager& gm = GameManager::Get();
    // With no kinds set, the rows show the summon event; OnclickCollect falls back the same way,
    // so the row shown is the one paid.
    const int kind = tabKinds.empty() ? kSummon : tabKinds[static_cast<size_t>(tab_)];
    for (size_t i = 0; i < rows_.size(); ++i) {
        EventRow* row = rows_[i].Get();
        if (!row) continue;
        if (kind == kGiftHero) {
            // One row: the week's featured hero, collectable while its flag is set.
            row->gameObject()->SetActive(i == 0);
            if (i != 0) continue;
            row->SetTitleKey("UIText/txt_AUI_GiftHero",
                             {ravude::ui::Localized("HeroDescription/Hero_name" +
                                                    std::to_string(gm.idHeroSummonEvent + 1))});
            row->SetDetail("");
            row->SetBar(-1);
            // Must match what CollectGiftHero pays, as the list is written out in both places.
            row->SetRewards({{1, 300}, {15, 100}, {4000, 3}});
            row->SetButton(gm.BonusHeroSummonEvent != 0, "UIText/txt_AUI_Collect");
            row->SetDone(false);
            continue;
        }
        // Brings back the rows that the gift hero tab hid.
        row->gameObject()->SetActive(true);
        const Milestone event = EventOf(kind);
        const MilestoneView view = MilestoneRules::ViewOf(gm, event, static_cast<int>(i));
        row->SetTitleKey(MilestoneRules::TitleKey(event), {std::to_string(view.threshold)});
        row->SetDetail(view.text);
        row->SetBar(view.fill);
        row->SetRewards(MilestoneRules::RewardOf(event, static_cast<int>(i)));
        row->SetButton(view.ready, "UIText/txt_AUI_Collect");
        row->SetDone(view.taken);
    }
}

void PeriodEvent::OnclickCollect(int id) {
    GameManager& gm = GameManager::Get();
    const int kind = tabKinds.empty() ? kSummon : tabKinds[static_cast<size_t>(tab_)];
    // For the gift hero only row 0 can pay; another index yields none, as a refused milestone
    // does.
    auto paid = kind == kGiftHero ? (id == 0 ? MilestoneRules::CollectGiftHero(gm) : std::nullopt)
                                  : MilestoneRules::Collect(gm, EventOf(kind), id);
    if (!paid) return;
    // The rule has already credited the rewards; the list it returned is split into codes and
    // counts for the toast.
    gm.GetYourNoReward(CodesOf(*paid), CountsOf(*paid), ToastParent());
    SetProgressAndName();
}

}  // namespace events

ENGINE_COMPONENT(events::PeriodEvent);
ENGINE_METHOD(events::PeriodEvent, OnclickTabAll);
ENGINE_METHOD(events::PeriodEvent, OnclickClose);
