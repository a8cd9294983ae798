#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/kit/DialogEscape.h"
#include "ui/kit/Screen.h"

namespace {

using ravude::ui::Screen;
using ravude::ui::ScreenEnd;
using ravude::ui::ScreenMotion;

// A screen that writes down its hooks in the order they run.
class LogScreen : public Screen {
public:
    explicit LogScreen(ScreenMotion motion = {}, ScreenEnd end = ScreenEnd::Destroy) : Screen(motion, end) {}
    engine::GameObject* board = nullptr;
    std::vector<std::string> log;
    bool backClosesIt = true;
    bool backAllowed = true;

protected:
    engine::GameObject* MotionBoard() const override { return board; }
    void PreShow() override { log.push_back("PreShow"); }
    void PostShow() override { log.push_back("PostShow"); }
    void Back() override {
        log.push_back("Back");
        if (backClosesIt) Close();
    }
    bool CanBack() const override { return backAllowed; }
    void PreClose() override { log.push_back("PreClose"); }
    void OnClosed() override { log.push_back("OnClosed"); }
};

// Half a second in and out, scale from 0.1 to 1 and back to 0.1.
constexpr ScreenMotion kGrow{.openFrom = 0.1f, .openSeconds = 0.5f, .closeTo = 0.1f, .closeSeconds = 0.5f};

struct Made {
    engine::GameObject* root;
    engine::GameObject* board;
    LogScreen* screen;
};

Made MakeScreen(TestWorld& world, ScreenMotion motion = kGrow, ScreenEnd end = ScreenEnd::Destroy) {
    engine::GameObject* root = world.Create("Dialog");
    engine::GameObject* board = world.Create("Board");
    board->AddComponent<engine::RectTransform>();
    board->transform()->SetParent(root->transform(), false);
    auto* screen = root->AddComponent<LogScreen>(motion, end);
    screen->board = board;
    return {root, board, screen};
}

TEST(Screen, OpensClosesOnceAndRunsItsHooksInOrder) {
    TestWorld world;
    Made d = MakeScreen(world);
    engine::Ref<engine::GameObject> root(d.root);
    world.Frame();
    EXPECT_FLOAT_EQ(d.board->transform()->localScale().x, 0.1f + (1 - 0.1f) / 30);  // the first of 30 frames
    world.Frames(30);
    EXPECT_FLOAT_EQ(d.board->transform()->localScale().x, 1.0f);
    EXPECT_EQ(d.screen->log, (std::vector<std::string>{"PreShow", "PostShow"}));

    d.screen->Close();
    d.screen->Close();  // a second tap while it closes
    EXPECT_TRUE(d.screen->closing());
    EXPECT_FALSE(d.screen->EscapeClosable());
    world.Frames(20);
    EXPECT_TRUE(root);  // still shrinking
    world.Frames(12);
    EXPECT_FALSE(root);
}

TEST(Screen, ATapInTheFrameItWasMadeClosesItWithItsContentFilled) {
    // The pause dialog's Retreat, tapped before the dialog's first frame: its content (the battle it ends)
    // is still filled in, and the close is not undone by the show.
    TestWorld world;
    Made d = MakeScreen(world);
    engine::Ref<engine::GameObject> root(d.root);
    std::vector<std::string>* log = &d.screen->log;
    d.screen->Close();
    world.Frame();
    EXPECT_EQ(*log, (std::vector<std::string>{"PreClose", "PreShow"}));
    world.Frames(31);
    EXPECT_FALSE(root);
}

TEST(Screen, CloseAtOnceDuringTheCloseEndsItOnce) {
    TestWorld world;
    Made d = MakeScreen(world);
    LogScreen* screen = d.screen;
    std::vector<std::string>* log = &screen->log;
    world.Frames(31);
    screen->Close();
    world.Frames(5);
    screen->CloseAtOnce();
    const std::vector<std::string> ended = *log;
    EXPECT_EQ(ended, (std::vector<std::string>{"PreShow", "PostShow", "PreClose", "OnClosed"}));
    world.Frame();  // the object is gone at the end of the frame; the close tween never ends it again
}

TEST(Screen, OnTheRealClockItMovesWhileTheBattleIsPaused) {
    struct Case {
        bool unscaled;
        float scaleAfterHalfASecond;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 0.1f}}) {
        TestWorld world;
        engine::Time::SetTimeScale(0);
        ScreenMotion motion = kGrow;
        motion.unscaled = c.unscaled;
        Made d = MakeScreen(world, motion);
        world.Frames(31);
        EXPECT_FLOAT_EQ(d.board->transform()->localScale().x, c.scaleAfterHalfASecond) << c.unscaled;
        engine::Time::SetTimeScale(1);
    }
}

