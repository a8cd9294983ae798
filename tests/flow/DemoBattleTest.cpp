// The demo battle on its own scene: heroes ready in the scene with the demo's attributes, groups from
// half the spawn points, the hand-over of the control, the auto toggle, and the victory that only the
// boss's fall can bring, with its board.
#include <gtest/gtest.h>

#include <set>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/minions/PetManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "flow/demo/DemoGameplay.h"
#include "flow/demo/SystemClearDemo.h"
#include "framework/attributes/AttributeGroup.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Framework::Character::Actor;

// Brings a unit down through its health. Invincibility is lifted first so that it cannot stand in
// the way of the zero. Callers step the world afterwards, before they check what the battle made
// of the fall. A null unit fails the ASSERT, which leaves this helper but not the test that called
// it.
void Fell(Actor* a) {
    ASSERT_NE(a, nullptr);
    a->Health()->SetInvincible(false);
    a->Health()->SetCurrentHealth(0);
}

class DemoBattleTest : public testing::Test {
protected:
    void SetUp() override {
        // The scale is static and not part of this test's world, so a value left by an earlier
        // test is undone here; the waits in the tests count on scale 1.
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(world.LoadScene("scene_demo"));
        world.Frames(2);
        demo = world.engine().FindObjectOfType<DemoGameplay>();
        ASSERT_NE(demo, nullptr);
        ASSERT_EQ(demo->Heroes().size(), 3u);
    }
    // Every monster standing falls.
    void FellMobs() {
        // A copy, not a reference: the fallen leave the demo's own list, and the loop must not run
        // over a list that may change under it.
        const auto mobs = demo->Mobs();
        for (const auto& m : mobs)
            if (m && !m->Die()) Fell(m.Get());
        world.Frames(3);
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
    // Borrowed from the loaded scene and not deleted here; it is good only as long as that scene
    // stays loaded.
    DemoGameplay* demo = nullptr;
};

TEST_F(DemoBattleTest, HeroesStandReadyWithTheDemoAttributesAndThePet) {
    struct Case {
        const char* key;
        float value;
    };
    for (const Case& c :
         {Case{"attack speed", 150}, Case{"armor", 200}, Case{"evasion", 0.2f}, Case{"antimagic", 0.3f},
          Case{"crit mul", 1.5f}, Case{"hurt chance", 1}, Case{"life steal", 0}})
        for (const auto& hero : demo->Heroes()) {
            ASSERT_NE(hero->Attribute(), nullptr);
            EXPECT_FLOAT_EQ(hero->Attribute()->GetAttributeBaseValue(c.key), c.value)
                << hero->gameObject()->name() << " " << c.key;
        }
    EXPECT_EQ(demo->ControlledHero(), demo->Heroes()[0].Get());
    EXPECT_TRUE(demo->ControlledHero()->PlayerInput()->Active());
    EXPECT_FALSE(demo->Heroes()[1]->PlayerInput()->Active());
    auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
    ASSERT_NE(pets, nullptr);
    ASSERT_NE(pets->Team(0), nullptr);
    EXPECT_NE(pets->Team(0)->CurrentPet.Get(), nullptr);
    // The pet follows whoever holds the control, while its team counts all three heroes as
    // members.
    EXPECT_EQ(pets->Team(0)->CurrentMaster.Get(), demo->ControlledHero());
    EXPECT_EQ(pets->Team(0)->Members.size(), 3u);
}

TEST_F(DemoBattleTest, GroupsComeFromHalfTheSpawnPointsAfterThreeSeconds) {
    world.Seconds(2.5f);
    EXPECT_TRUE(demo->Mobs().empty());
    EXPECT_EQ(demo->Groups(), 0);
    world.Seconds(0.6f);
    EXPECT_EQ(demo->Groups(), 1);
    // Five points: two monsters at two distinct points.
    ASSERT_EQ(demo->Mobs().size(), 2u);
    ASSERT_EQ(demo->LastGroup().size(), 2u);
    EXPECT_NE(demo->LastGroup()[0], demo->LastGroup()[1]);
    for (const auto& m : demo->Mobs()) {
        ASSERT_TRUE(m);
        EXPECT_EQ(m->TeamId(), 1);
    }
    // The next group waits the drawn period (4 to 6 s in the scene).
    world.Seconds(3.8f);
    // About 6.9 s in, just short of the earliest second group at 3 + 4 = 7 s.
    EXPECT_EQ(demo->Groups(), 1);
    world.Seconds(2.3f);
    // About 9.2 s in: past the latest second group at 3 + 6 = 9 s and short of the earliest third
    // at 7 + 4 = 11 s, so the count is two whatever period was drawn.
    EXPECT_EQ(demo->Groups(), 2);
}

TEST_F(DemoBattleTest, AFallenControlledHeroHandsTheControlToTheFirstStanding) {
    // The test counts on a fallen hero keeping its slot: heroes[2] is still read after heroes[0]
    // has fallen.
    const auto& heroes = demo->Heroes();
    Fell(heroes[0].Get());
    world.Frames(2);
    EXPECT_EQ(demo->ControlledHero(), heroes[1].Get());
    // A fall of a hero not controlled changes nothing.
    Fell(heroes[2].Get());
    world.Frames(2);
    EXPECT_EQ(demo->ControlledHero(), heroes[1].Get());
    // The last fall leaves the control where it was and decides nothing.
    Fell(heroes[1].Get());
    world.Frames(2);
    EXPECT_EQ(demo->ControlledHero(), heroes[1].Get());
    EXPECT_FALSE(demo->Won());
}

TEST_F(DemoBattleTest, TheAutoButtonTogglesTheControlledHeroBetweenHandAndBrain) {
    auto* image = world.engine().Find("Canvas/Hud/BtnAuto");
    ASSERT_NE(image, nullptr);
    auto* picture = image->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    demo->ToggleAuto();
    EXPECT_FALSE(demo->ControlledHero()->PlayerInput()->Active());
    EXPECT_EQ(picture->sprite(), "ButtonGP/AutoSkill-1");
    demo->ToggleAuto();
    EXPECT_TRUE(demo->ControlledHero()->PlayerInput()->Active());
    EXPECT_EQ(picture->sprite(), "ButtonGP/AutoSkill-0");
}

TEST_F(DemoBattleTest, OnlyTheMonstersRunningOutAfterTheBossWinAndOpenTheBoard) {
    // Long enough for the first group and too short for a second, which comes at 7 s at the
    // earliest, so the field is empty after FellMobs.
    world.Seconds(3.2f);
    ASSERT_FALSE(demo->Mobs().empty());
    FellMobs();
    EXPECT_TRUE(demo->Mobs().empty());
    EXPECT_FALSE(demo->Won());
    demo->SpawnFinalElite();
    world.Frames(2);
    ASSERT_NE(demo->Boss(), nullptr);
    EXPECT_TRUE(demo->BossSpawned());
    // The same call that brought no victory above brings it now that the boss has been spawned.
    FellMobs();
    ASSERT_TRUE(demo->Won());
    for (const auto& hero : demo->Heroes()) EXPECT_TRUE(hero->Win);
    world.Seconds(3.8f);
    // The board is due about 4 s after the win: absent at 3.8 s, there at 4.2 s. Its object exists
    // before its content shows, hence the separate BoardShown check.
    EXPECT_EQ(demo->Board(), nullptr);
    world.Seconds(0.4f);
    ASSERT_NE(demo->Board(), nullptr);
    auto* board = demo->Board()->GetComponent<SystemClearDemo>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->BoardShown());
    world.Seconds(1.7f);
    EXPECT_TRUE(board->BoardShown());
    // The replay reloads the demo itself, from its start.
    board->OnclickReplay();
    world.Frames(3);
    EXPECT_EQ(GameManager::Get().indexMain, 2);
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
    EXPECT_EQ(world.engine().scenes().activeScene(), "scene_demo");
    // Looked up afresh, because the reload replaced the scene that `demo` and `board` belonged to.
    auto* again = world.engine().FindObjectOfType<DemoGameplay>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Won());
    EXPECT_EQ(again->Board(), nullptr);
}

}  // namespace
