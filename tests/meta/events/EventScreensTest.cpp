// The event screens over their rules: each button pays once what its row shows and hides itself after,
// the wheel credits at the tap and stops on the drawn segment, and the tabs seen clear the menu's dot.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/events/DailyCollectDialog.h"
#include "meta/events/DailyRewards.h"
#include "meta/events/EventCells.h"
#include "meta/events/EventFixture.h"
#include "meta/events/IPromoPanel.h"
#include "meta/events/LuckyCircle.h"
#include "meta/events/LuckyWheelRules.h"
#include "meta/events/PeriodEvent.h"
#include "meta/events/ShopFacility.h"
#include "ui/menu/MenuDots.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/widgets/DialogInfoMode.h"

namespace {

using namespace events;

// A promotion panel standing in for the calendar's: it records what the calendar asks of it.
class PromoPanelStandIn : public engine::Behaviour, public IPromoPanel {
public:
    // The tabs are kept in the order asked, so a test can tell a repeated request from a single
    // one.
    std::vector<int> tabs;
    int packChecks = 0;
    void SetParent(const ravude::ui::Owner<IPromoHost>&) override {}
    void OnclickTabAll(int idTab) override { tabs.push_back(idTab); }
    void checkPromoPack() override { ++packChecks; }
};

// These tests drive real screens over the fixture's profile and clock. World time and the clock
// are separate: running frames moves animations and refreshes, while the clock stays fixed until a
// test advances it.
class EventScreensTest : public EventFixture {
protected:
    // The screen is given half a second of frames before it is returned, so its rows are filled
    // when a test reads them. Callers check the pointer first, as opening can yield null.
    template <class T>
    T* Open(const char* templ) {
        engine::GameObject* canvas = world.Spawn("ui/kit/ScreenFrame");
        T* screen = ravude::ui::Screen::OpenOn<T>(canvas, templ);
        world.Seconds(0.5f);
        return screen;
    }
    // The place is the row's current position in the list, not the number of what it stands for,
    // and rows can move. A place past the end gives null.
    static EventRow* Row(const engine::Ref<engine::GameObject>& list, int place) {
        engine::Transform* t = list->transform();
        return place < t->childCount() ? t->GetChild(place)->gameObject()->GetComponent<EventRow>() : nullptr;
    }
    // Activity is tested through the whole hierarchy, so a button that is itself active under a
    // hidden parent counts as not shown, and so does an unset reference.
    static bool Shown(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject()->activeInHierarchy();
    }
    template <class T>
    T* Find() {
        // The search covers the whole world, so a dialog closed earlier must be gone before the
        // next one is looked up.
        return world.engine().FindObjectOfType<T>();
    }
    // The calendar, its promotion panels made from the templates given (before its first frame).
    DailyRewards* OpenCalendar(const std::array<std::string, 3>& panels) {
        engine::GameObject* canvas = world.Spawn("ui/kit/ScreenFrame");
        auto* screen = ravude::ui::Screen::OpenOn<DailyRewards>(canvas, DailyRewards::kTemplate);
        // The names must be set before any frame runs, because the calendar picks and makes its
        // starting panel while the half second below passes.
        if (screen) screen->panelTemplates = panels;
        world.Seconds(0.5f);
        return screen;
    }
};

TEST_F(EventScreensTest, TheFacilitiesPayAReadyMineOnceAndSellTheSoulMine) {
    // Both mines need four hours: five hours make the gold mine ready, while one hour leaves the
    // energy mine with 3:00:00 to go.
    gm()._saveTimeGoldMine = StampAgo(5 * 3600);
    gm()._saveTimeEnergyMine = StampAgo(3600);
    gm()._saveTimeReceiveSoul = 0;
    // The soul mine costs 500 gems, so 400 is enough to open the question but not to buy.
    gm().totalGem = 400;
    auto* screen = Open<ShopFacility>(ShopFacility::kTemplate);
    ASSERT_NE(screen, nullptr);
    EventRow* gold = Row(screen->facilityList, 0);
    EventRow* energy = Row(screen->facilityList, 1);
    EventRow* soul = Row(screen->facilityList, 2);
    ASSERT_TRUE(gold && energy && soul);
    EXPECT_TRUE(Shown(gold->button));
    EXPECT_FALSE(Shown(energy->button));
    EXPECT_EQ(energy->detail->text(), "3:00:00");

    const int coins = gm().totalCoin, energyBefore = gm().totalEnergy;
    ASSERT_TRUE(gold->button->Press());
    EXPECT_EQ(gm().totalCoin - coins, 1000);
    EXPECT_FALSE(Shown(gold->button));
    // Calling the handler directly bypasses the hidden button, so the payment rule itself must
    // refuse a mine just emptied and one not yet ready.
    screen->OnclickFacility(0);
    screen->OnclickFacility(1);  // a tap the row never offered
    EXPECT_EQ(gm().totalCoin - coins, 1000);
    EXPECT_EQ(gm().totalEnergy, energyBefore);
    // The remaining time comes from the fixed clock, so it is moved by hand. The frames after it
    // just let the row refresh, and their 1.1 seconds do not count toward the text.
    clock().Advance(std::chrono::seconds(1));
    world.Seconds(1.1f);
    EXPECT_EQ(gold->detail->text(), "3:59:59");

    // A stopped soul mine is bought from its row; too few gems change nothing.
    ASSERT_TRUE(Shown(soul->button));
    ASSERT_TRUE(soul->button->Press());
    // The row's button only asks; gems are spent by the OK button, which makes the check of the
    // total.
    EXPECT_TRUE(screen->InfoBuy->activeSelf());
    ASSERT_TRUE(screen->btnBuyOK->Press());
    EXPECT_EQ(gm().totalGem, 400);
    EXPECT_EQ(gm()._saveTimeReceiveSoul, 0);
    gm().totalGem = 600;
    // The question is opened again after the refusal. Now 600 less 500 leaves 100, and the mine's
    // field changes from 0, stopped, to 7.
    soul->button->Press();
    screen->btnBuyOK->Press();
    EXPECT_EQ(gm().totalGem, 100);
    EXPECT_EQ(gm()._saveTimeReceiveSoul, 7);
    EXPECT_FALSE(Shown(soul->button)) << "running, not ready for a day";
}

TEST_F(EventScreensTest, EachFacilityRowTellsWhatItsFacilityDoes) {
    auto* screen = Open<ShopFacility>(ShopFacility::kTemplate);
    ASSERT_NE(screen, nullptr);
    // The entries follow the order of the rows, and only the start of each text is compared, so
    // the rest can be reworded without touching this test.
    const struct {
        const char* title;
        const char* starts;
    } rows[] = {{"Gold mine", "Makes 1000 gold"},
                {"Energy mine", "Makes 4 energy"},
                {"Soul mine", "Bought for 500 gems"},
                {"Gem tree", "Bought in the store: 40 gems"},
                {"Gem mine", "Bought in the store: 100 gems"}};
    for (int i = 0; i < 5; ++i) {
        EventRow* row = Row(screen->facilityList, i);
        ASSERT_TRUE(row && Shown(row->info)) << i;
        ASSERT_TRUE(row->info->Press());
        world.Seconds(0.3f);
        auto* info = Find<DialogInfoMode>();
        ASSERT_NE(info, nullptr) << i;
        EXPECT_EQ(info->_titleTxt->text(), rows[i].title);
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // test for a prefix.
        EXPECT_EQ(info->_contentTxt->text().rfind(rows[i].starts, 0), 0u) << info->_contentTxt->text();
        info->CloseDialog();
        // The closed dialog needs time to go away, or the next search could find it again and read
        // the previous facility's title.
        world.Seconds(0.5f);
    }
    const int coins = gm().totalCoin;
    // The five facilities are numbered 0 to 4, so 5 is the first number that must open nothing.
    screen->ShowInfoFacility(5);
    world.Frame();
    EXPECT_EQ(Find<DialogInfoMode>(), nullptr) << "no such facility";
    EXPECT_EQ(gm().totalCoin, coins) << "telling pays nothing";
}

TEST_F(EventScreensTest, TheWheelCreditsAtTheTapAndStopsOnTheDrawnSegment) {
    // The second ticket matters: with one left after the first spin, the refusal of another tap
    // can come only from the turning wheel and not from a lack of tickets.
    gm().totalTicket = 2;
    // An empty bag with 40 slots keeps a full bag from playing any part in the spin.
    gm().totalSlotBag = 40;
    data().ItemBags.clear();
    auto* screen = Open<LuckyCircle>(LuckyCircle::kTemplate);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->spinButton->Press());
    EXPECT_EQ(gm().totalTicket, 1) << "spent at the tap";
    EXPECT_TRUE(screen->spinning());
    EXPECT_FALSE(screen->spinButton->Press()) << "no second spin while the wheel turns";
    // The handler is called past the disabled button too, since it must guard the ticket on its
    // own.
    screen->onClickSpinNow();
    EXPECT_EQ(gm().totalTicket, 1);
    // The segment is already drawn at the tap, before the wheel stops. It is read here so that the
    // stop and the prize can be compared with it.
    const int segment = screen->idLucky();
    world.Seconds(screen->spinSeconds + 0.1f);
    EXPECT_FALSE(screen->spinning());
    const float stop = std::fmod(screen->WheelAngle(), 360.f);
    const float centre = static_cast<float>(LuckyWheelRules::kAnglePerSegment * segment);
    EXPECT_GE(centre - stop, 4 - 0.01f);
    EXPECT_LE(centre - stop, 13 + 0.01f);
    EXPECT_FALSE(screen->NotificeBonus->activeSelf()) << "the prize shows a second after the stop";
    // The wait goes a little beyond the full second, so the result does not hang on the exact
    // frame.
    world.Seconds(1.1f);
    EXPECT_TRUE(screen->NotificeBonus->activeSelf());
    EXPECT_TRUE(screen->bonusLuckyWheel[static_cast<size_t>(segment)]->activeSelf());
    screen->btnCloseNoti->Press();
    EXPECT_FALSE(screen->NotificeBonus->activeSelf());

