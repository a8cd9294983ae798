// The main menu's tutorial steps on the real menu: at each saved step the one button the player must tap
// stands above the dim overlay with the hand and its tip; its tap runs the button's own action and the
// step table's row, which puts the button back where it stood; a screen closing mid-step brings the step
// back; the closing tips complete the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/menu/MainController.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialText.h"

namespace {

class MenuTutorialTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("Main"));
        world.Frames(3);
        menu = world.engine().FindObjectOfType<MainController>();
        ASSERT_NE(menu, nullptr);
        // Whatever the menu opened by itself goes, so each case starts on the bare menu.
        for (engine::GameObject* o : Under(menu->pointMid.Get())) world.engine().DestroyImmediate(o);
    }
    // The children of an anchor that are not on their way out.
    static std::vector<engine::GameObject*> Under(engine::GameObject* anchor) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; anchor && i < anchor->transform()->childCount(); ++i) {
            engine::GameObject* o = anchor->transform()->GetChild(i)->gameObject();
            if (!o->IsDestroyRequested()) out.push_back(o);
        }
        return out;
    }
    void Show(int step, int subStep = 5) {
        GameManager::Get().Tutorial = step;
        GameManager::Get().TutorialNoSave = subStep;
        menu->ProgressTutorial();
    }
    TutorialController* Hand() {
        for (engine::GameObject* o : Under(menu->pointMid.Get()))
            if (auto* c = o->GetComponent<TutorialController>()) return c;
        return nullptr;
    }
    // The hub's button the overlay holds, by name ("" when there is no overlay or it holds none).
    std::string Lifted() {
        TutorialController* hand = Hand();
        if (!hand) return "";
        for (const char* name : {"BtnAdventure", "BtnHero", "BtnTalent", "BtnInventory", "BtnSummon"})
            if (engine::Transform* t = hand->transform()->Find(name)) return t->gameObject()->name();
        return "";
    }
    TutorialText* Tip() {
        for (TutorialText* t : world.engine().FindObjectsOfType<TutorialText>(true))
            if (!t->gameObject()->IsDestroyRequested()) return t;
        return nullptr;
    }
    static void Tap(engine::GameObject* o) {
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }

    TestWorld world;
    MainController* menu = nullptr;
};

TEST_F(MenuTutorialTest, EachSavedStepLiftsItsOneButtonWithTheHandAndItsTip) {
    struct Case {
        int step;
        const char* lifted;  // "" for no overlay
        int tip;             // -1 for none
        int stepAfter;
    };
    const Case cases[] = {
        {0, "", -1, 0},
        {1, "BtnAdventure", 2, 1},
        {2, "BtnInventory", 6, 2},
        {3, "BtnHero", 13, 3},
        {4, "BtnAdventure", 2, 4},
        {5, "BtnAdventure", 2, 5},
        {6, "BtnAdventure", 2, 6},
        {7, "BtnTalent", 16, 7},
        {8, "", -1, 8},
        {20, "BtnSummon", 44, 20},
        // The free draw of step 21 is made in the frame after its tap: a menu that sees 21 shows the
        // summon step again.
        {21, "BtnSummon", 44, 20},
        {24, "", -1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved step " << c.step);
        Show(c.step);
        world.Frame();
        EXPECT_EQ(Lifted(), c.lifted);
        EXPECT_EQ(Tip() ? Tip()->idText : -1, c.tip);
        EXPECT_EQ(GameManager::Get().Tutorial, c.stepAfter);
        if (*c.lifted) {
            EXPECT_EQ(GameManager::Get().TutorialNoSave, 0) << "the menu's own tap comes first";
        }
        if (TutorialController* hand = Hand()) {
            engine::Transform* button = hand->transform()->Find(c.lifted);
            ASSERT_NE(button, nullptr);
            EXPECT_GT(button->GetSiblingIndex(), hand->BgMO->transform()->GetSiblingIndex())
                << "above the dim background";
        }
    }
}

TEST_F(MenuTutorialTest, TheLiftedButtonsTapOpensItsScreenAndPutsTheButtonBack) {
    engine::GameObject* bag = menu->btnMain[3].Get();
    ASSERT_NE(bag, nullptr);
    engine::Transform* home = bag->transform()->parent();
    const int index = bag->transform()->GetSiblingIndex();
    const engine::Vector3 at = bag->transform()->position();
    Show(2);
    ASSERT_EQ(Lifted(), "BtnInventory");
    Tap(bag);
    world.Frame();
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 1);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(bag->transform()->parent(), home);
    EXPECT_EQ(bag->transform()->GetSiblingIndex(), index);
    EXPECT_NEAR(bag->transform()->position().x, at.x, 0.01f);
    EXPECT_NEAR(bag->transform()->position().y, at.y, 0.01f);
    EXPECT_FALSE(bag->IsDestroyRequested());
    EXPECT_NE(world.engine().Find("Canvas/PointMid/systemInventory"), nullptr) << "the bag's own action ran";

    // The inventory closed before its lesson was done: the menu leads to the bag again, from its own tap.
    Show(2, 2);
    EXPECT_EQ(Lifted(), "BtnInventory");
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 0);
}

TEST_F(MenuTutorialTest, TheCampaignStepOpensOneDoorWhetherTheHandOrTheButtonIsTapped) {
    // Step 4's row runs the campaign button's action too: the button's tap then opens the door once.
    Show(4);
    Tap(menu->btnAdventure.Get());
    world.Frame();
    int doors = 0;
    for (engine::GameObject* o : Under(menu->pointMid.Get())) doors += o->name() == "LoadingFlash";
    EXPECT_EQ(doors, 1);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 1);
    EXPECT_FALSE(menu->btnAdventure->IsDestroyRequested()) << "the button left the overlay before it went";
}

TEST_F(MenuTutorialTest, AClosedScreenBringsTheStepBackOnceItsTapIsDone) {
    Show(24);
    GameManager::Get().Tutorial = 3;
    GameManager::Get().TutorialNoSave = 10;  // the inventory's close button is tapped under (3, 10)
    menu->ContinueTutorial();
    EXPECT_EQ(Hand(), nullptr) << "not in the tap itself";
    world.Frame();
    EXPECT_EQ(Lifted(), "BtnHero");
}

TEST_F(MenuTutorialTest, TheClosingTipsCompleteTheTutorial) {
    for (int step : {22, 23}) {
        SCOPED_TRACE(step);
        Show(step);
        ASSERT_NE(Tip(), nullptr);
        EXPECT_EQ(Tip()->idText, 34);
        EXPECT_EQ(Tip()->_main.Get(), menu);
        EXPECT_EQ(Hand(), nullptr);
        EXPECT_EQ(GameManager::Get().Tutorial, 24) << "the closing tips are shown once";
        Tip()->DestroyAll();
        world.Frame();
    }
}

}  // namespace
