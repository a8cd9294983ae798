// The campaign map and the stage window in their scene: what a visit reveals, which stage a window
// selects, the cup chest, and the energy catch-up when a window opens.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/MapController.h"
#include "meta/campaign/SelectMapController.h"
#include "meta/campaign/WindowStageController.h"
#include "meta/ravudeui/PickHero.h"
#include "meta/shop/SystemShopController.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"
#include "ui/notices/NotificeController.h"

using namespace std::chrono_literals;

namespace {

// Loads the real campaign scene, sets the profile and lets game time run, then reads the result
// from the scene's components and from GameManager. Open prepares the map screen, and OpenWindow
// taps a map and waits until its stage window has slid in. A test that needs more in the profile
// must set it between the two, before the window reads it. Pointers to screens and windows belong
// to the scene, so they are fetched again after each load.
class CampaignScreens : public testing::Test {
protected:
    // Loads the campaign map; the profile is set after the scene's objects woke and before they start.
    SelectMapController* Open(int keyStageEasy, int keyUnlockMap, int indexPickStage) {
        if (!world.LoadScene("SelectMap")) return nullptr;
        GameManager& gm = GameManager::Get();
        // Tutorial 4 would force the selection to slot 0; with 10 the stage is selected by the
        // usual rules.
        gm.Tutorial = 10;
        gm.key_stageEasy = keyStageEasy;
        gm.key_UnlockMap = keyUnlockMap;
        // Marks the island as already revealed. With 0, a progress of 18 or more would spend the
        // visit on the island and leave a pending map waiting.
        gm.key_mapExtension = 1;
        gm.indexPickStage = indexPickStage;
        // Hero 0 is alone in the team; -1 is an empty slot.
        gm.ravudeBattle = {0, -1, -1, -1};
        // One entry for each of the 84 stages, all without stars; the list below does the same for
        // the chests.
        gm.key_starEasy.assign(84, 0);
        gm.bonusEasy.assign(84, 0);
        return world.engine().FindObjectOfType<SelectMapController>();
    }
    // The index is not checked, so m must be one of the screen's maps, 0 to 6.
    MapController* Map(SelectMapController* screen, int m) {
        return screen->map[static_cast<size_t>(m)].Get()->GetComponent<MapController>();
    }
    bool Tappable(SelectMapController* screen, int m) {
        return screen->map[static_cast<size_t>(m)].Get()->GetComponent<engine::Button>()->interactable();
    }
    // Gives null when the tap opened no window, so tests assert on the result before they use it.
    // Game time must pass here: straight after the tap the window is still sliding in.
    WindowStageController* OpenWindow(SelectMapController* screen, int m) {
        screen->OnclickMap(m);
        world.Seconds(1.2f);  // the slide-in and the twelve buttons
        return screen->window.Get() ? screen->window.Get()->GetComponent<WindowStageController>() : nullptr;
    }

    TestWorld world;
};

}  // namespace

TEST_F(CampaignScreens, ANewMapIsRevealedOnceAndTheOthersStayLocked) {
    SelectMapController* screen = Open(12, 1, -1);
    ASSERT_NE(screen, nullptr);
    // The name shows once: on the plate or on the banner, never on both during the reveal.
    for (int step = 0; step < 40; ++step) {
        world.Seconds(0.1f);
        for (int m = 0; m < 2; ++m) {
            MapController* map = Map(screen, m);
            // Looks at the whole hierarchy, because a name that is active itself but has a hidden
            // parent is not on screen.
            EXPECT_FALSE(map->NameMap.Get()->activeInHierarchy() &&
                         map->NameMapCuon.Get()->activeInHierarchy())
                << "map " << m << " at " << step;
        }
    }
    EXPECT_EQ(Map(screen, 1)->animation, "idle2");
    // The reveal moves the counter from 1 to 2, so map 1 doesn't play it again on the next visit.
    EXPECT_EQ(GameManager::Get().key_UnlockMap, 2);
    EXPECT_TRUE(Map(screen, 1)->NameMap.Get()->activeSelf());
    for (int m = 0; m < 7; ++m) EXPECT_EQ(Tappable(screen, m), m <= 1) << m;
    // The island opens at progress 18, and this profile has 12.
    EXPECT_FALSE(screen->mapFreemanIsland.Get()->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Map(screen, 2)->LockMark.Get()->activeSelf());
}

