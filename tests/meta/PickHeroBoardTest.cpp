// The team picker board on its real template: taps on hero boxes, the slot views, picked marks, energy
// texts, the stored team power, the third-slot lock and the defence board's confirm.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/HeroFixture.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravudeui/PickHero.h"
#include "services/Platform.h"

namespace {

// Instantiates the team picker from its template, drives it through button presses and direct
// handler calls, then compares what it shows with what GameManager stores. SetUp fixes a known
// starting team, and a test changes game state before Open so that the new board starts from it.
// Open keeps the board it created in a member, and the path helpers search below that board, so
// none of them works before the first Open.
class PickHeroBoardTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Slots hold hero ids and -1 marks an empty one, so hero 0 leads alone with one more slot
        // open to him.
        GameManager::Get().ravudeBattle = {0, -1, -1, -1};
        GameManager::Get().maxHeroBattle = 2;
        GameManager::Get().key_stageEasy = 0;
        for (int id = 0; id < 4; ++id) Info(id).energy = 10;
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
    }
    PickHero& Open(int typeBoard = 0) {
        engine::GameObject* t = world.Template("selectmap/PickHero");
        // The type goes on the template so the copy already carries it when it starts. The
        // template keeps the value, which is why every Open writes it again, 0 included.
        t->GetComponent<PickHero>()->typeBoard = typeBoard;
        board = world.engine().Instantiate(t)->GetComponent<PickHero>();
        world.Frame();
        return *board;
    }
    engine::GameObject* At(const std::string& path) {
        engine::Transform* t = board->transform()->Find(path);
        // A missing path fails the test without stopping it. Active then returns false, so an
        // EXPECT_FALSE on a mistyped path still shows up as a failure; Shown and Tap need the path
        // to exist.
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    bool Active(const std::string& path) { return At(path) && At(path)->activeInHierarchy(); }
    std::string Shown(const std::string& path) {
        return At(path)->GetComponent<engine::Text>()->DisplayedText();
    }
    bool Tap(int hero) {
        return At("Boxes/Grid/BoxHero" + std::to_string(hero))->GetComponent<engine::Button>()->Press();
    }
    PickHero* board = nullptr;
};

TEST_F(PickHeroBoardTest, TapsFillAndEmptyTheSlots) {
    GameManager::Get().levelHero[3] = 0;
    Open();
    EXPECT_TRUE(Active("Slots/Slot1/View"));
    EXPECT_FALSE(Active("Slots/Slot2/View"));
    EXPECT_TRUE(Active("Slots/Slot3/Lock3")) << "two slots until the campaign passes stage 23";

    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(Shown("Slots/Slot2/View/Name"), "Millia");
    EXPECT_TRUE(Active("Boxes/Grid/BoxHero1/Picked"));
    SetDataRavude calc;
    const int power = calc.TeamPower({0, 1, -1, -1});
    EXPECT_EQ(GameManager::Get().powerTeam, power);
    EXPECT_EQ(Shown("Power/Value"), std::to_string(power));

    ASSERT_TRUE(Tap(2));  // the team is full: the last unlocked slot is overwritten
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{0, 2, -1, -1}));
    EXPECT_FALSE(Active("Boxes/Grid/BoxHero1/Picked"));

    ASSERT_TRUE(Tap(0));  // the leader leaves: the next hero leads
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{2, -1, -1, -1}));
    EXPECT_EQ(Shown("Slots/Slot1/View/Name"), "Galah");
    EXPECT_FALSE(Active("Slots/Slot2/View"));

    EXPECT_FALSE(Tap(3)) << "an unowned hero's box cannot be tapped";
    // Calling the handler directly goes past the button, so the ownership rule has to hold there
    // too.
    board->OnclickHero(3);
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{2, -1, -1, -1}));
}

TEST_F(PickHeroBoardTest, ThirdSlotOpensAfterStage23) {
    GameManager::Get().key_stageEasy = 24;
    Open();
    EXPECT_EQ(GameManager::Get().maxHeroBattle, 3);
    EXPECT_FALSE(Active("Slots/Slot3/Lock3"));
    // Hero 0 already leads, so heroes 1 and 2 make {0, 1, 2}; hero 3 then finds the team full and
    // takes over index 2.
    Tap(1);
    Tap(2);
    Tap(3);
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{0, 1, 3, -1}));
}

TEST_F(PickHeroBoardTest, EnergyIsClampedOnTheCampaignBoardOnly) {
    // Two above the level 1 maximum of 10, so a clamp would be visible in the stored value.
    Info(0).energy = 12;
    Open(1);
    EXPECT_FALSE(Active("Boxes/Grid/BoxHero0/Energy"));
    EXPECT_FLOAT_EQ(Info(0).energy, 12);
    engine::Destroy(board->gameObject());
    world.Frame();

    // The maximum at level 5 is 10 + 0.5 x 4 = 12, hence "3/12" below.
    GameManager::Get().levelHero[1] = 5;
    Info(1).energy = 3;
    Open(0);
    EXPECT_EQ(Shown("Boxes/Grid/BoxHero0/Energy"), "10/10");
    EXPECT_FLOAT_EQ(Info(0).energy, 10);
    EXPECT_EQ(Shown("Boxes/Grid/BoxHero1/Energy"), "3/12");
}

TEST_F(PickHeroBoardTest, DefenceBoardConfirmsACompactedTeam) {
    GameManager::Get().ravudeDefArena = {-1, -1, -1};
    Open(PickHero::kDefenceBoard);
    std::vector<int> sent;
    board->onConfirm = [&](const std::vector<int>& team) { sent = team; };
    // Taken while the board is alive, because the last check needs a handle that turns false once
    // the object is destroyed.
    engine::Ref<engine::GameObject> self = board->gameObject();

    board->OnclickConfirm();  // empty: hero 0 joins and the board stays
    EXPECT_EQ(board->ravudeDefArena, (std::vector<int>{0, -1, -1}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(GameManager::Get().ravudeBattle, (std::vector<int>{0, -1, -1, -1}))
        << "the attack team is left alone";

    // From {0, -1, -1}, hero 2 joins as {0, 2, -1}; tapping 0 removes the leader and compaction
    // leaves {2, -1, -1}.
    Tap(2);
    Tap(0);
    board->OnclickConfirm();
    EXPECT_EQ(sent, (std::vector<int>{2, -1, -1}));
    EXPECT_EQ(GameManager::Get().ravudeDefArena, (std::vector<int>{2, -1, -1}));
    world.Frame();
    EXPECT_FALSE(self);
}

}  // namespace
