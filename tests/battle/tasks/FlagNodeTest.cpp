// Switch nodes and what a stopped graph leaves behind: locks follow the last node of the graph, while
// invincibility goes back to what it was before the graph began.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"

namespace {

using battletest::Actor;

struct FlagWorld {
    FlagWorld() {
        unit = bw.Spawn("talents/units/Flagger", {0, 0, 0});
        bw.Frames(3);
    }
    Framework::Skills::BaseSkill* Skill(int id) const { return unit->SkillEngine()->GetSkillById(id); }
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
};

TEST(FlagNodes, AStoppedGraphLeavesMovementAsItsLastLockNodeSaysAndInvincibilityAsItWas) {
    struct Case {
        int skill;
        bool invincibleBefore;
    } cases[] = {{80, false}, {81, false}, {81, true}};
    for (const Case& c : cases) {
        FlagWorld w;
        ASSERT_TRUE(w.unit && w.Skill(c.skill));
        // A whole run first: what the nodes found then must not leak into the stopped run.
        w.Skill(c.skill)->Cast();
        w.bw.Frames(150);
        w.Skill(c.skill)->Stop();
        w.unit->Health()->SetInvincible(c.invincibleBefore);
        w.Skill(c.skill)->Cast();
        w.bw.Frames(60);  // 1 s into the 2 s wait
        EXPECT_TRUE(w.unit->Health()->Invincible()) << "skill " << c.skill;
        w.Skill(c.skill)->Stop();
        EXPECT_FALSE(w.unit->MovementEngine()->BlockMovement()) << "skill " << c.skill;
        EXPECT_EQ(w.unit->Health()->Invincible(), c.invincibleBefore) << "skill " << c.skill;
    }
}

TEST(FlagNodes, AGraphRunToItsEndUnlocksAndDropsInvincibility) {
    FlagWorld w;
    ASSERT_TRUE(w.unit);
    w.Skill(80)->Cast();
    w.bw.Frames(10);
    EXPECT_TRUE(w.unit->MovementEngine()->BlockMovement());
    w.bw.Frames(140);
    EXPECT_FALSE(w.Skill(80)->IsExecuting());
    EXPECT_FALSE(w.unit->MovementEngine()->BlockMovement());
    EXPECT_FALSE(w.unit->Health()->Invincible());
}

}  // namespace