TEST_F(CampaignScreens, ComingBackToAnEarlierStageKeepsThePendingRevealForLater) {
    // Progress 12 opens map 1 and the counter 1 leaves it pending, but the visit comes back from
    // stage 5, which lies on map 0.
    SelectMapController* screen = Open(12, 1, 5);
    ASSERT_NE(screen, nullptr);
    world.Seconds(2.5f);
    EXPECT_EQ(Map(screen, 0)->animation, "idle2");  // "born", then "idle2"
    // The counter must not move, or the reveal of map 1 would be lost without having been seen.
    EXPECT_EQ(GameManager::Get().key_UnlockMap, 1);
    // Map 1 is neither opened nor locked: no name plate, no banner, but it can be tapped.
    EXPECT_FALSE(Map(screen, 1)->NameMap.Get()->activeSelf());
    EXPECT_FALSE(Map(screen, 1)->skeletonCuon.Get()->activeSelf());
    EXPECT_TRUE(Tappable(screen, 1));
}

TEST_F(CampaignScreens, AWindowSelectsTheStageToPlayOnItsMap) {
    struct Case {
        int key, stage;
    } cases[] = {{30, 30}, {40, 24}};
    // Map 2 holds stages 24 to 35. Progress 30 lies inside and is selected; 40 is past the end, so
    // the window falls back to stage 24.
    for (const Case& c : cases) {
        SelectMapController* screen = Open(c.key, 3, -1);
        ASSERT_NE(screen, nullptr);
        world.Seconds(0.1f);
        WindowStageController* window = OpenWindow(screen, 2);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GameManager::Get().stage, c.stage) << c.key;
        EXPECT_EQ(window->curKeyStageAll, c.stage);
        // The energy price must belong to the selected stage, so it is compared with that stage's
        // own record.
        EXPECT_EQ(window->energyStg, DataController::Get().GetStageInfoByIDStage(c.stage)->energy);
        // isClick stays set while the window is open. Going back has to clear it and drop the
        // window, and the half second gives the closing time to finish.
        EXPECT_TRUE(screen->isClick);
        window->OnclickBack();
        world.Seconds(0.5f);
        EXPECT_FALSE(screen->isClick);
        EXPECT_EQ(screen->window.Get(), nullptr);
    }
}

