// The wheels and trades of the events as screens: the lucky wheel hands over to the super wheel, which
// turns eight segments on super tickets; the snowman wheel fills its points bar; the snowman exchange greys
// a used-up hero-soul offer and shows only the week's offer set; the limited event's exchange shows the
// event items held, opening a gift box before it shows a trade.
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/events/BuyKeyBossEvent.h"
#include "meta/events/EventFixture.h"
#include "meta/events/ExchangeScreens.h"
#include "meta/events/GiftBox.h"
#include "meta/events/LuckyCircle.h"
#include "meta/events/WheelScreens.h"

namespace {

using namespace events;

class TradeScreensTest : public EventFixture {
protected:
    // Replaced by each Open, so a test that opens two screens has each on a canvas of its own.
    engine::GameObject* canvas = nullptr;
    template <class T>
    T* Open(const char* templ) {
        // Runs the world for half a second before returning, so the tests read and press a screen
        // that has been through its first frames.
        canvas = world.Spawn("ui/kit/ScreenFrame");
        T* screen = ravude::ui::Screen::OpenOn<T>(canvas, templ);
        world.Seconds(0.5f);
        return screen;
    }
};

TEST_F(TradeScreensTest, TheSuperWheelOpensFromTheLuckyWheelAndStopsOnItsSegment) {
    // One ticket only: the first spin uses it up, and the second press at the end must be refused.
    gm().totalTicketSuper = 1;
    gm().totalSlotBag = 40;
    data().ItemBags.clear();
    auto* lucky = Open<LuckyCircle>(LuckyCircle::kTemplate);
    ASSERT_TRUE(lucky && lucky->btnSuperWheel);
    ASSERT_TRUE(lucky->btnSuperWheel->Press());
    world.Seconds(0.5f);
    // Press only tells whether the button took the press, so the new screen has to be looked up in
    // the engine.
    auto* super = world.engine().FindObjectOfType<SuperLuckyCircle>();
    ASSERT_NE(super, nullptr);
    EXPECT_EQ(super->segments.size(), 8u);
    EXPECT_EQ(super->textTicket->text(), "x1");
    ASSERT_TRUE(super->spinButton->Press());
    // The ticket is taken at the press, before the wheel has turned.
    EXPECT_EQ(gm().totalTicketSuper, 0);
    EXPECT_EQ(gm().countLuckyWheelRedItem, 1) << "a super spin raises the lucky wheel's pities";
    // The segment is already settled when the spin starts; the turning only has to end on it.
    const int segment = super->idLucky();
    world.Seconds(super->spinSeconds + 0.1f);
    // How far the wheel stopped short of the segment's mark, at 45 degrees a segment. fmod keeps
    // the sign of its first argument, so 360 is added and the remainder taken again: segment 0 at
    // an angle of 350 gives -350, then 10.
    const float shortBy =
        std::fmod(std::fmod(45.f * static_cast<float>(segment) - super->WheelAngle(), 360.f) + 360.f, 360.f);
    // The stop varies between 4 and 13 degrees short of the mark, well inside a segment of 45. The
    // 0.01 allows for float rounding.
    EXPECT_GE(shortBy, 4 - 0.01f) << "segment " << segment;
    EXPECT_LE(shortBy, 13 + 0.01f) << "segment " << segment;
    // The prize shows only some time after the stop, so the test waits on before looking for it.
    world.Seconds(1.1f);
    EXPECT_TRUE(super->bonusLuckyWheel[static_cast<size_t>(segment)]->activeSelf());
    super->btnCloseNoti->Press();
    super->spinButton->Press();
    EXPECT_FALSE(super->spinning()) << "no super ticket: refused";
}

TEST_F(TradeScreensTest, TheSnowmanWheelSpendsASnowmanAndShowsItsPoints) {
    gm().numberSnowman = 1;
    gm().pointEvent = 120;
    auto* wheel = Open<SnowmanWheelEvent>(SnowmanWheelEvent::kTemplate);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->textpointEvent->text(), "120/300");
    EXPECT_EQ(wheel->textTicket->text(), "x1");
    ASSERT_TRUE(wheel->spinButton->Press());
    EXPECT_EQ(gm().numberSnowman, 0);
    // Long enough for the spin and for the pause before the points are shown. The prize is not
    // fixed here, so the expected text is built from the points held afterwards.
    world.Seconds(wheel->spinSeconds + 1.2f);
    EXPECT_EQ(wheel->textpointEvent->text(), std::to_string(gm().pointEvent) + "/300");
    wheel->btnCloseNoti->Press();
    wheel->spinButton->Press();
    EXPECT_FALSE(wheel->spinning()) << "no snowman: refused";
}

