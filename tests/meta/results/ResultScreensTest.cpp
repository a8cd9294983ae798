// The campaign win and defeat screens over a real stage-0 battle: what they credit and show, the team
// experience with its level-up, the energy check of Replay and Next, the tutorial's hidden buttons, the
// defeat's coin figure and the missions each board ticks.
#include <gtest/gtest.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/results/ResultDropCell.h"
#include "meta/results/SystemLoseController.h"
#include "meta/results/SystemWinController.h"
#include "support/CampaignPlayer.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/startup/LoadingFlashController.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialText.h"

namespace {

// The same pair for every star count: the battle decides its missions itself.
constexpr const char* kReward =
    R"({"bonus":[{"gold":100,"soul":9},{"gold":100,"soul":9},{"gold":100,"soul":9},{"gold":100,"soul":9},{"gold":100,"soul":9}]})";

class ResultScreens : public campaign_player::StageZeroScene {
protected:
    // The battle two frames in, its stage record given a known reward and energy cost of 6.
    UIGamePlayTest* Battle() {
        // Every monster met before: no card pauses the battle.
        DataController::Get().ListNewMonster.clear();
        for (int id = 0; id < 100; ++id) DataController::Get().ListNewMonster.push_back(id);
        UIGamePlayTest* c = Play();
        if (!c || !c->_stageInfo) return nullptr;
        c->_stageInfo->bonusData = kReward;
        c->_stageInfo->energy = 6;
        return c;
    }
    SystemWinController* Win(UIGamePlayTest* c) {
        c->MakeWinRavude();
        c->ShowUIWin();
        world.Frame();
        return world.engine().FindObjectOfType<SystemWinController>();
    }
    // The win of the tutorial's first campaign stage.
    SystemWinController* FirstWin() {
        UIGamePlayTest* c = Battle();
        if (!c) return nullptr;
        GameManager::Get().Tutorial = 1;
        return Win(c);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& ref) {
        const engine::Text* t = ref.Get();
        return t ? t->text() : std::string("<none>");
    }
    bool Shown(const std::string& path) { return world.engine().Find(path) != nullptr; }
    float& Energy(int hero) { return DataController::Get().GetHeroByID(hero)->energy; }
};

TEST_F(ResultScreens, WinCreditsTheRewardAndShowsWhatWasCredited) {
    UIGamePlayTest* c = Battle();
    ASSERT_NE(c, nullptr);
    GameManager& gm = GameManager::Get();
    gm.levelTeam = 1;
    gm.expTeam = 3;
    gm.totalPointTeam = 0;
    gm.coinStage = 40;  // already credited by the pick-ups
    gm.idPet = 5;
    gm._saveDayDoubleGold = 1;
    const int coinsBefore = gm.totalCoin, stonesBefore = gm.totalStone, playsBefore = gm.countPlay;
    const size_t mailsBefore = MailBox::Get().listMail.size();

    SystemWinController* win = Win(c);
    ASSERT_NE(win, nullptr);
    int done = 0;
    for (int m : c->isFinishMission) done += m == 1;
    EXPECT_EQ(win->countStar, 2 + done);
    EXPECT_EQ(gm.totalCoin - coinsBefore, 12 + 100 + 100) << "pet 30 % of 40, the reward and its double";
    EXPECT_EQ(gm.totalStone - stonesBefore, 9);
    EXPECT_EQ(gm.countPlay, playsBefore + 1);
    const std::string board = "Canvas/PointMid/systemWin/Board/";
    EXPECT_EQ(TextOf(win->textCoin), "132") << "pet bonus + half the pick-ups + the reward";
    EXPECT_EQ(TextOf(win->textCoinx2), "120");
    EXPECT_EQ(TextOf(win->textSoulStone), "9");
    EXPECT_EQ(TextOf(win->textExpStage), "+9");
    EXPECT_EQ(TextOf(win->textExpLevelTeam), "3/4") << "the bar shows the state before the clear";
    EXPECT_EQ(gm.key_stageEasy, 1);
    EXPECT_EQ(gm.key_starEasy[0], win->countStar);

    // The banner's first completion adds the experience: level 2 with one mail and one talent point.
    world.Seconds(1.5f);
    EXPECT_EQ(gm.levelTeam, 2);
    EXPECT_EQ(gm.expTeam, 8);
    EXPECT_EQ(gm.totalPointTeam, 1);
    ASSERT_EQ(MailBox::Get().listMail.size(), mailsBefore + 1);
    EXPECT_EQ(MailBox::Get().listMail.back()->countReward, (std::vector<int>{20, 30}));
    EXPECT_EQ(TextOf(win->textExpLevelTeam), "8/10");

    // Stars, board, missions and the time count-up; nothing is credited twice.
    world.Seconds(10);
    EXPECT_TRUE(Shown(board + "BtnNext"));
    EXPECT_TRUE(Shown(board + "Time"));
    EXPECT_EQ(Shown(board + "Cup"), win->countStar == 5) << "only five stars earn the cup";
    EXPECT_EQ(gm.totalCoin - coinsBefore, 212);
    EXPECT_EQ(gm.levelTeam, 2);
}

TEST_F(ResultScreens, ReplayAndNextCheckEveryTeamHerosEnergy) {
    UIGamePlayTest* c = Battle();
    ASSERT_NE(c, nullptr);
    SystemWinController* win = Win(c);
    ASSERT_NE(win, nullptr);
    world.Seconds(10);
    const int cost = DataController::Get().GetStageInfoByIDStage(1)->energy;
    ASSERT_GT(cost, 0);

    Energy(0) = static_cast<float>(cost) - 1;
    win->OnclickNext();
    EXPECT_FLOAT_EQ(Energy(0), static_cast<float>(cost) - 1) << "refused: nothing deducted";
    auto* notice = world.engine().FindObjectOfType<NotificeController>();
    ASSERT_NE(notice, nullptr) << "refused: the notice opens";
    EXPECT_EQ(notice->typeNotifice, 18);
    EXPECT_FALSE(win->Leaving());

    Energy(0) = static_cast<float>(cost) + 5;
    win->OnclickNext();
    EXPECT_FLOAT_EQ(Energy(0), 5.0f) << "the next stage's cost, once";
    EXPECT_EQ(GameManager::Get().stage, 1);
    EXPECT_EQ(GameManager::Get().indexLoading, 1);
    win->OnclickReplay();
    EXPECT_FLOAT_EQ(Energy(0), 5.0f) << "a second tap while leaving does nothing";
}

TEST_F(ResultScreens, LastStageHasNoNext) {
    UIGamePlayTest* c = Battle();
    ASSERT_NE(c, nullptr);
    c->crrStage = 83;
    GameManager::Get().stage = 83;
    SystemWinController* win = Win(c);
    ASSERT_NE(win, nullptr);
    world.Seconds(10);
    EXPECT_FALSE(Shown("Canvas/PointMid/systemWin/Board/BtnNext"));
    EXPECT_TRUE(Shown("Canvas/PointMid/systemWin/Board/BtnReplay"));
    EXPECT_EQ(GameManager::Get().stage, 84);
}

TEST_F(ResultScreens, TutorialWinCountsFiveStarsAndHidesTheButtonsUntilTheCup) {
    SystemWinController* win = FirstWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->countStar, 5);
    EXPECT_EQ(GameManager::Get().Tutorial, 2);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 10);
    world.Seconds(6.5f);
    EXPECT_TRUE(Shown("Canvas/PointMid/systemWin/Board"));
    EXPECT_FALSE(Shown("Canvas/PointMid/systemWin/Board/BtnHome"));
    world.Seconds(6);
    EXPECT_TRUE(Shown("Canvas/PointMid/systemWin/Board/Cup")) << "the first five-star clear";
    EXPECT_TRUE(Shown("Canvas/PointMid/systemWin/Board/BtnReplay")) << "the buttons are back";

    // The hand points at the Menu button, lifted into it; the tap puts the button back.
    auto* hand = world.engine().FindObjectOfType<TutorialController>();
    ASSERT_NE(hand, nullptr);
    engine::GameObject* home = win->BtnHome.Get();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->activeInHierarchy());
    EXPECT_EQ(home->transform()->parent(), hand->transform());
    EXPECT_EQ(hand->_Object.Get(), win->gameObject()) << "the hand guides the win screen";
    hand->OnclickHandTutorial();
    EXPECT_EQ(home->transform()->parent(), win->Board.Get()->transform());
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 11);
}