TEST_F(CampaignScreens, TheCupChestSitsHighWhileItCanBeCollected) {
    SelectMapController* screen = Open(12, 2, -1);
    ASSERT_NE(screen, nullptr);
    // Both values are set before any time passes. Progress 12 has cleared map 0, so without the
    // preselected stage 3 the window would choose stage 0, which has no stars.
    GameManager::Get().key_starEasy[3] = 5;
    GameManager::Get().indexPickStage = 3;
    world.Seconds(0.1f);
    WindowStageController* window = OpenWindow(screen, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(GameManager::Get().stage, 3);
    // Reads the position anew at each call, since the chest moves between the checks.
    auto chestY = [&] {
        return dynamic_cast<engine::RectTransform*>(window->CupWin.Get()->transform())->anchoredPosition().y;
    };
    EXPECT_TRUE(window->Collect.Get()->activeSelf());
    EXPECT_FLOAT_EQ(chestY(), 100);
    // The flag is set by hand in place of a real collection, so this checks only how the window
    // redraws: the chest drops from 100 to 40 and stays visible.
    GameManager::Get().bonusEasy[3] = 1;
    window->AfterCollectBonus();
    EXPECT_FALSE(window->Collect.Get()->activeSelf());
    EXPECT_TRUE(window->CupWin.Get()->activeSelf());
    EXPECT_FLOAT_EQ(chestY(), 40);
    window->changeStage(0);  // a stage without five stars has no chest to show
    EXPECT_TRUE(window->NotCollect.Get()->activeSelf());
    EXPECT_FALSE(window->CupWin.Get()->activeSelf());
}

TEST_F(CampaignScreens, OpeningAWindowCreditsTheEnergyOfTheTimeAwayAndCountsDown) {
    SelectMapController* screen = Open(0, 1, -1);
    ASSERT_NE(screen, nullptr);
    services::Clock& clock = services::Platform::Get().clock();
    // Zero offset and a fixed time make the time away exact however slowly the test runs.
    clock.SetUtcOffset(0s);
    const auto now = *services::Clock::FromCivil(2026, 5, 1, 12, 0, 0);
    clock.SetFixedLocalNow(now);
    // The save is 1050 s old. At 300 s for each point that makes 3 points and a rest of 150 s, so
    // energy goes from 5 to 8 and the next point is 150 s away.
    GameManager::Get()._saveTime =
        services::TimeStamp::Encode({now - 17min - 30s, services::DateKind::Local}, clock);
    // Set before the window opens, because opening is what adds the points.
    DataController::Get().GetHeroByID(0)->energy = 5;
    world.Seconds(0.1f);
    WindowStageController* window = OpenWindow(screen, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(DataController::Get().GetHeroByID(0)->energy, 8);
    // 150 s left when the window opened; the first tick came at once and one more each second since.
    EXPECT_EQ(window->timeCDEnergy, 150 - 2);
    // 148 s are 2 minutes and 28 seconds. The clock stands still, so this countdown runs on game
    // time.
    EXPECT_EQ(window->textTimeEnergy.Get()->text(), "2:28");
}

TEST_F(CampaignScreens, TheTeamBoardIsThePickerAndAStartWithNoTeamPutsTheFirstHeroIn) {
    SelectMapController* screen = Open(12, 2, -1);
    ASSERT_NE(screen, nullptr);
    GameManager& gm = GameManager::Get();
    // Hero 1 has to be owned for the tap on its box to put it in the team.
    gm.levelHero[1] = 1;
    world.Seconds(0.1f);
    WindowStageController* window = OpenWindow(screen, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_pickhero.Get(), nullptr);
    engine::Transform* picker = window->_pickhero.Get()->transform();
    EXPECT_EQ(picker->parent(), window->EnergyOfHero.Get()->transform());
    // Gives one text for a label that is missing or hidden anywhere up its hierarchy, so a check
    // can compare what a player would read.
    auto shown = [&](const char* path) {
        engine::Transform* t = picker->Find(path);
        return t && t->gameObject()->activeInHierarchy()
                   ? t->gameObject()->GetComponent<engine::Text>()->text()
                   : std::string("(hidden)");
    };

    window->OnclickStart();  // the first Start slides the boards in and spends nothing
    EXPECT_EQ(window->numberStart, 1);
    // Opens the difficulty chooser, so that the tap on the hero box has something to close.
    window->OnPickMode();
    engine::Transform* box = picker->Find("Boxes/Grid/BoxHero1");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->gameObject()->GetComponent<engine::Button>()->Press());
    // The tapped hero goes into the first empty slot, behind hero 0.
    EXPECT_EQ(gm.ravudeBattle, (std::vector<int>{0, 1, -1, -1}));
    EXPECT_GT(gm.powerTeam, 0);
    EXPECT_FALSE(window->boardMode.Get()->activeSelf()) << "a tap on the board closes the difficulty chooser";

    // A tap on a hero who is already in the team takes it out, so these two calls empty all four
    // slots.
    window->_pickhero.Get()->OnclickHero(0);
    window->_pickhero.Get()->OnclickHero(1);
    ASSERT_EQ(gm.ravudeBattle, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(shown("Slots/Slot1/View/Name"), "(hidden)");
    // The boards are already in from the first Start, so this one goes on to the team, finds it
    // empty and puts hero 0 in. Slot1 on the board is index 0 of the list.
    window->OnclickStart();
    EXPECT_EQ(gm.ravudeBattle, (std::vector<int>{0, -1, -1, -1}));
    EXPECT_NE(shown("Slots/Slot1/View/Name"), "(hidden)") << "the picker shows the hero the start put in";
}

// "No energy bottles -> Shop" before the shop exists: the prompt goes and the numbered "coming soon"
// notice says why nothing opens.
TEST_F(CampaignScreens, TheShopOfTheBottlePromptOpensTheShopOnItsGemTab) {
    SelectMapController* screen = Open(0, 1, -1);
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.1f);
    WindowStageController* window = OpenWindow(screen, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->NotiShop);
    // The prompt is shown by hand, so the test doesn't have to run out of bottles first.
    window->NotiShop->SetActive(true);
    window->OnclickOkGoShop();
    world.Frame();
    EXPECT_FALSE(window->NotiShop->activeSelf());
    EXPECT_FALSE(window->Noti) << "no coming-soon notice";
    // The shop is looked up in the whole scene, since the window gives no pointer to it here.
    auto* shop = world.engine().FindObjectOfType<SystemShopController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->typeClickShop, WindowStageController::kShopGemTab);
    ASSERT_EQ(shop->systemAll.size(), 6u);
    // Exactly one tab may be active: index 4 of the six, and the others must be off.
    for (size_t i = 0; i < shop->systemAll.size(); ++i)
        EXPECT_EQ(shop->systemAll[i]->activeSelf(), i == 4) << "tab " << i;
}