TEST_F(TradeScreensTest, TheSnowmanExchangeGreysAUsedUpHeroSoulOffer) {
    // Enough for two trades at 1000 each, so the second is refused for its weekly limit and not
    // for want of snowmen.
    gm().numberSnowman = 2000;
    auto* exchange = Open<ChangeEvent>(ChangeEvent::kTemplate);
    ASSERT_NE(exchange, nullptr);
    ASSERT_EQ(exchange->offerButtons.size(), 14u);
    EXPECT_EQ(exchange->_textLitmit[0]->text(), "1 left");
    ASSERT_TRUE(exchange->offerButtons[0]->Press());
    EXPECT_EQ(gm().numberSnowman, 1000);
    EXPECT_EQ(exchange->_textLitmit[0]->text(), "0 left");
    EXPECT_FALSE(exchange->offerButtons[0]->Press()) << "used up this week";
    // Calls the handler past the greyed button, so the limit must hold in the trade itself and not
    // only on the screen.
    exchange->OnclickChange(0);
    EXPECT_EQ(gm().numberSnowman, 1000) << "the rule refuses it too";
    // The amount held is read after another frame. The dot in "1.000" groups the thousands and is
    // no decimal point.
    world.Frame();
    EXPECT_EQ(exchange->_textMaterialChange->text(), "1.000");
}

TEST_F(TradeScreensTest, TheSnowmanExchangeShowsOnlyThisWeeksOfferSet) {
    for (int week : {0, 1}) {
        gm().typeBonusChanceWeek = week;
        auto* exchange = Open<ChangeEvent>(ChangeEvent::kTemplate);
        ASSERT_NE(exchange, nullptr);
        ASSERT_EQ(exchange->offerCells.size(), 14u);
        // Compares every cell with the rule. The two fixed offers below pin the rule itself, since
        // a wrong rule would otherwise agree with a screen that follows it.
        for (int offer = 0; offer < 14; ++offer)
            EXPECT_EQ(exchange->offerCells[static_cast<size_t>(offer)]->activeSelf(),
                      exchange::SnowmanOfferShown(gm(), offer))
                << "week " << week << " offer " << offer;
        EXPECT_EQ(exchange->offerCells[0]->activeSelf(), week == 0) << "hero 14's souls sell in week 0";
        EXPECT_EQ(exchange->offerCells[2]->activeSelf(), week == 1) << "hero 9's souls sell in week 1";
        // Closes without waiting and runs a frame, so the old exchange is out of the way before
        // the next week's opens.
        exchange->CloseAtOnce();
        world.Frame();
    }
}

TEST_F(TradeScreensTest, TheLimitedExchangeShowsTheItemsHeld) {
    // Exactly the price of one trade of offer 0, so each count must end at 0.
    gm().numberItemEvent = {2, 3, 2};
    gm().totalSlotBag = 40;
    auto* exchange = Open<ExchangeItemEvent>(ExchangeItemEvent::kTemplate);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->_textNumberItemEvent[1]->text(), "3");
    ASSERT_TRUE(exchange->exchangeButtons[0]->Press());
    world.Frame();
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(exchange->_textNumberItemEvent[1]->text(), "0");
}