// The tip after the first win says what it asks on its picture panel, shows the hand only when that panel
// is gone, and leaves the board's other buttons to the player's taps: the way to the menu is shown, not
// forced.
TEST_F(ResultScreens, TheFirstWinsTipShowsItsTextAndLeavesTheBoardToThePlayer) {
    SystemWinController* win = FirstWin();
    ASSERT_NE(win, nullptr);
    world.Seconds(12.5f);
    auto* tip = world.engine().FindObjectOfType<TutorialText>();
    auto* hand = world.engine().FindObjectOfType<TutorialController>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(tip->HideText->activeInHierarchy()) << "a picture tip";
    EXPECT_TRUE(tip->pictureHT->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->pictureHT->key(), "Tutorial/Tutorial_16");
    EXPECT_EQ(tip->pictureTutorial->key(), "Tutorial/Tutorial_26");
    EXPECT_FALSE(hand->HandTutorial->activeSelf()) << "no hand points under the picture panel";

    auto& ui = world.engine().Module<engine::UiEvents>();
    ui.LayoutAll();
    // What a tap at the centre of the button reaches, as the pointer's hit test finds it.
    auto reaches = [&](engine::GameObject* button) {
        auto* rt = button->GetComponent<engine::RectTransform>();
        engine::GameObject* hit = ui.Raycast(rt->WorldCenter());
        return engine::UiEvents::FindHandler(
                   hit, engine::PointerEventMask::Down | engine::PointerEventMask::Click) == button;
    };
    EXPECT_FALSE(reaches(win->BtnNext.Get())) << "the picture panel is modal until OK";
    tip->OnclickOk();
    world.Frame();
    ui.LayoutAll();
    EXPECT_TRUE(hand->HandTutorial->activeSelf());
    for (engine::GameObject* button :
         {win->BtnHome.Get(), win->BtnNext.Get(), win->BtnReplay.Get(), win->BtnSelectMap.Get()})
        EXPECT_TRUE(reaches(button)) << button->name();
    EXPECT_FALSE(hand->BgMO->activeSelf()) << "the board is not dimmed";
}

