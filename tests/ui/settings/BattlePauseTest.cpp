// The battle's pause button opens the settings dialog in its battle layout.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"
#include "ui/settings/SystemSettingController.h"

namespace {

using BattlePause = campaign_player::StageZeroScene;

TEST_F(BattlePause, PauseHoldsTheBattleUntilResumeAndRetreatGivesItUp) {
    UIGamePlayTest* battle = Play();
    ASSERT_NE(battle, nullptr);
    battle->OnclickPause();
    // Checked before any frame has run: the click itself stops the clock, not the dialog's start.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    auto* popup = At<SystemSettingController>("Canvas/PointMid/systemSetting");
    ASSERT_NE(popup, nullptr);
    const float clock = battle->curTimeBattle;
    world.Frames(30);
    EXPECT_EQ(popup->_UIGamePlay.Get(), battle) << "the dialog finds the running battle as it starts";
    // Compared for exact equality, since at a time scale of 0 the 30 frames must add nothing to
    // the battle's clock.
    EXPECT_EQ(battle->curTimeBattle, clock);
    popup->OnclickResume();
    world.Frames(30);  // the board shrinks away in unscaled time
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Looked up again by path, because the popup's raw pointer may no longer be used once the
    // dialog has closed.
    EXPECT_EQ(world.engine().Find("Canvas/PointMid/systemSetting"), nullptr);

    battle->OnclickPause();
    // The dialog finds the battle as it starts, so it needs this frame before Retreat can reach
    // the battle.
    world.Frame();
    At<SystemSettingController>("Canvas/PointMid/systemSetting")->OnclickRetreat();
    world.Frames(30);
    // Giving up has to start the clock again too, although the battle is over.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(battle->Outcome(), "lose");
    EXPECT_EQ(battle->LoseReason(), UIGamePlayTest::kLoseRetreat);
}

}  // namespace
