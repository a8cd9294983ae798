// The companion's farewell: after its last line the dragon flies off the field with its leaving skill,
// leaves the team's icons, and only then does the ready-go start.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"

namespace {

using Framework::Character::Actor;

class CompanionFarewellTest : public campaign_player::StageZeroScene {};

TEST_F(CompanionFarewellTest, TheDragonFliesOffAndOnlyThenTheReadyGoStarts) {
    GameManager::Get()._saveSupportStartGame = 1;  // the battle of its farewell
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->MaxRavudeBattle(), 2) << "the companion joined the lone hero";
    Actor* dragon = c->Hero(1)->GetInterface<Actor>();
    ASSERT_NE(dragon, nullptr);
    Framework::Skills::BaseSkill* leave = dragon->SkillEngine()->GetSkillById(7);
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->IsLocked()) << "never cast in a fight";
    const float startX = dragon->transform()->position().x;

    c->TutorialDragonGoAway();  // its last line has been read
    EXPECT_TRUE(leave->IsExecuting());
    world.Seconds(0.6f);
    EXPECT_FALSE(dragon->Die()) << "still on its way";
    EXPECT_GT(dragon->transform()->position().x, startX + 2);
    world.Seconds(1.2f);
    EXPECT_TRUE(dragon->Die() || dragon->Health()->CurrentHealth() <= 0) << "gone once it has flown";
    EXPECT_TRUE(c->isReadyGo) << "the ready-go started when it left, and lasts 2 s";
    world.Seconds(2.2f);
    EXPECT_FALSE(c->isReadyGo);
}

}  // namespace