// The defeat shows only the coins the battle credited: a pet's bonus is not paid on a loss, so it is not
// shown either.
TEST_F(ResultScreens, DefeatShowsThePickedUpCoinsAndCreditsNothing) {
    struct Case {
        int coins;
        int petLevel;
        bool figure;
        const char* text;
    } cases[] = {{57, 1, true, "57"}, {57, 0, true, "57"}, {0, 1, false, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.coins);
        UIGamePlayTest* c = Battle();
        ASSERT_NE(c, nullptr);
        GameManager& gm = GameManager::Get();
        gm.coinStage = k.coins;
        gm.levelPet[5] = k.petLevel;
        gm.indexPickStage = -1;
        const int coinsBefore = gm.totalCoin;
        c->Lose(UIGamePlayTest::kLoseRetreat);
        world.Seconds(4.5f);  // the loss's delay, the banner and the board's entry
        auto* lose = world.engine().FindObjectOfType<SystemLoseController>();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(gm.indexPickStage, 0) << "the stage window re-selects the lost stage";
        EXPECT_EQ(gm.totalCoin, coinsBefore);
        EXPECT_EQ(Shown("Canvas/PointMid/systemLose/Board/Coins"), k.figure);
        if (k.figure) {
            EXPECT_EQ(TextOf(lose->textCoin), k.text);
        }
    }
}

// Only the board's buttons lead on: Escape leaves the defeat screen alone, and the first way out taken is
// the only one (the Map button after Menu makes no door).
TEST_F(ResultScreens, EscapeLeavesTheDefeatScreenAndOnlyItsFirstWayOutIsTaken) {
    UIGamePlayTest* c = Battle();
    ASSERT_NE(c, nullptr);
    c->Lose(UIGamePlayTest::kLoseRetreat);
    world.Seconds(4.5f);
    auto* lose = world.engine().FindObjectOfType<SystemLoseController>();
    ASSERT_NE(lose, nullptr);
    world.engine().Module<engine::Input>().TapKey("escape");
    world.Frames(2);
    ASSERT_EQ(world.engine().FindObjectOfType<SystemLoseController>(), lose);
    EXPECT_FALSE(lose->Leaving());

    GameManager::Get().indexLoading = 5;
    lose->OnclickMenu();
    EXPECT_TRUE(lose->Leaving());
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
    lose->OnclickSelectMap();
    lose->OnclickReplay();
    EXPECT_EQ(world.engine().FindObjectOfType<LoadingFlashController>(), nullptr);
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
}

