// The main menu's upper-right panel, social and rating buttons, limited offer and counters.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "services/LinkOpener.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"
#include "ui/menu/LimitedGiftController.h"
#include "ui/menu/MainController.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/ResourcesFly.h"

namespace {

// The hub starts with just its middle anchor. Each test assigns the other fields it needs and runs
// a first frame before it acts on the hub.
struct Menu : ::testing::Test {
    TestWorld world;
    GameManager& profile = GameManager::Get();
    MainController* hub = nullptr;

    Menu() {
        services::Platform::Get();  // the texts by key
        hub = world.Create("Main")->AddComponent<MainController>();
        hub->pointMid = world.Create("PointMid");
    }
    engine::Text* Label(const std::string& name) { return world.Create(name)->AddComponent<engine::Text>(); }
    // What the newest banner under the middle anchor says.
    std::string Banner() {
        // Each banner with a text overwrites the one before, so the result is the last one listed,
        // and an empty string when there is none.
        std::string said;
        for (NotificeController* n : world.engine().FindObjectsOfType<NotificeController>())
            if (n->textNotifice) said = n->textNotifice->text();
        return said;
    }
};

TEST_F(Menu, TheUpperRightPanelFoldsAndUnfoldsOneTapAtATime) {
    engine::GameObject* buttons = world.Create("BtnUpperRight");
    auto* bg = world.Create("BgUpperRight")->AddComponent<engine::RectTransform>();
    // The height of 520 is the open size that the panel has to find again after folding, so it
    // must be set before the first frame.
    bg->SetSizeDelta({MainController::kUpperRightWidth, 520});  // as the menu lays it out
    engine::GameObject* arrow = world.Create("BtnArrow");
    hub->BtnUpperRight = buttons;
    hub->bgUpperRight = bg;
    hub->btnArrow = arrow;
    world.Frame();

    hub->OnclickArrow();
    EXPECT_FALSE(buttons->activeSelf()) << "the buttons go at once";
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().y, -1);
    world.Seconds(0.1f);
    // A tap accepted here would turn the panel round halfway. The count of 2 after the fold and 3
    // after the unfold shows that this tap was not counted.
    hub->OnclickArrow();  // while the panel moves: ignored
    world.Seconds(MainController::kArrowSeconds);
    EXPECT_FLOAT_EQ(bg->sizeDelta().y, MainController::kUpperRightClosed);
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_EQ(hub->countArrow, 2);
    EXPECT_FALSE(hub->isLockArrow);

    hub->OnclickArrow();
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().y, 1);
    // Folding hides the buttons at the start of the movement, unfolding shows them at its end, so
    // they are never seen on a panel that is too small for them.
    EXPECT_FALSE(buttons->activeSelf()) << "the buttons come back once the panel is open";
    world.Seconds(MainController::kArrowSeconds + 0.05f);
    EXPECT_FLOAT_EQ(bg->sizeDelta().y, 520) << "the panel unfolds to its own size, no further";
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_EQ(hub->countArrow, 3);
}

TEST(MenuSocial, ThePageButtonReplacesTheGiftButtonOnceBothSocialRewardsAreTaken) {
    struct Case {
        int group, fanpage;
        bool gift;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, false}}) {
        // Each row gets its own world and sets the profile before the hub's first frame, so no
        // button state is carried over from the previous row.
        TestWorld world;
        GameManager::Get()._collectGroup = c.group;
        GameManager::Get()._collectFanpage = c.fanpage;
        auto* hub = world.Create("Main")->AddComponent<MainController>();
        hub->pointMid = world.Create("PointMid");
        hub->_btnGiftSocial = world.Create("Gift");
        hub->_btnFB = world.Create("Page");
        world.Frame();
        EXPECT_EQ(hub->_btnGiftSocial->activeSelf(), c.gift) << c.group << c.fanpage;
        EXPECT_EQ(hub->_btnFB->activeSelf(), !c.gift) << c.group << c.fanpage;
    }
}

TEST_F(Menu, RatingAndThePageOpenTheirAddressesAndShowThem) {
    world.Frame();
    profile.isRate = 0;
    hub->RateGame();
    hub->OpenFacebookPage();
    const std::vector<std::string>& opened = services::LinkOpener::Get().opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.brackwyngames.ravudelanes");
    EXPECT_EQ(opened[1], "https://www.facebook.com/ravudelanes");
    EXPECT_EQ(profile.isRate, 1);
    // Both calls open an address; the banner found is that of the later one.
    EXPECT_EQ(Banner(), "Opened: https://www.facebook.com/ravudelanes");
}