TEST(Screen, EscapeGoesToTheNewestScreenThatTakesIt) {
    TestWorld world;
    Made older = MakeScreen(world, {});
    Made newer = MakeScreen(world, {});
    Made refusing = MakeScreen(world, {});
    refusing.screen->backAllowed = false;  // a banner, a hidden board
    world.Frame();
    auto& input = world.engine().Module<engine::Input>();
    auto& escape = world.engine().Module<DialogEscape>();
    EXPECT_EQ(escape.Top(), newer.screen);

    newer.screen->backClosesIt = false;  // its back steps inside it first (a sub-panel)
    input.TapKey("escape");
    world.Frame();
    EXPECT_EQ(newer.screen->log.back(), "Back");
    EXPECT_TRUE(older.screen->log.back() != "Back");

    newer.screen->backClosesIt = true;
    engine::Ref<engine::GameObject> gone(newer.root);
    world.Frame();  // the first tap's key comes up
    input.TapKey("escape");
    world.Frames(2);  // closed in the frame of the press, gone by the end of the next
    EXPECT_FALSE(gone);
    EXPECT_EQ(escape.Top(), older.screen);
}

TEST(Screen, ABoardThatHidesShowsAgainAndCanBeTakenBackWhileItCloses) {
    TestWorld world;
    Made d = MakeScreen(world, kGrow, ScreenEnd::Hide);
    world.Frames(31);
    d.screen->Close();
    world.Frames(31);
    EXPECT_FALSE(d.root->activeSelf());
    EXPECT_FALSE(d.screen->closing());

    d.screen->log.clear();
    d.root->SetActive(true);  // shown again by its opener
    world.Frames(31);
    EXPECT_EQ(d.screen->log, (std::vector<std::string>{"PreShow", "PostShow"}));
    EXPECT_FLOAT_EQ(d.board->transform()->localScale().x, 1.0f);

    d.screen->Close();
    world.Frames(10);
    d.screen->ShowAgain();  // picked again as it closes: it opens instead of hiding
    world.Frames(60);
    EXPECT_TRUE(d.root->activeSelf());
    EXPECT_FALSE(d.screen->closing());
    EXPECT_FLOAT_EQ(d.board->transform()->localScale().x, 1.0f);
}

// A closing screen's buttons take no taps (they would act again on what the first tap ended), and a
// board taken back takes them again.
TEST(Screen, AClosingScreenTakesNoTapsTillItShowsAgain) {
    TestWorld world;
    Made d = MakeScreen(world, kGrow, ScreenEnd::Hide);
    engine::GameObject* ok = world.Create("OK");
    ok->AddComponent<engine::RectTransform>();
    ok->transform()->SetParent(d.board->transform(), false);
    auto* button = ok->AddComponent<engine::Button>();
    int taps = 0;
    button->onClick.AddListener([&] { ++taps; });
    world.Frames(31);
    EXPECT_TRUE(button->Press());
    d.screen->Close();
    EXPECT_FALSE(button->Press());
    world.Frames(10);
    d.screen->ShowAgain();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(taps, 2);
}

TEST(Screen, AScreenWithoutABoardOpensAndEndsAtOnce) {
    TestWorld world;
    engine::GameObject* root = world.Create("Dialog");
    auto* screen = root->AddComponent<LogScreen>(kGrow);
    engine::Ref<engine::GameObject> ref(root);
    world.Frame();
    EXPECT_EQ(screen->log, (std::vector<std::string>{"PreShow", "PostShow"}));
    screen->Close();
    world.Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