    gm().totalTicket = 0;
    screen->spinButton->Press();
    EXPECT_FALSE(screen->spinning()) << "no ticket: refused";
}

TEST_F(EventScreensTest, TheCalendarCollectsItsOpenDayOnceAndItsTabsClearTheMenuDot) {
    // On the first cycle, day index 1 pays hero 1. Index 0 is marked collected so that this day is
    // the earliest open one.
    gm().countMonth = 0;
    gm().BonusDailyRewards.assign(35, 0);
    gm().BonusDailyRewards[0] = 2;
    gm().BonusDailyRewards[1] = 1;
    // The dot has two causes, an open day and a tab not yet seen. Both flags start at 0, so the
    // collect alone cannot clear it.
    gm().CheckClickPromo.assign(2, 0);
    EXPECT_TRUE(ravude::ui::DailyRewardDot(gm()));
    auto* screen = Open<DailyRewards>(DailyRewards::kTemplate);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(screen->btnCollect));
    EXPECT_FALSE(Shown(screen->btnCollectx2)) << "no rewarded video in this build";
    // The setup does not fix whether the hero is owned. Either way it must be owned afterwards,
    // and the value read here only chooses the failure message.
    const bool owned = gm().levelHero[1] != 0;
    ASSERT_TRUE(screen->btnCollect->Press());
    EXPECT_EQ(gm().BonusDailyRewards[1], 2);
    EXPECT_EQ(gm().levelHero[1] != 0, true) << (owned ? "a soul more" : "owned now");
    EXPECT_FALSE(Shown(screen->btnCollect));
    // With the button hidden the handler has no open day left, so the locked day at index 2 must
    // stay 0.
    screen->OnclickCollect();
    EXPECT_EQ(gm().BonusDailyRewards[2], 0);
    EXPECT_TRUE(ravude::ui::DailyRewardDot(gm())) << "the login tab is not seen yet";
    screen->OnclickTabAll(1);
    EXPECT_FALSE(ravude::ui::DailyRewardDot(gm()));
}

