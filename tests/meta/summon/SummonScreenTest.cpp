// The summon screen: every draw it makes goes to the cloud copy's background upload (a refused one does
// not), its prices show the gem they are paid in and the free draw's count-down says what it counts to,
// the banner carousel wraps both ways, and the reveal's timed chain offers skip only between the cards of
// a ten draw and ends in the full layout with its confirm button; closed, it has the menu that handed
// itself over count its dots again and show the tutorial's step.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "meta/summon/CardSummon.h"
#include "meta/summon/SummonController.h"
#include "support/TestWorld.h"
#include "ui/menu/IMainMenu.h"

namespace {

struct SummonScreenWorld {
    TestWorld world;
    SummonController* screen = nullptr;
    SummonScreenWorld() {
        engine::GameObject* canvas = world.Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* made = world.Spawn("ui/summon/SystemSummon");
        made->transform()->SetParent(canvas->transform(), false);
        screen = made->GetComponent<SummonController>();
        world.Seconds(0.6f);
        GameManager::Get().Tutorial = 30;
        GameManager::Get().totalGem = 100000;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    bool StoneReady() const {
        return Shown(screen->stone.Get()) && screen->stone->transform()->localPosition().x == stoneX;
    }
    float stoneX = 0;
    // Waits until the stone stands still in its place, at most `seconds`.
    bool WaitForStone(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            world.Seconds(0.1f);
            if (StoneReady()) return true;
        }
        return false;
    }
};

TEST(SummonScreen, TheBannersTurnForwardAndBackWrappingAtBothEnds) {
    SummonScreenWorld w;
    SummonController& s = *w.screen;
    ASSERT_EQ(s._allImageEvent.size(), 3u);
    struct Case {
        bool forward;
        int front, behind;
    };
    const Case cases[] = {{true, 1, 2},  {true, 2, 0},  {true, 0, 1},
                          {false, 2, 1}, {false, 1, 0}, {false, 0, 2}};
    for (const Case& c : cases) {
        c.forward ? s.OnclickTop() : s.OnclickBot();
        w.world.Seconds(0.6f);
        EXPECT_EQ(s._countEvent, c.front);
        EXPECT_EQ(s.crrCount, c.behind);
        for (int i = 0; i < 3; ++i) {
            const engine::RectTransform* banner = s._allImageEvent[static_cast<size_t>(i)].Get();
            const bool seen = i == c.front || i == c.behind;
            EXPECT_EQ(banner->gameObject()->activeSelf(), seen) << "banner " << i;
            if (i == c.front) {
                EXPECT_FLOAT_EQ(banner->anchoredPosition().y, 0);
            } else if (i == c.behind) {
                EXPECT_FLOAT_EQ(banner->anchoredPosition().y, -100);
            }
        }
    }
}

TEST(SummonScreen, OnlyAVerticalSwipeThatStartsOnABannerTurnsTheCarousel) {
    SummonScreenWorld w;
    SummonController& s = *w.screen;
    auto* swipe = s._allImageEvent[0]->transform()->parent()->gameObject()->GetComponent<SwipeImageEvent>();
    ASSERT_NE(swipe, nullptr);
    engine::GameObject* onBanner = s._allImageEvent[0]->gameObject();
    engine::GameObject* offBanner = swipe->gameObject();
    struct Case {
        engine::GameObject* start;
        engine::Vector2 move;
        int front;  // after the swipe, from banner 0
    };
    const Case cases[] = {
        {onBanner, {0, 120}, 1},   // up: forward
        {onBanner, {0, -120}, 2},  // down: back, wrapping
        {onBanner, {160, 60}, 0},  // mostly sideways
        {onBanner, {0, 20}, 0},    // too short
        {offBanner, {0, 120}, 0},  // not on a banner
    };
    for (const Case& c : cases) {
        s._countEvent = 0;
        s.SetImageEvent(0);
        engine::PointerEvent e;
        e.pressPosition = {600, 300};
        e.target = c.start;
        swipe->OnBeginDrag(e);
        e.position = e.pressPosition + c.move;
        swipe->OnEndDrag(e);
        EXPECT_EQ(s._countEvent, c.front) << "move " << c.move.x << "," << c.move.y;
    }
}

TEST(SummonScreen, ASingleDrawNeverOffersSkipAndEndsWithItsCardAndConfirm) {
    SummonScreenWorld w;
    SummonController& s = *w.screen;
    s.OnclickSummonHeroOne();  // the free draw, made the frame after its tap
    w.world.Frames(1);
    ASSERT_EQ(s.numberSummon, 1);
    ASSERT_TRUE(w.WaitForStone(2));
    s.OnclickStone();
    for (int i = 0; i < 100 && !SummonScreenWorld::Shown(s.BtnConfirm.Get()); ++i) {
        EXPECT_FALSE(SummonScreenWorld::Shown(s.btnSkip.Get()));
        w.world.Seconds(0.1f);
    }
    EXPECT_TRUE(SummonScreenWorld::Shown(s.BtnConfirm.Get()));
    EXPECT_TRUE(SummonScreenWorld::Shown(s.AllCard.Get()));
    EXPECT_FLOAT_EQ(s._allCardEnd[0]->transform()->localScale().x, 1);
    s.OnclickConfirm();
    EXPECT_TRUE(SummonScreenWorld::Shown(s._all.Get()));
    EXPECT_FALSE(SummonScreenWorld::Shown(s.reveal.Get()));
}

TEST(SummonScreen, ATenDrawOffersSkipWithItsSecondStoneAndSkipLaysOutEveryCard) {
    SummonScreenWorld w;
    SummonController& s = *w.screen;
    s.OnclickSummonHeroTen();
    ASSERT_EQ(s.numberSummon, 10);
    ASSERT_TRUE(w.WaitForStone(2));
    EXPECT_FALSE(SummonScreenWorld::Shown(s.btnSkip.Get()));
    s.OnclickStone();
    s.OnclickStone();  // a second tap while the stone breaks does nothing more
    // The first card, then (after its souls, if any) the second stone slides in with skip.
    ASSERT_TRUE(w.WaitForStone(12));
    EXPECT_EQ(s.countSummon, 1);
    EXPECT_TRUE(SummonScreenWorld::Shown(s.btnSkip.Get()));
    s.OnclickSkipTenTime();
    EXPECT_EQ(s.countSummon, 10);
    EXPECT_FALSE(SummonScreenWorld::Shown(s.stone.Get()));
    EXPECT_FALSE(SummonScreenWorld::Shown(s.btnSkip.Get()));
    // The cards fly in 0.1 s apart, each in 0.8 s; confirm comes with the last.
    w.world.Seconds(0.5f);
    EXPECT_FALSE(SummonScreenWorld::Shown(s.BtnConfirm.Get()));
    w.world.Seconds(1.5f);
    EXPECT_TRUE(SummonScreenWorld::Shown(s.BtnConfirm.Get()));
    for (const auto& slot : s._allCardEnd) EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1);
}

