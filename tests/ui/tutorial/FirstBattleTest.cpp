// The first battle of a new player on the real scene: the allies join, the dialogue freezes the fight,
// the joystick, attack and skill hints follow one another, and the team's fall ends in the fade, the
// sword and the dialogue that leads to the main menu with the team reset.
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/startup/StartupRules.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialTalking.h"
#include "ui/tutorial/TutorialText.h"

namespace {

using Framework::Character::Actor;

class FirstBattle : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        PlayerRecords::Complete();
        ravude::ui::RouteFromTitle();  // a new player's tap on the title
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(world.LoadScene("GamePlay"));
        world.Frames(2);
        battle = world.engine().FindObjectOfType<UIGamePlayTest>();
        ASSERT_NE(battle, nullptr);
        panel = world.engine().FindObjectOfType<SetSkillGamePlay>();
        ASSERT_NE(panel, nullptr);
    }
    TutorialTalking* Dialogue() { return world.engine().FindObjectOfType<TutorialTalking>(); }
    TutorialController* Hint() { return world.engine().FindObjectOfType<TutorialController>(); }
    // Waits up to the given seconds of play for a condition.
    template <class F>
    bool WaitFor(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) world.Frame();
        return done();
    }
    engine::Transform* AttackParent() { return panel->_btnAttack->transform()->parent(); }
    engine::Transform* SkillParent() { return panel->_allBtnSkill[0]->transform()->parent(); }

    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
    UIGamePlayTest* battle = nullptr;
    SetSkillGamePlay* panel = nullptr;
};

