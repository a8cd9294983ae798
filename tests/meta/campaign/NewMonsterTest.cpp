// The new-monster card: its fighting type by monster id, its texts, and its animations on unscaled time
// while the battle is paused, ending with the battle resumed; the campaign battle opening it for a
// monster met for the first time.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/NewMonster.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

TEST(NewMonsterCard, FightingTypeByMonster) {
    struct Case {
        int id;
        const char* key;
    } cases[] = {{2, "UIText/txt_typeMonster_Tanker"},   {12, "UIText/txt_typeMonster_Tanker"},
                 {101, "UIText/txt_typeMonster_Tanker"}, {8, "UIText/txt_typeMonster_Ranger"},
                 {14, "UIText/txt_typeMonster_Witch"},   {15, "UIText/txt_typeMonster_Melee"},
                 {0, "UIText/txt_typeMonster_Melee"}};
    for (const Case& c : cases) EXPECT_STREQ(NewMonster::TypeKey(c.id), c.key) << c.id;
}

TEST(NewMonsterCard, PlaysWhilePausedAndResumesTheBattleOnOk) {
    TestWorld world;
    engine::GameObject* original = world.Template("uigp/NewMonster");
    ASSERT_NE(original, nullptr);
    engine::Time::SetTimeScale(0.5f);  // whatever it was, OK leaves it at 1
    engine::Time::SetTimeScale(0);
    engine::GameObject* made = world.engine().Instantiate(original);
    auto* card = made->GetComponent<NewMonster>();
    ASSERT_NE(card, nullptr);
    card->idSkeleton = 12;
    world.Frames(40);  // 0.67 s of frames: the scaled clock stands still
    EXPECT_FLOAT_EQ(card->Board.Get()->transform()->localScale().x, 1);
    EXPECT_EQ(card->nameMonster.Get()->key(), "Enemy/enemy_name_13");
    EXPECT_EQ(card->textTypeMonster.Get()->key(), "UIText/txt_typeMonster_Tanker");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    engine::Ref<engine::GameObject> ref(made);
    card->OnclickOK();
    world.Frames(40);  // 0.67 s of frames: the scaled clock stands still
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

class NewMonsterInBattle : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        campaign_player::LoneHeroOnStageZero();
        DataController::Get().ListNewMonster.clear();
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    UIGamePlayTest* Play() {
        if (!world.LoadScene("GamePlay")) return nullptr;
        auto* c = world.engine().FindObjectOfType<UIGamePlayTest>();
        if (c) world.Frame();
        return c;
    }
    NewMonster* Card() { return world.engine().FindObjectOfType<NewMonster>(); }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(NewMonsterInBattle, TheFirstMonsterMetPausesTheBattleUnderItsCardOnce) {
    ASSERT_NE(Play(), nullptr);
    for (int i = 0; i < 60 * 20 && !Card(); ++i) world.Frame();
    NewMonster* card = Card();
    ASSERT_NE(card, nullptr) << "no card within 20 s of battle";
    const auto& met = DataController::Get().ListNewMonster;
    EXPECT_NE(std::find(met.begin(), met.end(), card->idSkeleton), met.end())
        << "the monster is recorded as met";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    const int first = card->idSkeleton;
    card->OnclickOK();
    world.Frames(60);  // the closing shrink runs on unscaled time
    // The wave may bring a second kind: its card comes in its own turn, never the first one again.
    for (int i = 0; i < 60 * 10; ++i) {
        if (NewMonster* next = Card()) {
            EXPECT_NE(next->idSkeleton, first);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
            next->OnclickOK();
            world.Frames(60);  // the closing shrink runs on unscaled time
        }
        world.Frame();
    }
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(NewMonsterInBattle, ALostBattleOpensNoCard) {
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    c->ShowNewMonster(3);
    NewMonster* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->idSkeleton, 3);
    engine::Destroy(card->gameObject());
    engine::Time::SetTimeScale(1);
    world.Frame();
    c->Lose(UIGamePlayTest::kLoseRetreat);
    c->ShowNewMonster(4);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}