// The drop list: one cell a distinct material in order of first appearance, with how many dropped.
TEST_F(ResultScreens, TheDropsShowACellPerMaterialWithItsCount) {
    UIGamePlayTest* c = Battle();
    ASSERT_NE(c, nullptr);
    DataController::Get().ItemDropShow.clear();
    GameManager::Get().AllDropMaterial = {201, 200, 201, 201};
    c->Lose(UIGamePlayTest::kLoseRetreat);
    world.Seconds(1.2f);
    auto* lose = world.engine().FindObjectOfType<SystemLoseController>();
    ASSERT_NE(lose, nullptr);
    engine::Transform* drops = lose->pointParentItem.Get();
    ASSERT_NE(drops, nullptr);
    ASSERT_EQ(drops->children().size(), 2u);
    const std::pair<const char*, const char*> shown[] = {{"ImageMaterial/Material201", "3"},
                                                         {"ImageMaterial/Material200", "1"}};
    for (size_t i = 0; i < 2; ++i) {
        auto* cell = drops->children()[i]->gameObject()->GetComponent<ResultDropCell>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->icon.Get()->sprite(), shown[i].first);
        EXPECT_EQ(TextOf(cell->count), shown[i].second);
    }
    // A tap explains the material in the information dialog (battle code 201 is reward 201).
    drops->children()[0]->gameObject()->GetComponent<ResultDropCell>()->ShowInfo();
    const std::vector<DialogInfoMaterial*> dialogs = world.engine().FindObjectsOfType<DialogInfoMaterial>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->shownReward(), 201);
}

// The boards tick the missions the battle met, one by one once the board is in; a defeat meets none that
// asks for the stage won. Stage 0's missions: defeat enemies with a hero, win without losing a hero,
// bring a hero into the battle.
TEST_F(ResultScreens, TheBoardsTickTheMissionsMetAndADefeatNoneThatAsksForAWin) {
    struct Case {
        bool won;
        std::array<int, 3> met;
        std::array<const char*, 3> ticks;
    } cases[] = {
        {true, {1, 1, 0}, {"Ui/Star", "Ui/Star", "Ui/TickOff"}},
        {false, {1, 1, 0}, {"Ui/Star", "Ui/TickOff", "Ui/TickOff"}},
        {false, {0, 0, 1}, {"Ui/TickOff", "Ui/TickOff", "Ui/Star"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.won ? "won" : "lost");
        UIGamePlayTest* c = Battle();
        ASSERT_NE(c, nullptr);
        CampaignResultScreen* screen = nullptr;
        if (k.won) {
            screen = Win(c);
        } else {
            c->Lose(UIGamePlayTest::kLoseRetreat);
            world.Seconds(1.2f);  // the retreat's delay
            screen = world.engine().FindObjectOfType<SystemLoseController>();
        }
        ASSERT_NE(screen, nullptr);
        // What the battle met, as it hands it over (its own count of stage 0 is the battle's business).
        screen->isCompleteMission = k.met;
        ASSERT_EQ(screen->checkMission.size(), 3u);
        for (auto& tick : screen->checkMission) EXPECT_EQ(tick.Get()->sprite(), "Ui/TickOff") << "before";
        world.Seconds(12);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(screen->checkMission[i].Get()->sprite(), k.ticks[i]) << i;
    }
}

TEST(ResultScreenParts, TimeMaterialsAndLossEvent) {
    EXPECT_EQ(CampaignResultScreen::TimeText(307), "05:07");
    EXPECT_EQ(CampaignResultScreen::TimeText(750), "12:30");
    EXPECT_EQ(CampaignResultScreen::TimeText(0), "00:00");
    EXPECT_EQ(CampaignResultScreen::checkNumberInList({201, 200, 201, 3000, 201}),
              (std::vector<std::pair<int, int>>{{201, 3}, {200, 1}, {3000, 1}}));
    EXPECT_EQ(SystemLoseController::LoseEventName(5, 1), "LoseStage_105");
    EXPECT_EQ(SystemLoseController::LoseEventName(83, 2), "LoseStage_283");
    EXPECT_EQ(SystemLoseController::LoseEventName(0, 0), "LoseStage_0");
}

}  // namespace