TEST(SummonScreen, EveryDrawStartsTheBackgroundUploadAndARefusedOneDoesNot) {
    TestWorld world;
    int uploads = 0;
    ProfileSaveHook::Uploader before = ProfileSaveHook::InstallUpload([&uploads] { ++uploads; });
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* made = world.Spawn("ui/summon/SystemSummon");
    made->transform()->SetParent(canvas->transform(), false);
    auto* screen = made->GetComponent<SummonController>();
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.6f);

    GameManager::Get().totalGem = 0;
    screen->OnclickSummonHeroTen();
    EXPECT_EQ(uploads, 0);

    GameManager::Get().totalGem = 100000;
    screen->OnclickSummonHeroTen();
    EXPECT_EQ(uploads, 1);
    ProfileSaveHook::InstallUpload(std::move(before));
}

TEST(SummonScreen, PricesShowTheirGemAndTheCountDownItsCaption) {
    TestWorld world;
    ProfileSaveHook::Uploader before = ProfileSaveHook::InstallUpload([] {});
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameManager::Get().totalGem = 100000;
    engine::GameObject* made = world.Spawn("ui/summon/SystemSummon");
    made->transform()->SetParent(canvas->transform(), false);
    auto* screen = made->GetComponent<SummonController>();
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.6f);
    if (screen->isFreeOneTime) screen->OnclickSummonHeroOne();  // the free draw starts its count-down
    world.Seconds(1.5f);
    for (const auto* button : {&screen->btnOneTime, &screen->btnTenTime}) {
        engine::GameObject* gem =
            (*button)->transform()->Find("Gem") ? (*button)->transform()->Find("Gem")->gameObject() : nullptr;
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->GetComponent<engine::Image>()->sprite(), "Currency/Gem");
    }
    ASSERT_TRUE(screen->textTime->activeSelf());
    const std::string shown = screen->textTime->GetComponent<engine::Text>()->text();
    EXPECT_EQ(shown.rfind("Free in ", 0), 0u) << shown;
    ProfileSaveHook::InstallUpload(std::move(before));
}

// The menu as the screen sees it: how often each of its calls was made.
class SummonScreenMenu : public engine::Behaviour, public IMainMenu {
public:
    int dots = 0, tutorial = 0;
    engine::GameObject* PopupPoint() const override { return nullptr; }
    void RefreshDots() override { ++dots; }
    void ContinueTutorial() override { ++tutorial; }
};

TEST(SummonScreen, ClosingTellsTheMenuThatOpenedItOnceAndNoMenuIsNoFault) {
    for (const bool handedOver : {true, false}) {
        SCOPED_TRACE(handedOver ? "handed over" : "no menu");
        SummonScreenWorld w;
        auto* menu = w.world.Create("Menu")->AddComponent<SummonScreenMenu>();
        if (handedOver) w.screen->SetMenu(menu, nullptr);
        w.screen->Close();
        w.world.Seconds(1);
        EXPECT_EQ(menu->dots, handedOver ? 1 : 0);
        EXPECT_EQ(menu->tutorial, handedOver ? 1 : 0);
    }
}

}  // namespace