TEST_F(FirstBattle, FromTheAlliesThroughTheHintsToTheScriptedDefeat) {
    GameManager& gm = GameManager::Get();
    engine::Transform* corner = AttackParent();

    // Two allies join, run to the first station, and the boss's arrival freezes the fight under line 0.
    EXPECT_EQ(battle->MaxRavudeBattle(), 3);
    EXPECT_EQ(gm.ravudeBattle[1], 1);
    EXPECT_EQ(gm.ravudeBattle[2], 2);
    // Each ally's row shows its own health and statuses, and the banner names the tutorial, not a stage.
    for (int k = 0; k < 3; ++k) {
        const std::string row = "Canvas/Hud/Team/Hero" + std::to_string(k);
        engine::GameObject* health = world.engine().Find(row + "/Health");
        engine::GameObject* statuses = world.engine().Find(row + "/Statuses");
        ASSERT_TRUE(health && statuses) << row;
        EXPECT_TRUE(health->activeInHierarchy()) << row;
        EXPECT_TRUE(statuses->activeInHierarchy()) << row;
        Actor* hero = battle->Hero(k)->GetInterface<Actor>();
        EXPECT_EQ(health->GetComponent<TextHealthBar>()->BoundActor(), hero) << row;
        EXPECT_EQ(statuses->GetComponent<StatusBar>()->BoundActor(), hero) << row;
    }
    world.Frames(31);  // the bars' half-second refresh
    EXPECT_EQ(
        world.engine().Find("Canvas/Hud/Team/Hero2/Health/Current")->GetComponent<engine::Text>()->text(),
        TextHealthBar::HealthText(battle->Hero(2)->GetInterface<Actor>()->Health()->CurrentHealth()));
    auto* banner = world.engine().Find("Canvas/Hud/TextStage")->GetComponent<engine::Text>();
    EXPECT_EQ(banner->key(), UIGamePlayTest::kTutorialBannerKey);
    EXPECT_EQ(banner->ShownText(), "Tutorial");
    EXPECT_EQ(world.engine().Find("Canvas/Hud/TextNameMap")->GetComponent<engine::Text>()->ShownText(), "");
    ASSERT_TRUE(WaitFor([&] { return Dialogue() != nullptr; }, 12));
    EXPECT_EQ(Dialogue()->idText, 0);
    EXPECT_EQ(gm.isStop, 1);
    ASSERT_FALSE(gm.AllEnemies.empty());
    for (const auto& e : gm.AllEnemies) EXPECT_FALSE(e->GetInterface<Actor>()->EnableAI());
    Actor* leader = battle->Hero(0)->GetInterface<Actor>();
    EXPECT_FALSE(leader->PlayerInput()->Active());

    for (int i = 0; i < 7; ++i) Dialogue()->OnclickOk();
    world.Frame();
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_EQ(gm.isStop, 0);
    EXPECT_TRUE(leader->PlayerInput()->Active());
    for (const auto& e : gm.AllEnemies)
        if (e) {
            EXPECT_TRUE(e->GetInterface<Actor>()->EnableAI());
        }
    EXPECT_TRUE(world.engine().Find("Canvas/Hud/HandMove") != nullptr);

    // The joystick moves the leader: the attack hint lifts the attack button with tip 1.
    world.Frames(30);
    EXPECT_EQ(gm.TutorialNoSave, 0);
    leader->PlayerInput()->SetIsUsingJoystick(true);
    world.Frames(2);
    EXPECT_EQ(gm.TutorialNoSave, 1);
    ASSERT_TRUE(WaitFor([&] { return Hint() != nullptr; }, 1));
    EXPECT_EQ(AttackParent(), Hint()->transform());
    EXPECT_TRUE(Hint()->HandTutorial->activeSelf());
    EXPECT_FALSE(Hint()->HandTutorial2->activeSelf());  // from the hint's first frame on
    ASSERT_NE(world.engine().FindObjectOfType<TutorialText>(), nullptr);
    EXPECT_EQ(world.engine().FindObjectOfType<TutorialText>()->idText, 1);

    // A tap on the lifted button puts it back in its corner and removes the hint.
    leader->PlayerInput()->SetIsUsingJoystick(false);
    panel->_btnAttack->Press();
    world.Frame();
    EXPECT_EQ(AttackParent(), corner);
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_EQ(world.engine().FindObjectOfType<TutorialText>(), nullptr);
    EXPECT_EQ(gm.TutorialNoSave, 1);

    // The skill hint shows tip 19, then arms the skill with its cooldown ended and the hand shown.
    ASSERT_TRUE(WaitFor([&] { return Hint() != nullptr; }, 4));
    EXPECT_EQ(world.engine().FindObjectOfType<TutorialText>()->idText, 19);
    EXPECT_EQ(gm.TutorialNoSave, 1);
    ASSERT_TRUE(WaitFor([&] { return gm.TutorialNoSave == 2; }, 2));
    EXPECT_EQ(SkillParent(), Hint()->transform());
    EXPECT_TRUE(Hint()->HandTutorial->activeSelf());
    battle->TutorialCastSkill();
    world.Frame();
    EXPECT_EQ(gm.TutorialNoSave, 10);
    EXPECT_EQ(SkillParent(), corner);
    EXPECT_EQ(Hint(), nullptr);
    battle->TutorialCastSkill();  // only the armed hint ends
    EXPECT_EQ(gm.TutorialNoSave, 10);

    // The team falls: no defeat screen, the profile is reset and the screen fades to black in 20 steps.
    for (int k = 0; k < 3; ++k)
        if (Actor* a = battle->Hero(k)->GetInterface<Actor>()) a->Health()->SetCurrentHealth(0);
    world.Frame();
    EXPECT_EQ(battle->Outcome(), "lose");
    EXPECT_EQ(gm.Tutorial, 1);
    EXPECT_EQ(gm.ravudeBattle[0], 0);
    EXPECT_EQ(gm.ravudeBattle[1], -1);
    EXPECT_EQ(gm.ravudeBattle[2], -1);
    EXPECT_EQ(gm.levelHero[0], 1);
    EXPECT_EQ(gm.levelHero[1], 0);
    EXPECT_EQ(gm.levelHero[2], 0);
    for (int h = 0; h < 3; ++h)
        EXPECT_EQ(DataController::Get().GetHeroByID(h)->lvlSk, std::vector<int>(6, 0));
    EXPECT_NEAR(battle->BlackAlpha(), 0.05f, 1e-4);
    // One step each 0.1 s (on the frame it is due), 0.05 more each time: full black at the twentieth,
    // when the field is cleared and the fade back takes its first step at once.
    int frames = 0;
    float last = battle->BlackAlpha();
    while (gm.isStop != 2 && frames < 60 * 3) {
        world.Frame();
        ++frames;
        if (gm.isStop != 2 && battle->BlackAlpha() != last) {
            EXPECT_NEAR(battle->BlackAlpha() - last, 0.05f, 1e-4);
            last = battle->BlackAlpha();
        }
    }
    EXPECT_NEAR(last, 0.95f, 1e-4);
    EXPECT_NEAR(battle->BlackAlpha(), 0.95f, 1e-4);
    EXPECT_GE(frames, 19 * 6);  // nineteen waits of 0.1 s, each ending on a frame
    EXPECT_LE(frames, 19 * 7);
    // At full black the field is cleared and the sword lies on it; the fade back follows.
    EXPECT_TRUE(gm.AllEnemies.empty());
    EXPECT_EQ(gm.isStop, 2);
    EXPECT_NE(world.engine().Find("Sword"), nullptr);
    EXPECT_EQ(Dialogue(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return Dialogue() != nullptr; }, 2.5f));
    EXPECT_EQ(Dialogue()->idText, 7);
    EXPECT_EQ(world.engine().Find("Canvas/PointMid/systemLose"), nullptr);
}

TEST_F(FirstBattle, TheAttackHintWaitsForTheFirstJoystickUseOnly) {
    GameManager& gm = GameManager::Get();
    ASSERT_TRUE(WaitFor([&] { return Dialogue() != nullptr; }, 12));
    // A player who skips the dialogue is still taught: the hints follow the resumed fight.
    Dialogue()->OnclickSkip();
    world.Frame();
    gm.TutorialNoSave = 5;  // as if the hints had run already
    Actor* leader = battle->Hero(0)->GetInterface<Actor>();
    leader->PlayerInput()->SetIsUsingJoystick(true);
    world.Frames(60);
    EXPECT_EQ(gm.TutorialNoSave, 5);
    EXPECT_EQ(Hint(), nullptr);
}

}  // namespace