// The offer lasts 24 hours from its stamp. One hour has passed when the menu first shows it, which
// leaves 23:00:00.
TEST_F(Menu, AnArmedOfferOpensByItselfOnceAndItsButtonCountsDownToItsEnd) {
    services::Clock& clock = services::Platform::Get().clock();
    clock.SetFixedLocalNow(*services::Clock::FromCivil(2026, 5, 4, 12, 0, 0));
    profile.idLimitGift = 0;
    profile.FirstLimitGift.assign(7, 0);
    profile._saveTimeLimitGift = services::TimeStamp::NowText(clock);
    clock.Advance(std::chrono::hours(1));
    engine::GameObject* button = world.Create("BtnLimitGift");
    auto* offer = button->AddComponent<LimitedGiftController>();
    offer->textTime = Label("Time");
    hub->_limitGift = offer;
    world.Frame();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(offer->textTime->text(), "23:00:00");

    hub->SetLimitGift();
    EXPECT_EQ(profile.FirstLimitGift[0], 1);
    EXPECT_EQ(hub->LastMessage(), "UIText/txt_dialog_nextVersion") << "this program has no offer screen";
    // Puts another message in place, so that an offer opening again would be noticed by
    // overwriting it.
    hub->ShowToast("Notification/arenaClose");
    hub->SetLimitGift();
    EXPECT_EQ(hub->LastMessage(), "Notification/arenaClose") << "an offer opens by itself only once";

    // The fixed clock and the frames advance separately: the clock decides the time left, and just
    // over a second of frames lets the label refresh. Two seconds off 23:00:00 give 22:59:58.
    clock.Advance(std::chrono::seconds(2));
    world.Seconds(1.05f);
    EXPECT_EQ(offer->textTime->text(), "22:59:58");
    // Together 1 hour, 2 seconds and 23 hours have passed, two seconds more than the offer lasts,
    // so its id is cleared to -1 and the button goes.
    clock.Advance(std::chrono::hours(23));
    world.Seconds(1.05f);
    EXPECT_EQ(profile.idLimitGift, -1);
    EXPECT_FALSE(button->activeSelf());
    // Hours are neither wrapped at 24 nor cut to two digits: 360061 seconds are 100 hours, 1
    // minute and 1 second.
    EXPECT_EQ(LimitedGiftController::Clock(100 * 3600 + 61), "100:01:01");
}

TEST_F(Menu, CoinsFlyingToTheCounterLetItCountUpInsteadOfJumping) {
    hub->textCoin = Label("Coins");
    profile.totalCoin = 100;
    world.Frame();
    EXPECT_EQ(hub->textCoin->text(), "100");

    // The profile holds the new total at once; just the label is held back while coins are in the
    // air.
    profile.totalCoin = 2100;
    std::vector<ResourcesFly*> burst;
    for (int i = 0; i < 2; ++i) {
        auto* icon = world.Create("Coin")->AddComponent<ResourcesFly>();
        icon->type = 0;
        icon->stt = i;
        icon->_systemMission = hub;
        icon->Fly({60, 0, 0});  // 0.1 s at 600 a second after the 0.1 s delay
    }
    world.Frames(2);
    EXPECT_EQ(hub->textCoin->text(), "100") << "the counter waits for the coins";
    // The 0.25 s cover the delay and the flight, so the label is now about halfway through
    // counting.
    world.Seconds(0.25f + MainController::kCountUpSeconds / 2);
    const std::string midway = hub->textCoin->text();
    // The exact value depends on the frame steps, so it is enough that it has left the old total
    // and not reached the new one.
    EXPECT_NE(midway, "100");
    EXPECT_NE(midway, "2.100");
    world.Seconds(MainController::kCountUpSeconds);
    // The label groups thousands with a dot, so 2100 reads 2.100.
    EXPECT_EQ(hub->textCoin->text(), "2.100");
    // Afterwards the counter follows the profile every frame again.
    profile.totalCoin = 5;
    world.Frame();
    EXPECT_EQ(hub->textCoin->text(), "5");
}

}  // namespace
