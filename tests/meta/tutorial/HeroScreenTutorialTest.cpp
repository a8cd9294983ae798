// The hero screen's tutorial steps on the real screen, hand overlay and tip box: once the screen has
// dropped in at saved step 3 the hand leads from Level up through the first skill and its upgrade to the
// back button; each control goes back where it stood, the saved step ends at 4, and the screen closed
// in the middle of its lesson takes its overlay with it.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/profile/GameManager.h"
#include "meta/HeroFixture.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGuide.h"

namespace {

class HeroScreenTutorialTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameManager& gm = GameManager::Get();
        gm.expHero.assign(18, 0);
        gm.levelMailHero.assign(18, 0);
        gm.totalStone = 100;
        gm.totalCoin = 10000;
        gm.Tutorial = 3;
        gm.TutorialNoSave = 1;
    }
    SystemHeroController& Open() {
        anchor = world.Create("PointMid");
        engine::GameObject* o = world.Spawn("selectmap/systemHero");
        o->transform()->SetParent(anchor->transform(), false);
        screen = o->GetComponent<SystemHeroController>();
        world.Seconds(0.7f);  // the top bar drops in
        return *screen;
    }
    // control stands in the hand's overlay, above its dim background, with the overlay on it.
    void ExpectLifted(engine::GameObject* control, const char* what) {
        SCOPED_TRACE(what);
        engine::GameObject* overlay = screen->tutorialGuide().overlay();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->transform()->parent(), overlay->transform());
        auto* hand = overlay->GetComponent<TutorialController>();
        EXPECT_GT(control->transform()->GetSiblingIndex(), hand->BgMO->transform()->GetSiblingIndex());
        EXPECT_NEAR(overlay->transform()->position().x, control->transform()->position().x, 0.01f);
    }
    void Tap(engine::GameObject* o) {
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
        world.Frame();
    }
    std::pair<int, int> Steps() { return {GameManager::Get().Tutorial, GameManager::Get().TutorialNoSave}; }

    engine::GameObject* anchor = nullptr;
    SystemHeroController* screen = nullptr;
};

TEST_F(HeroScreenTutorialTest, TheHandLeadsFromLevelUpThroughTheFirstSkillToTheBackButton) {
    SystemHeroController& hero = Open();
    engine::GameObject* level = hero.btnUpLevel->gameObject();
    engine::GameObject* skill = hero.skillButtons[0]->gameObject();
    engine::GameObject* upgrade = hero.btnUpgradeSkill->gameObject();
    engine::GameObject* back = hero.btnBack->gameObject();
    engine::Transform* skillHome = skill->transform()->parent();
    const int skillIndex = skill->transform()->GetSiblingIndex();
    engine::Transform* upgradeHome = upgrade->transform()->parent();
    ExpectLifted(level, "Level up");

    Tap(level);
    EXPECT_EQ(Steps(), std::make_pair(3, 2));
    EXPECT_EQ(GameManager::Get().levelHero[0], 2) << "the level-up's own action ran";
    EXPECT_EQ(level->transform()->parent(), screen->transform()->Find("Content/Hero"));
    ExpectLifted(skill, "the first skill");

    Tap(skill);
    EXPECT_EQ(Steps(), std::make_pair(3, 3));
    EXPECT_EQ(skill->transform()->parent(), skillHome);
    EXPECT_EQ(skill->transform()->GetSiblingIndex(), skillIndex);
    ExpectLifted(upgrade, "the skill's upgrade");

    Tap(upgrade);
    EXPECT_EQ(Steps(), std::make_pair(4, 10));
    EXPECT_EQ(upgrade->transform()->parent(), upgradeHome);
    ExpectLifted(back, "the back button");
    EXPECT_EQ(screen->tutorialGuide().overlay()->GetComponent<TutorialController>()->type, 1);

    engine::Ref<SystemHeroController> ref = screen;
    Tap(back);
    EXPECT_EQ(Steps(), std::make_pair(4, 0));
    EXPECT_FALSE(screen->tutorialGuide().open());
    world.Seconds(0.5f);
    EXPECT_FALSE(ref) << "the back button closed the screen as well";
}

TEST_F(HeroScreenTutorialTest, ClosedInTheMiddleOfItsLessonTheScreenTakesItsOverlayAlong) {
    SystemHeroController& hero = Open();
    ASSERT_TRUE(hero.tutorialGuide().open());
    engine::Ref<engine::GameObject> overlay = hero.tutorialGuide().overlay();
    hero.OnclickBack();
    world.Seconds(0.5f);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(anchor->transform()->childCount(), 0) << "nothing of the lesson is left over the menu";
}

TEST_F(HeroScreenTutorialTest, OtherStepsMakeNoHand) {
    for (int step : {2, 4, 7, 24}) {
        SCOPED_TRACE(step);
        GameManager::Get().Tutorial = step;
        SystemHeroController& hero = Open();
        EXPECT_FALSE(hero.tutorialGuide().open());
        hero.OnclickBack();
        world.Seconds(0.5f);
    }
}

}  // namespace