TEST_F(EventScreensTest, TheCalendarsBoxesTellWhatTheyPayAndItsLeftColumnSwitchesPanels) {
    gm().countMonth = 0;
    // An open day would keep the calendar in front by itself. With none, it stays only because the
    // panels cannot be made.
    gm().BonusDailyRewards.assign(35, 2);  // nothing to collect
    gm()._promoPack.assign(18, 0);
    auto* screen = OpenCalendar({"", "SelectMap/NoPromotions", "SelectMap/NoHeroPacks"});
    ASSERT_NE(screen, nullptr);
    // Without the promotion panels' templates the calendar stays, with a notice, whatever was chosen.
    EXPECT_TRUE(screen->systemLeft[0]->activeSelf());
    // A failed switch returns false and must leave the current panel up, or the column would end
    // with no panel at all.
    EXPECT_FALSE(screen->OnclickBtnAll(1));
    EXPECT_TRUE(screen->systemLeft[0]->activeSelf());

    // A random-item day tells of its band's item, another day of its reward.
    const struct { int day, shown; } boxes[] = {{0, 1}, {1, 501}, {6, 1000}, {13, 1036}, {34, 1055}, {4, 3}};
    // The random-item days 6, 13 and 34 show rewards numbered from 1000, the other days smaller
    // numbers.
    for (const auto& b : boxes) {
        screen->ShowInfoItemDaily(b.day);
        world.Frame();
        auto* info = Find<DialogInfoMaterial>();
        ASSERT_NE(info, nullptr) << b.day;
        EXPECT_EQ(info->shownReward(), b.shown) << "day " << b.day + 1;
        info->CloseDialog();
        world.Seconds(0.5f);
    }

    // The column shows one panel at a time, the chosen button lit and not pressable, and hands the
    // panel the tab to show: the one named, else the panel's own.
    engine::GameObject* promotions = world.Create("Promotions");
    auto* panel1 = promotions->AddComponent<PromoPanelStandIn>();
    engine::GameObject* heroPacks = world.Create("HeroPacks");
    auto* panel2 = heroPacks->AddComponent<PromoPanelStandIn>();
    screen->systemLeft.resize(3);
    screen->systemLeft[1] = promotions;
    screen->systemLeft[2] = heroPacks;
    ASSERT_TRUE(screen->OnclickBtnAll(1));
    EXPECT_FALSE(screen->systemLeft[0]->activeSelf());
    EXPECT_TRUE(promotions->activeSelf());
    EXPECT_FALSE(heroPacks->activeSelf());
    // No tab was named before this switch, so the first panel gets its own, which is 1.
    EXPECT_EQ(panel1->tabs, std::vector<int>{1});
    // A named tab serves one switch only: the field is back at -1 afterwards, so a later switch
    // falls back to the panel's own tab.
    screen->idTabClick = 2;
    ASSERT_TRUE(screen->OnclickBtnAll(2));
    EXPECT_EQ(panel2->tabs, std::vector<int>{2});
    EXPECT_EQ(panel2->packChecks, 1) << "the hero packs drop the tabs of packs bought";
    EXPECT_EQ(screen->idTabClick, -1);
    EXPECT_FALSE(promotions->activeSelf());
    // Going back to the calendar also has to hide whichever panel was up, here the second.
    ASSERT_TRUE(screen->OnclickBtnAll(0));
    EXPECT_TRUE(screen->systemLeft[0]->activeSelf());
    EXPECT_FALSE(heroPacks->activeSelf());
    EXPECT_TRUE(screen->systemAll[0]->activeSelf()) << "the calendar's first tab";
}

