// The battle's pause button opens the settings dialog in its battle layout.
#include <gtest/gtest.h>

#include <string>

#include "battle/modes/UIGamePlayTest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"
#include "ui/settings/SystemSettingController.h"

namespace {

// Scene "GamePlay" on stage 0 with hero 0 alone, stopped before its first wave.
class BattleHudScene : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        campaign_player::LoneHeroOnStageZero();
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    UIGamePlayTest* Play() {
        if (!world.LoadScene("GamePlay")) return nullptr;
        world.Frames(2);
        return world.engine().FindObjectOfType<UIGamePlayTest>();
    }
    template <class T>
    T* At(const std::string& path) {
        engine::GameObject* o = world.engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(BattleHudScene, PauseHoldsTheBattleUntilResumeAndRetreatGivesItUp) {
    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    battle->OnclickPause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    auto* popup = At<SystemSettingController>("Canvas/PointMid/systemSetting");
    ASSERT_NE(popup, nullptr);
    const float clock = battle->curTimeBattle;
    world.Frames(30);
    EXPECT_EQ(popup->_UIGamePlay.Get(), battle) << "the dialog finds the running battle as it starts";
    EXPECT_EQ(battle->curTimeBattle, clock);
    popup->OnclickResume();
    world.Frames(30);  // the board shrinks away in unscaled time
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(world.engine().Find("Canvas/PointMid/systemSetting"), nullptr);

    battle->OnclickPause();
    world.Frame();
    At<SystemSettingController>("Canvas/PointMid/systemSetting")->OnclickRetreat();
    world.Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(battle->Outcome(), "lose");
    EXPECT_EQ(battle->LoseReason(), UIGamePlayTest::kLoseRetreat);
}

}  // namespace
