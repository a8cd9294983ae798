/*
 * Drives the small menu widgets through frames of a TestWorld and checks what they show: which
 * objects are active, where a window sits, which sprite or animation is up. The avatar order and
 * the arrow looks come from static functions, so those two tests need no world. Timed tests count
 * frames of 1/60 s and check some frames before and after a change, so a small shift passes but a
 * clearly different duration does not. The skeletal tests load their skeletons through
 * MakeSkeleton and depend on those resources being present.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/widgets/AnimMainController.h"
#include "ui/widgets/ButtonChangeController.h"
#include "ui/widgets/DialogInfoMode.h"
#include "ui/widgets/MillstoneController.h"
#include "ui/widgets/PickAvatar.h"
#include "ui/widgets/ScrollArrowController.h"
#include "ui/widgets/TipsMainController.h"

namespace {

// A skeleton widget showing a skeleton of the content folder, playing its first animation.
engine::SkeletonGraphic* MakeSkeleton(TestWorld& world, const std::string& name, const std::string& skeleton,
                                      const std::string& animation) {
    engine::GameObject* o = world.Create(name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 120});
    auto* a = o->AddComponent<engine::SkeletonAnimation>();
    a->SetSkeletonData(world.resources().Load<engine::SkeletonData>(skeleton));
    a->SetAnimation(0, animation, true);
    // Added last, when the skeleton data and the animation are in place, since valid() is asked
    // right after it with no frame in between.
    auto* g = o->AddComponent<engine::SkeletonGraphic>();
    // EXPECT rather than ASSERT, as the fatal form only compiles in functions that return void.
    EXPECT_TRUE(g->valid()) << skeleton;
    return g;
}

TEST(Widgets, AvatarsOfOwnedHeroesComeFirst) {
    std::vector<int> levels(8, 0);
    levels[0] = 3, levels[2] = 1, levels[5] = 40;
    // A level above 0 counts as owned. Heroes 0, 2 and 5 come first in index order, not by level,
    // though hero 5 is at 40; the others follow in index order.
    EXPECT_EQ(PickAvatar::AvatarOrder(levels), (std::vector<int>{0, 2, 5, 1, 3, 4, 6, 7}));
    EXPECT_TRUE(PickAvatar::AvatarOrder({}).empty());
}

TEST(Widgets, ScrollArrowsGreyAtTheEnds) {
    struct Case {
        float count, max;
        bool backGray, nextGray;
    };
    // Back is grey at 0 and next is grey from the maximum on, so an overshoot to 6 of 5 looks the
    // same as 5 of 5.
    const Case cases[] = {
        {0, 5, true, false}, {2, 5, false, false}, {5, 5, false, true}, {6, 5, false, true}};
    for (const Case& c : cases) {
        auto looks = ScrollArrowController::LooksAt(c.count, c.max);
        EXPECT_EQ(looks.backGray, c.backGray) << c.count;
        EXPECT_EQ(looks.nextGray, c.nextGray) << c.count;
    }
}

TEST(Widgets, InfoModeShowsTheLobbysTextsAndClosesWithEscapeOrItsButton) {
    TestWorld world;
    engine::GameObject* parent = world.Create("Parent");
    GameManager::ShowInfoMode("Chaos Gate", "Hold as many waves as you can.", parent);
    // The dialog is a child as soon as ShowInfoMode returns; closing it below is given a frame to
    // take effect.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    engine::GameObject* dialog = parent->transform()->GetChild(0)->gameObject();
    auto* info = dialog->GetComponent<DialogInfoMode>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->_titleTxt->text(), "Chaos Gate");
    EXPECT_EQ(info->_contentTxt->text(), "Hold as many waves as you can.");
    EXPECT_TRUE(info->EscapeClosable());
    info->CloseByEscape();
    world.Frame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(Widgets, ModesBoardSlidesInAndHidesAfterSlidingOut) {
    TestWorld world;
    engine::GameObject* root = world.Create("Millstone");
    // Kept inactive until the board is assigned and the window sits at its hidden height, so
    // activation finds both ready.
    root->SetActive(false);
    engine::GameObject* window = world.Create("Window");
    auto* rt = window->AddComponent<engine::RectTransform>();
    window->transform()->SetParent(root->transform(), false);
    rt->SetAnchoredPosition({0, MillstoneController::kHiddenY});
    auto* board = root->AddComponent<MillstoneController>();
    board->board = window;
    root->SetActive(true);
    world.Frames(31);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, MillstoneController::kShownY);
    board->OnclickClose();
    // The checks bracket the slide: still active after 5 frames and inactive by 17, so it must end
    // between about 0.08 s and 0.28 s.
    world.Frames(5);
    EXPECT_TRUE(root->activeSelf());  // still sliding out
    world.Frames(12);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, MillstoneController::kHiddenY);
}

TEST(Widgets, TipsWaitForTheTutorialToBeWellBehind) {
    // The limit is exclusive: step 10 still shows no tip, step 11 does.
    for (int step : {10, 11}) {
        TestWorld world;
        GameManager::Get().Tutorial = step;
        engine::GameObject* root = world.Create("Tips");
        engine::GameObject* bg = world.Create("Bg");
        auto* bgRt = bg->AddComponent<engine::RectTransform>();
        bg->transform()->SetParent(root->transform(), false);
        auto* tips = root->AddComponent<TipsMainController>();
        tips->bgScrollTip = bgRt;
        world.Frames(60 * 3);  // past the first tip's 2 s and its 0.25 s unrolling
        EXPECT_EQ(bgRt->sizeDelta().x, step > 10 ? tips->openWidth : 0.f) << step;
    }
}

}  // namespace

namespace {

TEST(Widgets, PressedButtonsSwapTheirPictures) {
    TestWorld world;
    engine::GameObject* root = world.Create("Button");
    auto* look = root->AddComponent<ButtonChangeController>();
    auto* image = world.Create("Image")->AddComponent<engine::Image>();
    auto* small = world.Create("Small")->AddComponent<engine::Image>();
    engine::GameObject* up = world.Create("Up");
    engine::GameObject* down = world.Create("Down");
    look->type = 2;
    look->Image = image;
    look->ImageSmall = small;
    look->spriteUp = "up", look->spriteDown = "down", look->smallUp = "sUp", look->smallDown = "sDown";
    look->Image2Up = up;
    look->Image2Down = down;
    look->OnClickDown();
    EXPECT_EQ(image->sprite(), "down");
    EXPECT_EQ(small->sprite(), "sDown");
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    look->OnClickUp();
    EXPECT_EQ(image->sprite(), "up");
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    // The type is read at each press, so it can change on a live button. Image keeps the "up" of
    // the last release.
    look->type = 1;  // the small picture alone
    look->OnClickDown();
    EXPECT_EQ(image->sprite(), "up");
    EXPECT_EQ(small->sprite(), "sDown");

    // The skeletal kind plays its pressed and released animations and leaves the pictures alone.
    look->type = 3;
    look->skeletonGraphic = MakeSkeleton(world, "Spark", "skeletons/menu/AdventureSpark", "animation2");
    look->OnClickUp();
    look->OnClickDown();
    EXPECT_EQ(look->skeletonGraphic->CurrentAnimationName(), "animation");
    EXPECT_TRUE(look->skeletonGraphic->animation()->GetCurrent()->loop());
    look->OnClickUp();
    EXPECT_EQ(look->skeletonGraphic->CurrentAnimationName(), "animation2");
    // Left over from the type 1 press, which shows that type 3 touched no picture.
    EXPECT_EQ(small->sprite(), "sDown");
}

TEST(Widgets, TheMenuAnimationMovesAfterTwoSecondsThenEveryFiveAndReturnsToNormal) {
    TestWorld world;
    engine::SkeletonGraphic* g = MakeSkeleton(world, "AnimMain", "skeletons/menu/AnimMain", "normal");
    auto* anim = g->gameObject()->AddComponent<AnimMainController>();
    anim->skeleton = g;
    // (time in frames of 1/60 s, what plays then)
    const std::pair<int, const char*> timeline[] = {{110, "normal"}, {125, "move"},   {175, "move"},
                                                    {185, "normal"}, {410, "normal"}, {430, "move"}};
    // Two seconds are frame 120, and the next move is due 300 frames later, at 420, so the five
    // seconds run from the start of a move, not from its end between frames 175 and 185.
    int at = 0;
    for (const auto& [frame, name] : timeline) {
        world.Frames(frame - at);
        at = frame;
        EXPECT_EQ(g->CurrentAnimationName(), name) << "frame " << frame;
    }
    EXPECT_FALSE(g->animation()->GetCurrent()->loop());  // "move" plays once
}

TEST(Widgets, TheTipsMascotsPlayTheirTipAnimationsWhileATipIsUp) {
    TestWorld world;
    // Above 10, or no tip would come up.
    GameManager::Get().Tutorial = 20;
    engine::GameObject* root = world.Create("Tips");
    auto* tips = root->AddComponent<TipsMainController>();
    tips->SkeletonAssassin = MakeSkeleton(world, "Mascot", "skeletons/menu/TipsMascot", "idle1");
    tips->SkeletonAssassin2 = MakeSkeleton(world, "Mascot2", "skeletons/menu/TipsMascot2", "idle1_2");
    auto playing = [&] {
        return tips->SkeletonAssassin->CurrentAnimationName() + "," +
               tips->SkeletonAssassin2->CurrentAnimationName();
    };
    world.Frames(60);
    EXPECT_EQ(playing(), "idle1,idle1_2");
    world.Frames(70);  // the first tip at 2 s
    EXPECT_EQ(playing(), "idle2,idle2_2");
    const float inTip = tips->SkeletonAssassin->animation()->GetCurrent()->trackTime();
    world.Frames(60 * 5);  // still up: the animations go on, not restarted
    EXPECT_EQ(playing(), "idle2,idle2_2");
    // The reading was taken about 0.17 s into the tip, and 300 frames add 5 s. A restart would put
    // the track time back to 0 and miss the gain of 4.9 s.
    EXPECT_GT(tips->SkeletonAssassin->animation()->GetCurrent()->trackTime(), inTip + 4.9f);
    world.Frames(60 * 4);  // rolled up again at 2 + 0.25 + 7.5 + 0.25 s
    EXPECT_EQ(playing(), "idle1,idle1_2");
    // The tip was gone at 10 s, so the next is due at 35 s; the check falls on frame 2170, about
    // 36.2 s.
    world.Frames(60 * 25);  // the next tip 25 s later
    EXPECT_EQ(playing(), "idle2,idle2_2");
}

}  // namespace