TEST_F(EventScreensTest, WithNothingToCollectTheCalendarStartsOnAPromotionPanelMadeUnderItsAnchor) {
    // With all days collected the calendar has nothing to keep it in front, which is the condition
    // for starting on a promotion.
    gm().BonusDailyRewards.assign(35, 2);
    gm()._promoPack.assign(18, 0);
    // Any template stands in for the panels here; the calendar makes the chosen one on its first showing.
    auto* screen = OpenCalendar({"", "ui/kit/ListCell", "ui/kit/ListCell"});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->systemLeft[0]->activeSelf());
    // Exactly one child means that only the chosen panel was made; the other waits until it is
    // first shown.
    ASSERT_EQ(screen->pointAllTab->transform()->childCount(), 1);
    engine::GameObject* made = screen->pointAllTab->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(made->activeSelf());
    // Either of the two promotions may be chosen, so the test accepts both places.
    EXPECT_TRUE(made == screen->systemLeft[1].Get() || made == screen->systemLeft[2].Get());

    // A day to collect keeps the calendar whatever is offered.
    gm().BonusDailyRewards[34] = 1;
    // The second calendar gets the same templates, so the day opened just above is the only reason
    // it starts differently.
    auto* again = OpenCalendar(screen->panelTemplates);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->systemLeft[0]->activeSelf());
    EXPECT_EQ(again->pointAllTab->transform()->childCount(), 0);
}

