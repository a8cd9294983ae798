/*
 * Drives the guide screen from outside, the way a player reaches it: a hub is built in a test
 * world, its button opens the guide under the middle anchor, and the guide's own click handlers
 * are then called. What follows is read back from the entries' active flags, the tab buttons, the
 * hub's last message and the anchor's children. The guide appears and goes as frames run, so
 * frames are stepped between an action and its check.
 */
#include "ui/guide/TutorialMainController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/menu/MainController.h"

namespace {

// The main menu's hub with its middle anchor, and the guide opened from it by its button.
struct GuideHub {
    TestWorld world;
    MainController* hub = nullptr;
    engine::GameObject* mid = nullptr;

    GuideHub() {
        hub = world.Create("Main")->AddComponent<MainController>();
        mid = world.Create("PointMid");
        hub->pointMid = mid;
        GameManager::Get().levelTeam = 20;
    }
    // Runs one frame after the press before searching the anchor's children by component; returns
    // null when none carries the guide, so callers assert on it first.
    TutorialMainController* OpenGuide() {
        hub->OnClickInfoAssassin();
        world.Frame();
        for (int i = 0; i < mid->transform()->childCount(); ++i)
            if (auto* g = mid->transform()->GetChild(i)->gameObject()->GetComponent<TutorialMainController>())
                return g;
        return nullptr;
    }
    bool HasChild(const std::string& name) {
        for (int i = 0; i < mid->transform()->childCount(); ++i) {
            engine::GameObject* child = mid->transform()->GetChild(i)->gameObject();
            // An object already asked to be destroyed counts as gone, even if it is still attached
            // to the anchor.
            if (child->name() == name && !child->IsDestroyRequested()) return true;
        }
        return false;
    }
};

struct GuideFixture : ::testing::Test, GuideHub {};

// Reads each entry's own active flag and collects indices, so a failure prints which entries
// differ.
std::set<int> ShownEntries(const TutorialMainController& guide) {
    std::set<int> shown;
    for (size_t i = 0; i < guide.allGuide.size(); ++i)
        if (guide.allGuide[i]->activeSelf()) shown.insert(static_cast<int>(i));
    return shown;
}

TEST_F(GuideFixture, EachTabShowsItsEntriesAndLocksItsOwnButton) {
    TutorialMainController* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->_main.Get(), hub);
    ASSERT_EQ(guide->allGuide.size(), size_t(TutorialMainController::kEntries));
    ASSERT_EQ(guide->btnGuide.size(), size_t(TutorialMainController::kTabs));
    EXPECT_EQ(guide->SelectedTab(), 0);
    EXPECT_EQ(ShownEntries(*guide), (std::set<int>{10, 11, 12, 13, 14, 15}));

    struct Case {
        int tab;
        std::set<int> shown;
    };
    guide->_spriteBtn = {"Ui/Star", "Ui/TickOff"};  // the template draws its tabs without pictures
    // The cases run on one guide, so each must also hide what the last one showed: going from tab
    // 8 to tab 1 turns off 0 and 4 and turns on 15, 17 and 18.
    const Case cases[] = {{8, {0, 4}}, {1, {15, 17, 18}}, {9, {8, 19}}, {2, {0, 1, 2, 3, 4, 9, 19}}};
    for (const Case& c : cases) {
        guide->OnclickbtnGuide(c.tab);
        EXPECT_EQ(ShownEntries(*guide), c.shown) << c.tab;
        for (int i = 0; i < TutorialMainController::kTabs; ++i) {
            auto* button = guide->btnGuide[i]->gameObject()->GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->interactable(), i != c.tab) << c.tab << " " << i;
            // Picture 0 marks the selected tab and picture 1 the rest: with tab 8 chosen, button 8
            // has Ui/Star and the other buttons Ui/TickOff.
            EXPECT_EQ(guide->btnGuide[i]->sprite(), guide->_spriteBtn[i == c.tab ? 0 : 1]);
        }
    }
    // A tab the screen does not have changes nothing.
    guide->OnclickbtnGuide(10);
    EXPECT_EQ(ShownEntries(*guide), (std::set<int>{0, 1, 2, 3, 4, 9, 19}));
    EXPECT_EQ(guide->SelectedTab(), 2);
}

TEST(Guide, GoToOpensTheFeatureThroughTheMenuAndClosesTheGuide) {
    struct Case {
        int idGo;
        std::string message;  // what the menu said, or empty
    };
    const Case cases[] = {
        {17, "Notification/required_Signin"},   // the arena's gate asks for a sign-in
        {3, "UIText/txt_dialog_nextVersion"},   // daily reward, not built: coming soon
        {16, "UIText/txt_dialog_nextVersion"},  // the daily reward again
        {42, ""},                               // no such target: nothing opens
    };
    for (const Case& c : cases) {
        // A new hub for each case, so a message left by one target cannot pass for the next one's;
        // 42 expects an empty one.
        GuideHub f;
        TutorialMainController* guide = f.OpenGuide();
        ASSERT_NE(guide, nullptr);
        guide->OnclickGoTo(c.idGo);
        f.world.Frame();
        // Checked through the hub, since the guide pointer may dangle by now. The guide closes
        // even for 42, which opens nothing.
        EXPECT_FALSE(f.HasChild("systemTutorialMain")) << c.idGo;
        EXPECT_EQ(f.hub->LastMessage(), c.message) << c.idGo;
    }
}

TEST_F(GuideFixture, TheBoardSlidesInAndTheGuideGoesOnlyAfterSlidingOut) {
    TutorialMainController* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    auto* board = dynamic_cast<engine::RectTransform*>(guide->Board->transform());
    ASSERT_NE(board, nullptr);
    world.Frames(40);
    EXPECT_FLOAT_EQ(board->anchoredPosition().y, TutorialMainController::kShownY);
    guide->OnclickClose();
    world.Frames(10);  // 0.17 s of the 0.25 s slide
    EXPECT_TRUE(HasChild("systemTutorialMain"));
    EXPECT_FALSE(guide->EscapeClosable());
    // 18 frames in all, 0.3 s, which is past the end of the slide.
    world.Frames(8);
    EXPECT_FALSE(HasChild("systemTutorialMain"));
}

}  // namespace
