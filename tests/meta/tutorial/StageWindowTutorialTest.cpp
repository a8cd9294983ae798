// The stage window's tutorial steps on the real campaign map and window: the cup chest lifted at step 4
// and put back by its tap, the chest passed over when the first stage has no five stars, and a window
// closed in the middle of its step giving the map's step back.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/profile/GameManager.h"
#include "meta/FiveStarWindow.h"
#include "meta/campaign/SelectMapController.h"
#include "meta/campaign/WindowStageController.h"
#include "ui/tutorial/TutorialGuide.h"

namespace {

class StageWindowTutorialTest : public testing::Test {
protected:
    WindowStageController* Open(int tutorial, int firstStageStars) {
        OpenFiveStarWindow(world, 0, 0, [=](GameManager& gm) {
            gm.Tutorial = tutorial;
            gm.key_starEasy[0] = firstStageStars;
            gm.key_stageEasy = 1;
        });
        // The window's own step may have moved on to another stage: found on the map, not by its stage.
        auto* map = world.engine().FindObjectOfType<SelectMapController>();
        engine::GameObject* made = map ? map->window.Get() : nullptr;
        return made ? made->GetComponent<WindowStageController>() : nullptr;
    }
    static bool InOverlay(const ravude::ui::TutorialGuide& guide, engine::GameObject* o) {
        return o && guide.overlay() && o->transform()->parent() == guide.overlay()->transform();
    }
    static void Tap(engine::GameObject* o) {
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }
    TestWorld world;
};

TEST_F(StageWindowTutorialTest, TheCupChestIsLiftedAndItsTapPutsItBackOnTheNextStage) {
    WindowStageController* window = Open(4, 5);
    ASSERT_NE(window, nullptr);
    engine::GameObject* collect = window->Collect.Get();
    engine::Transform* home = window->NotCollect->transform()->parent();  // the chest's own corner
    EXPECT_TRUE(InOverlay(window->tutorialGuide(), collect));
    EXPECT_TRUE(InOverlay(window->tutorialGuide(), window->CupWin.Get()));
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 2);

    Tap(collect);
    world.Frame();
    EXPECT_FALSE(window->tutorialGuide().open());
    EXPECT_EQ(collect->transform()->parent(), home);
    EXPECT_EQ(window->CupWin->transform()->parent(), home);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 3);
    EXPECT_EQ(GameManager::Get().stage, 1) << "the lesson goes on with the second stage";
}

TEST_F(StageWindowTutorialTest, WithNoChestToCollectTheStepGoesOnToTheSecondStagesStart) {
    WindowStageController* window = Open(4, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GameManager::Get().Tutorial, 5);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 10);
    EXPECT_EQ(GameManager::Get().stage, 1);
    EXPECT_TRUE(InOverlay(window->tutorialGuide(), window->btnStart.Get())) << "never nothing to tap";
}

TEST_F(StageWindowTutorialTest, AWindowClosedInItsStepGivesTheMapsStepBack) {
    WindowStageController* window = Open(1, 5);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(InOverlay(window->tutorialGuide(), window->btnStart.Get()));
    auto* map = world.engine().FindObjectOfType<SelectMapController>();
    ASSERT_NE(map, nullptr);
    engine::Ref<engine::GameObject> overlay = window->tutorialGuide().overlay();
    window->OnclickBack();
    world.Seconds(0.5f);
    EXPECT_FALSE(overlay) << "the window's overlay goes with the window";
    EXPECT_TRUE(map->tutorialGuide().open());
    EXPECT_TRUE(InOverlay(map->tutorialGuide(), map->map[0].Get()));
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 1);
}

}  // namespace