TEST_F(TradeScreensTest, TheGiftBoxSpringsUpIdlesBurstsAndThenShowsTheReward) {
    canvas = world.Spawn("ui/kit/ScreenFrame");
    // The box's callback holds this counter by reference, so it has to outlive the box.
    int shown = 0;
    OpenGiftEvent* box = OpenGiftEvent::Place(canvas, 1, [&shown] { ++shown; });
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->skeletonGift);
    world.Frame();
    EXPECT_EQ(box->skeletonGift->CurrentAnimationName(), "start_T");
    // The waits add up: the start is over by 0.7 seconds, the opening runs at 1.7, the burst is
    // there by 2.1 and the reward by 2.5.
    world.Seconds(0.7f);
    EXPECT_EQ(box->skeletonGift->CurrentAnimationName(), "idle_T") << "the start done, it idles";
    world.Seconds(1.0f);
    EXPECT_EQ(box->skeletonGift->CurrentAnimationName(), "attack_T") << "a second later it opens";
    EXPECT_EQ(shown, 0);
    world.Seconds(0.4f);
    EXPECT_EQ(box->transform()->childCount(), 2) << "the burst is made at the open's event";
    world.Seconds(0.4f);
    EXPECT_EQ(shown, 1) << "the open done, the reward shows once";
    // The box removes itself once it has called back.
    EXPECT_TRUE(world.engine().FindObjectsOfType<OpenGiftEvent>().empty());
    // The second argument picks the ending: 1 gives "_T" as above, 2 gives "_old", and a kind
    // without animations gives an empty name.
    EXPECT_EQ(OpenGiftEvent::AnimationOf("idle", 2), "idle_old");
    EXPECT_EQ(OpenGiftEvent::AnimationOf("idle", 3), "");
}

TEST_F(TradeScreensTest, TheLimitedExchangeCreditsAtOnceAndShowsItAfterItsGiftBox) {
    // Enough for two trades, so the call made while the box is open is refused because of the box
    // and not for lack of items.
    gm().numberItemEvent = {4, 6, 4};
    gm().totalSlotBag = 40;
    auto* exchange = Open<ExchangeItemEvent>(ExchangeItemEvent::kTemplate);
    ASSERT_NE(exchange, nullptr);
    ASSERT_TRUE(exchange->exchangeButtons[0]->Press());
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{2, 3, 2})) << "credited when asked for";
    ASSERT_NE(exchange->giftBox(), nullptr);
    exchange->Exchange(0);
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{2, 3, 2})) << "one box at a time";
    // Outlasts the whole run of the box, about two and a half seconds, after which the exchange
    // accepts a trade again.
    world.Seconds(3.f);
    EXPECT_EQ(exchange->giftBox(), nullptr);
    exchange->Exchange(0);
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{0, 0, 0}));
}

TEST_F(TradeScreensTest, BossKeysAreChosenUpToThePurseAndBoughtOnce) {
    // A key costs 50 gems, so this purse pays for two. The price text reads gems held, then the
    // cost of the keys chosen.
    gm().totalGem = 100;
    gm().key_KillBossEvent = 0;
    gm().progressSpendGemEvent = 0;
    auto* dialog = Open<BuyKeyBossEvent>(BuyKeyBossEvent::kTemplate);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textPrice->text(), "100/0");
    dialog->btnMinus->Press();
    EXPECT_EQ(dialog->numberKey, 0) << "never below 0";
    // The third press would bring the cost to 150, above the 100 held, and leaves the number at 2.
    for (int i = 0; i < 3; ++i) dialog->btnPlus->Press();
    EXPECT_EQ(dialog->numberKey, 2) << "100 gems pay for two";
    EXPECT_EQ(dialog->textNumberKey->text(), "2");
    EXPECT_EQ(dialog->textPrice->text(), "100/100");
    // 60 gems would still pay for one key, but the purchase is for both or none. The dialog closes
    // on the refusal too.
    gm().totalGem = 60;  // spent elsewhere while the dialog stood open
    dialog->btnBuy->Press();
    EXPECT_EQ(gm().key_KillBossEvent, 0) << "the purse is checked again at the purchase";
    EXPECT_TRUE(dialog->closing());

    gm().totalGem = 100;
    auto* again = Open<BuyKeyBossEvent>(BuyKeyBossEvent::kTemplate);
    // Drives the handlers directly with the purse unchanged: two keys for 100 gems, which also
    // count as gems spent for the milestones.
    again->OnclickPlus();
    again->OnclickPlus();
    again->OnclickBuy();
    EXPECT_EQ(gm().key_KillBossEvent, 2);
    EXPECT_EQ(gm().totalGem, 0);
    EXPECT_EQ(gm().progressSpendGemEvent, 100);
}

}  // namespace
