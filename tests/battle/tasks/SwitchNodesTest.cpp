// Switch nodes that change the caster or the battlefield as their step begins: the caster's health, a
// state change requested with the brain held off, and a danger area switched on for the caster's side
// (and as the graph's last area node says when the graph is stopped).
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/pathfinding/CircleArea.h"
#include "battle/actors/states/ActorFaintState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

struct SwitchWorld {
    SwitchWorld() {
        unit = bw.Spawn("tasks/units/Switcher", {0, 0, 0});
        bw.Frames(3);
    }
    Framework::Skills::BaseSkill* Skill(int id) const { return unit->SkillEngine()->GetSkillById(id); }
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
};

TEST(SwitchNodes, SetCurrentHealthAndChangeState) {
    SwitchWorld w;
    ASSERT_TRUE(w.unit && w.Skill(90) && w.Skill(91) && w.Skill(92));
    w.Skill(90)->Cast();
    w.bw.Frames(2);
    EXPECT_FLOAT_EQ(w.unit->Health()->CurrentHealth(), 42);

    const bool ai = w.unit->EnableAI();
    w.Skill(92)->Cast();
    w.bw.Frames(2);
    EXPECT_FALSE(w.unit->IsCurrentState(typeid(Framework::Character::ActorFaintState)))
        << "a state the machine does not hold changes nothing";
    w.Skill(91)->Cast();
    w.bw.Frames(2);
    EXPECT_TRUE(w.unit->IsCurrentState(typeid(Framework::Character::ActorFaintState)));
    EXPECT_EQ(w.unit->EnableAI(), ai) << "the brain is held off for the request only";
}

TEST(SwitchNodes, ADangerAreaTakesTheCastersSideAndAStopLeavesItAsTheLastNodeSays) {
    SwitchWorld w;
    ASSERT_TRUE(w.unit && w.Skill(93));
    engine::GameObject* danger = w.unit->gameObject()->transform()->Find("Danger")->gameObject();
    auto* area = danger->GetComponent<Framework::PathFinding::CircleArea>();
    ASSERT_NE(area, nullptr);
    w.unit->ChangeTeam(1);
    w.Skill(93)->Cast();
    w.bw.Frames(5);
    EXPECT_TRUE(danger->activeSelf());
    EXPECT_EQ(area->GroupId(), 1);
    EXPECT_EQ(area->OwnerTransform.Get(), w.unit->transform());
    w.Skill(93)->Stop();
    w.bw.Frames(1);
    EXPECT_FALSE(danger->activeSelf()) << "a stop leaves it as the graph's last area node says";
    w.Skill(93)->Cast();
    w.bw.Frames(150);
    EXPECT_FALSE(danger->activeSelf()) << "the graph's last node switched it off";
}

}  // namespace
