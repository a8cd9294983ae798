// The joystick and Auto in a campaign battle: while Auto plays the hero, the stick moves it not at all;
// switching Auto off hands the hero back to the stick at once, even mid-fight and with the stick held.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/Transform.h"
#include "engine/ui/Joystick.h"
#include "flow/hud/BattleHud.h"
#include "support/CampaignPlayer.h"

namespace {

using Framework::Character::Actor;

class CampaignAutoControl : public campaign_player::StageZeroScene {
protected:
    Actor* Leader(UIGamePlayTest* c) {
        return c && c->PlayerMain() ? c->PlayerMain()->GetInterface<Actor>() : nullptr;
    }
};

TEST_F(CampaignAutoControl, TurningAutoOffGivesTheHeroBackToTheStickAtOnce) {
    GameManager::Get().isAuto = false;
    GameManager::Get().isAutoSkill = false;
    UIGamePlayTest* c = Play();
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 60 * 20 && c->isReadyGo; ++i) world.Frame();
    ASSERT_FALSE(c->isReadyGo);
    Actor* hero = Leader(c);
    ASSERT_NE(hero, nullptr);
    auto* hybrid = At<HybirdJoystick>("Canvas/Hud/JoystickArea/Joystick");
    ASSERT_TRUE(hybrid && hybrid->_staticJoystick);
    engine::Joystick* stick = hybrid->_staticJoystick.Get();

    // Auto on for attacks and then skills: the hero fights on its own, the stick is not heard.
    for (auto toggle : {&UIGamePlayTest::OnclickAutoMode, &UIGamePlayTest::OnclickAutoModeSkill}) {
        (c->*toggle)();
        EXPECT_FALSE(hero->PlayerInput()->Active());
    }
    world.Seconds(6);  // into the fight
    stick->SimulateMove({-1, 0});
    world.Frames(2);
    EXPECT_FALSE(hero->PlayerInput()->Active()) << "the stick takes nothing from Auto";

    // Both off, the stick still held: the hero walks left from the next frames on.
    c->OnclickAutoModeSkill();
    c->OnclickAutoMode();
    EXPECT_TRUE(hero->PlayerInput()->Active());
    world.Frames(2);
    const float x0 = hero->transform()->position().x;
    world.Seconds(1);
    EXPECT_TRUE(hero->IsInEmptyState()) << "no behaviour state steers against the stick";
    EXPECT_LT(hero->transform()->position().x, x0 - 0.6f) << "a second of the stick held left";
    stick->SimulateRelease();
}

}  // namespace
