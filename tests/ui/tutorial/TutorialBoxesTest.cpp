// The tutorial's tip box and dialogue box on their templates: the texts each number shows, the chains
// OK walks, Skip, the speakers' sides, and what a chain's end does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/tutorial/FakeTutorialScreens.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialTalking.h"
#include "ui/tutorial/TutorialText.h"
#include "ui/tutorial/TutorialTexts.h"

namespace {

// An empty reference gives "(none)", which differs from the empty key, so a missing widget fails
// the comparison instead of being dereferenced.
std::string Key(const engine::Ref<engine::Text>& t) {
    return t ? t->key() : "(none)";
}

// The loading gate's scene needs the profile service of a higher layer, so here its load is refused;
// the refusal names the scene that was asked for.
bool AskedForLoading(TestWorld& world) {
    // Searches for the path anywhere in the last error, so the message's wording may change as
    // long as it names the scene file.
    return world.engine().scenes().LastError().find("scenes/Loading.json") != std::string::npos;
}

TEST(TutorialTexts, TipsFillTheirWidgetsFromTheTable) {
    struct Case {
        int tip;
        const char* headline;  // "" leaves the template's text
        const char* body;
    };
    // The rows cover tips with both texts, with one of them and with neither. Numbers such as 23,
    // 43 and -1 give two empty strings, which a caller must take as no change to the widgets.
    const Case cases[] = {
        {0, "Tutorial/Tutorial_2", "Tutorial/Tutorial_3"},
        {1, "", "Tutorial/Tutorial_4"},
        {16, "Tutorial/Tutorial_18", "Tutorial/Tutorial_31"},
        {19, "", "Tutorial/Tutorial_34"},
        {20, "Tutorial/Tutorial_16", "Tutorial/Tutorial_26"},
        {22, "Tutorial/Tutorial_11", "Tutorial/Tutorial_48"},
        {23, "", ""},
        {30, "Tutorial/Tutorial_35", ""},
        {42, "Tutorial/Tutorial_47", ""},
        {43, "", ""},
        {44, "Tutorial/Tutorial_49", "Tutorial/Tutorial_50"},
        {45, "", "Tutorial/Tutorial_51"},
        {46, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        const ravude::ui::TipTexts t = ravude::ui::TipTextsOf(c.tip);
        EXPECT_EQ(t.headline, c.headline);
        EXPECT_EQ(t.body, c.body);
    }
}

TEST(TutorialTexts, DialogueLinesAndSpeakers) {
    const std::pair<int, const char*> lines[] = {
        {0, "Tutorial/Tutorial_HT_1"},
        {9, "Tutorial/Tutorial_HT_10"},
        {10, "Tutorial/Tutorial_37"},
        {11, "Tutorial/Tutorial_38"},
        {12, "Tutorial/Tutorial_HT_11"},
        {27, "Tutorial/Tutorial_HT_26"},
        {28, ""},
        {-1, ""},
    };
    for (const auto& [line, key] : lines) EXPECT_EQ(ravude::ui::TalkingLineKey(line), key) << line;
    for (int s = 0; s < ravude::ui::kSpeakerCount; ++s)
        EXPECT_EQ(ravude::ui::SpeakerOnRight(s), s == 4 || s == 6) << s;
    EXPECT_EQ(ravude::ui::SpeakerNameKey(4), "UIText/txt_Character_BossDesert");
    EXPECT_EQ(ravude::ui::SpeakerNameKey(5), "UIText/txt_Character_Pet");
}

// Sets the line before the first frame runs, so the box has been through a frame with its text
// when a test sees it. Returns null if the template does not give the component.
TutorialTalking* MakeTalking(TestWorld& world, int line, int speaker) {
    auto* box = world.Spawn<TutorialTalking>("TutorialTalking");
    if (box) box->SettextTalking(line, speaker);
    world.Frame();
    return box;
}

TEST(TutorialTalking, OkWalksEachChainThenEndsIt) {
    struct Case {
        int line, speaker;
        std::vector<std::pair<int, int>> shown;  // (line, speaker) after each OK but the last
        bool removed;                            // the last OK removes the box (else it leaves the battle)
    };
    const Case cases[] = {
        {0, 1, {{1, 2}, {2, 4}, {3, 3}, {4, 4}, {5, 3}, {6, 4}}, true},
        {7, 0, {{8, 3}, {9, 5}, {10, 5}, {11, 3}}, false},
        {12,
         6,
         {{13, 6},
          {14, 3},
          {15, 0},
          {16, 5},
          {17, 0},
          {18, 6},
          {19, 6},
          {20, 6},
          {21, 3},
          {22, 6},
          {23, 6},
          {24, 0},
          {25, 0},
          {26, 6}},
         true},
        {27, 6, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestWorld world;
        // Both values differ from what a chain's end writes, so a 0 found later proves that the
        // end wrote it.
        GameManager::Get().isStop = 1;
        GameManager::Get().indexLoading = 7;
        TutorialTalking* box = MakeTalking(world, c.line, c.speaker);
        ASSERT_NE(box, nullptr);
        // The raw box pointer must not be used once the box is removed; this reference reads as
        // null then and can be checked.
        engine::Ref<engine::GameObject> self(box->gameObject());
        for (const auto& [line, speaker] : c.shown) {
            box->OnclickOk();
            EXPECT_EQ(box->idText, line);
            EXPECT_EQ(box->Speaker(), speaker);
            EXPECT_EQ(Key(box->textTalking), ravude::ui::TalkingLineKey(line));
        }
        box->OnclickOk();
        world.Frame();
        if (c.removed) {
            EXPECT_EQ(self.Get(), nullptr);
            EXPECT_EQ(GameManager::Get().isStop, c.line == 0 ? 0 : 1);  // only the battle chain clears it
        } else {
            // This end does not remove the box as its result; it sets the loading target to 0, the
            // main menu, and asks for the loading scene.
            EXPECT_EQ(GameManager::Get().indexLoading, 0);
            EXPECT_TRUE(AskedForLoading(world));
        }
    }
}

TEST(TutorialTalking, SkipEndsTheChainAtOnce) {
    {
        TestWorld world;
        TutorialTalking* box = MakeTalking(world, 7, 0);
        box->OnclickOk();
        box->OnclickOk();  // line 9
        box->OnclickSkip();
        world.Frame();
        EXPECT_EQ(GameManager::Get().indexLoading, 0);
        EXPECT_TRUE(AskedForLoading(world));
    }
    {
        TestWorld world;
        GameManager::Get().isStop = 1;
        TutorialTalking* box = MakeTalking(world, 3, 3);
        engine::Ref<engine::GameObject> self(box->gameObject());
        box->OnclickSkip();
        world.Frame();
        EXPECT_EQ(self.Get(), nullptr);
        EXPECT_EQ(GameManager::Get().isStop, 0);
    }
}

TEST(TutorialTalking, SpeakersStandOnTheirSideWithTheirName) {
    TestWorld world;
    TutorialTalking* box = MakeTalking(world, 0, 1);
    for (int s = 0; s < ravude::ui::kSpeakerCount; ++s) {
        SCOPED_TRACE(s);
        // Going through the speakers in one box also checks that each switch hides the side used
        // before, for example from 3 on the left to 4 on the right.
        box->checkCharacter(s);
        const bool right = s == 4 || s == 6;
        EXPECT_EQ(box->bgNameRight->activeSelf(), right);
        EXPECT_EQ(box->bgNameLeft->activeSelf(), !right);
        EXPECT_EQ(box->ImageCharacterRight->gameObject()->activeSelf(), right);
        EXPECT_EQ(box->ImageCharacterLeft->gameObject()->activeSelf(), !right);
        const auto& shown = right ? box->ImageCharacterRight : box->ImageCharacterLeft;
        EXPECT_EQ(shown->sprite(), box->spriteCharacter[static_cast<size_t>(s)]);
        EXPECT_EQ(Key(right ? box->textNameCharacterRight : box->textNameCharacterLeft),
                  ravude::ui::SpeakerNameKey(s));
    }
    // A line outside the table keeps the text shown.
    box->SettextTalking(40, 0);
    EXPECT_EQ(Key(box->textTalking), "Tutorial/Tutorial_HT_1");
    box->OnclickOk();
    EXPECT_EQ(box->idText, 40);
}

// The picture is an index into SpriteSweatDream, and -1 means a tip without a picture. As with the
// dialogue, the content is set before the first frame.
TutorialText* MakeTip(TestWorld& world, int tip, int picture) {
    auto* box = world.Spawn<TutorialText>("TutorialSweetDream");
    if (box) box->SettextAndImage(tip, picture);
    world.Frame();
    return box;
}

TEST(TutorialText, ASingleTipShowsItsConditionAndTheHandOnOk) {
    TestWorld world;
    auto* overlay = world.Spawn<TutorialController>("Tutorial");
    ASSERT_NE(overlay, nullptr);
    world.Frame();
    EXPECT_TRUE(overlay->HandTutorial->activeSelf());
    EXPECT_FALSE(overlay->HandTutorial2->activeSelf());  // the template's type 0 uses the first hand
    TutorialText* tip = MakeTip(world, 19, -1);
    ASSERT_NE(tip, nullptr);
    // The tip needs the overlay to show the hand again on OK. Hiding the hand next makes the later
    // check meaningful, because the hand was visible from the start.
    tip->SetHand(overlay->gameObject());
    overlay->HideHand();
    EXPECT_FALSE(tip->HideText->activeSelf());  // no picture: the picture panel goes at once
    EXPECT_EQ(Key(tip->textTutorial), "Tutorial/Tutorial_34");

    // Switched off by hand so that only OK can be the reason it is active afterwards.
    tip->Condition->SetActive(false);
    tip->OnclickOk();
    EXPECT_TRUE(tip->Condition->activeSelf());
    EXPECT_TRUE(overlay->HandTutorial->activeSelf());
    // A tip outside the chains leaves the chain counter at 0.
    EXPECT_EQ(tip->countHt, 0);

    // A picture tip shows the picture panel instead of the condition.
    TutorialText* picture = MakeTip(world, 20, 2);
    EXPECT_TRUE(picture->HideText->activeSelf());
    EXPECT_FALSE(picture->Condition->activeSelf());
    EXPECT_TRUE(picture->ImageSweatDream->gameObject()->activeSelf());
    EXPECT_EQ(picture->ImageSweatDream->sprite(), picture->SpriteSweatDream[2]);
}

TEST(TutorialText, TheMenuChainReturnsToTheMainMenuOnTheFourthOk) {
    TestWorld world;
    TutorialText* tip = MakeTip(world, 30, 0);
    GameManager::Get().indexLoading = 5;
    // The headline keys run five ahead of the tips: tip 31 shows key 36 and tip 33 shows key 38.
    for (int next : {31, 32, 33}) {
        tip->OnclickOk();
        EXPECT_EQ(tip->idText, next);
        EXPECT_EQ(Key(tip->textHT), ravude::ui::TipKey(next + 5));
    }
    // Checked before the fourth OK, so a load started too early by one of the first three would be
    // caught.
    EXPECT_FALSE(AskedForLoading(world));
    tip->OnclickOk();
    world.Frame();
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
    EXPECT_TRUE(AskedForLoading(world));
}

TEST(TutorialText, TheClosingChainWithoutTheMenuOnlyRemovesTheBox) {
    TestWorld world;
    TutorialText* tip = MakeTip(world, 34, 0);
    engine::Ref<engine::GameObject> self(tip->gameObject());
    // The condition object is tracked separately, because it has to disappear together with the
    // box.
    engine::Ref<engine::GameObject> condition(tip->Condition.Get());
    // Three OKs lead from tip 34 to 37, the last of this chain; the fourth removes the box.
    for (int i = 0; i < 3; ++i) tip->OnclickOk();
    EXPECT_EQ(tip->idText, 37);
    tip->OnclickOk();
    world.Frame();
    EXPECT_EQ(self.Get(), nullptr);
    EXPECT_EQ(condition.Get(), nullptr);
    // The tutorial must not count as complete and the daily reward count must stay at 0: this end
    // has no effect beyond the removal.
    EXPECT_FALSE(TutorialController::isCompleteTut());
    EXPECT_EQ(GameManager::Get().countDailyReward, 0);
}

TEST(TutorialText, TheEnergyChainCallsTheStageWindowBackOnItsSteps) {
    TestWorld world;
    engine::GameObject* window = world.Create("WindowStage");
    fake::Calls calls;
    // The fake records nothing until it has a log to write to.
    window->AddComponent<fake::WindowStageController>()->calls = &calls;
    TutorialText* tip = MakeTip(world, 38, 0);
    // The chain reaches the window through this field, so it has to be set before the OK that
    // leaves tip 40.
    tip->_windowStage = window;

    tip->OnclickOk();
    tip->OnclickOk();
    EXPECT_EQ(tip->idText, 40);
    EXPECT_TRUE(calls.log.empty());
    tip->OnclickOk();  // the energy panel comes back and tip 41 shows
    EXPECT_EQ(calls.log, std::vector<std::string>{"WindowStageController.EnergyComeBack(0)"});
    EXPECT_EQ(tip->idText, 41);
    tip->OnclickOk();
    EXPECT_EQ(tip->idText, 42);
    // The picture follows the tip along the chain: the box opened with picture 0 and tip 42 shows
    // picture 2.
    EXPECT_EQ(tip->ImageSweatDream->sprite(), tip->SpriteSweatDream[2]);
    tip->OnclickOk();  // the stage window's start step
    // The whole log is compared, so the order counts: the potion panel comes back before the start
    // step, and the earlier energy call is not repeated.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"WindowStageController.EnergyComeBack(0)",
                                                   "WindowStageController.PotionEnergyComeBack(0)",
                                                   "WindowStageController.TutorialStart(0)"}));
    tip->OnclickOk();  // past the chain: nothing more
    EXPECT_EQ(calls.log.size(), 3u);
}

}  // namespace