TEST_F(EventScreensTest, TheTimedCollectPaysAnOpenPointAndTheVideoGiftStartsItsCooldown) {
    gm().dailyCollect.assign(6, 0);
    // This count is past the first two points at least, so the dot stays on after point 0 has been
    // collected.
    gm().countDailyCollect = 1000;
    EXPECT_TRUE(ravude::ui::FreeGiftDot(gm(), true));
    auto* screen = Open<DailyCollectDialog>(DailyCollectDialog::kTemplate);
    ASSERT_NE(screen, nullptr);
    EventRow* first = Row(screen->collectList, 0);
    ASSERT_TRUE(first && Shown(first->button));
    const int coins = gm().totalCoin;
    first->button->Press();
    EXPECT_EQ(gm().dailyCollect[0], 2);
    EXPECT_EQ(gm().totalCoin - coins, 100);
    // The row moves during the following frames and not within the press. The same row object is
    // then found at place 5, the last of six.
    world.Frames(2);
    EXPECT_EQ(Row(screen->collectList, 5), first) << "a collected row goes last";
    EXPECT_TRUE(ravude::ui::FreeGiftDot(gm(), true)) << "point 1 is open too";

    // The baseline is taken anew because the first point has already added 100 coins.
    const int before = gm().totalCoin;
    ASSERT_TRUE(Shown(screen->_btnWatchVideo));
    screen->_btnWatchVideo->Press();
    EXPECT_EQ(gm().totalCoin - before, 200) << "the first gift of a run is coins";
    world.Frames(2);
    EXPECT_FALSE(Shown(screen->_btnWatchVideo));
    // The direct call shows that the cooldown itself refuses the gift, not just the hidden button.
    screen->WatchVideo();
    EXPECT_EQ(gm().totalCoin - before, 200) << "cooling down";
    EXPECT_EQ(screen->_txtTimeRemainNextAds->DisplayedText(), "Next in 04:59");
}

TEST_F(EventScreensTest, TheWeeklyPanelCountsDownAndPaysAReachedMilestone) {
    gm()._saveTimeEventWeek = StampAgo(0);
    // Twelve summons lie between the first two milestones: the first shows 10/10, cut to its
    // target, and the second 12/30.
    gm().progressSummonEvent = 12;
    gm().BonusSummonEvent.assign(4, 0);
    auto* screen = Open<PeriodEvent>("SelectMap/WeeklyEvent");
    ASSERT_NE(screen, nullptr);
    // A week is 168 hours, and the label counts it in hours without splitting off days.
    EXPECT_EQ(screen->_txtTimeEvent->DisplayedText(), "Ends in 167:59:59");
    EventRow* first = Row(screen->milestoneList, 0);
    EventRow* second = Row(screen->milestoneList, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->detail->text(), "10/10");
    EXPECT_EQ(second->detail->text(), "12/30");
    EXPECT_FALSE(Shown(second->button));
    const int coins = gm().totalCoin;
    ASSERT_TRUE(first->button->Press());
    EXPECT_EQ(gm().totalCoin - coins, 8000);
    EXPECT_FALSE(Shown(first->button));
    EXPECT_TRUE(first->done->activeSelf());
    // The two calls are refused for different reasons: milestone 0 is already received and
    // milestone 1 is not reached.
    screen->OnclickCollect(0);
    screen->OnclickCollect(1);
    EXPECT_EQ(gm().totalCoin - coins, 8000);
}

}  // namespace
