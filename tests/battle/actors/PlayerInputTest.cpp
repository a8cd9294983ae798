// The hero's player input in its three control modes.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/actors/AutoAttack.h"
#include "battle/actors/MovementEngine.h"
#include "battle/actors/PathFinder.h"
#include "battle/actors/PlayerInput.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "framework/statemachine/EmptyState.h"
#include "framework/util/HoldEventTrigger.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::UI::HoldEventTrigger;

// A hero with a joystick, an attack button that can be held, and the dash and skill-0 buttons.
struct Controls {
    explicit Controls(BattleWorld& bw) {
        hero = bw.Spawn("units/Unit");
        joystick = bw.world.Create("Joystick")->AddComponent<engine::Joystick>();
        joystick->keyboardControl = false;
        attack = bw.world.Create("Attack")->AddComponent<engine::Button>();
        hold = attack->gameObject()->AddComponent<HoldEventTrigger>();
        dash = bw.world.Create("Dash")->AddComponent<engine::Button>();
        skill0 = bw.world.Create("Skill0")->AddComponent<engine::Button>();
        bw.Frame();
        input = dynamic_cast<PlayerInput*>(hero->PlayerInput());
        input->SetButtons(joystick, dash, attack, skill0, nullptr, nullptr);
        bw.Frame();
    }
    TestSkill* Skill(int id) { return dynamic_cast<TestSkill*>(hero->SkillEngine()->GetSkillById(id)); }
    Actor* hero;
    engine::Joystick* joystick;
    engine::Button *attack, *dash, *skill0;
    HoldEventTrigger* hold;
    PlayerInput* input;
};

TEST(PlayerInput, ManualControlMovesByJoystickAndCastsByButtons) {
    BattleWorld bw;
    Controls c(bw);
    ASSERT_NE(c.input, nullptr);
    EXPECT_TRUE(c.hero->EnableAI());
    EXPECT_NE(dynamic_cast<PathFinder*>(c.hero->MovementEngine()), nullptr);  // AI control walks by paths

    c.input->SetActive(true);
    EXPECT_FALSE(c.hero->EnableAI());
    EXPECT_NE(dynamic_cast<MovementEngine*>(c.hero->MovementEngine()), nullptr);
    EXPECT_FLOAT_EQ(c.hero->MovementEngine()->Speed(), 2);  // state copied across
    bw.Frame();
    EXPECT_FALSE(c.input->WaitingToEnable());

    c.joystick->SimulateMove({1, 0});
    bw.Frames(30);
    EXPECT_NEAR(c.hero->transform()->position().x, 1.0f, 0.1f);
    EXPECT_TRUE(c.hero->IsInEmptyState());  // no behaviour state steers while the joystick does
    EXPECT_TRUE(c.hero->AnimationEngine()->IsPlaying("run"));
    c.input->SetJoystickDirectionScalar(-1);  // a status reversing movement
    bw.Frames(30);
    EXPECT_NEAR(c.hero->transform()->position().x, 0.0f, 0.1f);
    c.joystick->SimulateRelease();
    bw.Frame();
    EXPECT_TRUE(c.hero->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(c.hero->MovementEngine()->IsMoving());
    EXPECT_EQ(c.input->JoystickDirection(), engine::Vector2{});

    // Holding the attack button requests the basic attack every frame.
    c.hold->SimulatePointerDown();
    bw.Frames(2);  // requested in the button's frame hook, started by the next frame's steps
    EXPECT_TRUE(c.input->IsHoldingAttackButton());
    EXPECT_TRUE(c.hero->IsCurrentState<ActorCastSkillState>());
    EXPECT_EQ(c.Skill(-1)->casts, 1);
    bw.world.Seconds(1.5f);
    EXPECT_EQ(c.Skill(-1)->casts, 2);  // again once its cooldown of 1 s is over
    c.hold->SimulatePointerUp();
    bw.world.Seconds(0.5f);

    EXPECT_TRUE(c.skill0->Press());
    bw.Frame();
    EXPECT_EQ(c.Skill(0)->casts, 1);
    EXPECT_TRUE(c.Skill(0)->IsExecuting());

    bw.world.Seconds(1);
    c.input->SetLock(true);
    c.dash->Press();
    bw.Frame();
    EXPECT_EQ(c.Skill(6)->casts, 0);
    c.input->SetLock(false);
    c.dash->Press();
    bw.Frame();
    EXPECT_EQ(c.Skill(6)->casts, 1);
}

TEST(PlayerInput, SemiAutoLeavesTheBasicAttackToTheAIAndTheSkillsToTheButtons) {
    BattleWorld bw;
    Controls c(bw);
    c.input->SetSemiAuto(true);
    EXPECT_TRUE(c.hero->EnableAI());
    EXPECT_FALSE(c.Skill(-1)->Ignore());
    EXPECT_TRUE(c.Skill(0)->Ignore());
    EXPECT_TRUE(c.Skill(6)->Ignore());
    bw.Frame();

    c.hold->SimulatePointerDown();  // the attack button is not the player's in this mode
    bw.Frames(3);
    EXPECT_EQ(c.Skill(-1)->casts, 0);
    c.hold->SimulatePointerUp();

    c.skill0->Press();
    bw.Frame();
    EXPECT_EQ(c.Skill(0)->casts, 1);
    c.dash->Press();
    bw.Frame();  // refused while skill 0 holds the scheduler
    EXPECT_EQ(c.Skill(6)->casts, 0);

    c.input->SetSemiAuto(false);
    EXPECT_FALSE(c.Skill(0)->Ignore());
    bw.world.Seconds(1);
    c.dash->Press();
    bw.Frames(2);
    EXPECT_EQ(c.Skill(6)->casts, 0);  // full auto: no button casts anything
}

TEST(PlayerInput, LeavingManualControlFromTheEmptyStateReturnsToTheDefaultFirst) {
    BattleWorld bw;
    Controls c(bw);
    c.input->SetActive(true);
    bw.Frame();
    c.joystick->SimulateMove({0, 1});
    bw.Frames(3);
    ASSERT_TRUE(c.hero->IsInEmptyState());
    c.input->Toggle();
    EXPECT_TRUE(c.hero->EnableAI());
    EXPECT_NE(dynamic_cast<PathFinder*>(c.hero->MovementEngine()), nullptr);
    bw.Frame();
    EXPECT_TRUE(c.input->WaitingToDisable());
    bw.Frame();
    EXPECT_TRUE(c.hero->IsCurrentState<ActorIdleState>());
    EXPECT_FALSE(c.input->WaitingToDisable());
    float y = c.hero->transform()->position().y;
    bw.Frames(5);
    EXPECT_FLOAT_EQ(c.hero->transform()->position().y, y);  // the joystick no longer steers
    c.joystick->SimulateRelease();
}

}  // namespace
}  // namespace battletest
