// The bosses' vulnerable windows as their brains open them: every skill stops, the tired animation
// loops for the window's length, then the cast-skill state follows and the window closes; and the
// boss actors' own geometry.
#include <gtest/gtest.h>

#include <string>

#include "BossProbes.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/BazusVulnerableState.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/actors/bosses/DrTampVulnerableState.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/actors/bosses/ShivaVulnerableState.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"

namespace bosstest {
namespace {

using battletest::BattleWorld;
using namespace Framework::Character;

// Looks on the actor and its children, and uses the result unchecked, so the actor needs a
// SkeletonAnimation somewhere in its hierarchy.
std::string Playing(Actor* a) {
    return a->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->CurrentAnimationName();
}

// Opens the window of any of the three bosses and reads back its flag and its first rotation count.
struct Boss {
    Actor* actor = nullptr;
    // Points into the actor itself, so writing through it changes the boss directly; it stays null
    // when Wrap does not recognise the actor's class.
    bool* vulnerable = nullptr;
    int* firstCount = nullptr;
    // Each boss class has its own window state, so asking for all three lets one loop test them
    // alike.
    bool inWindow() const {
        return actor->IsCurrentState<BazusVulnerableState>() ||
               actor->IsCurrentState<DrTampVulnerableState>() ||
               actor->IsCurrentState<ShivaVulnerableState>();
    }
};
// Tries the three classes in turn, since each declares its own flag and counters. A null or
// foreign actor fails all the casts and leaves both pointers null, which the caller must check
// before using them.
Boss Wrap(Actor* a) {
    Boss b{a};
    // The comma joins both assignments into the single statement that the if guards.
    if (auto* x = dynamic_cast<BazusActor*>(a))
        b.vulnerable = &x->Vulnerable, b.firstCount = &x->MechanicCounters()._skill1Count;
    if (auto* x = dynamic_cast<DrTampActor*>(a))
        b.vulnerable = &x->Vulnerable, b.firstCount = &x->MechanicCounters()._skill1Count;
    if (auto* x = dynamic_cast<ShivaActor*>(a))
        b.vulnerable = &x->Vulnerable, b.firstCount = &x->MechanicCounters()._skill1Count;
    return b;
}

TEST(BossVulnerable, TheWindowStopsSkillsLoopsItsAnimationAndHandsOverToCasting) {
    struct Case {
        const char* boss;
        int countAfter;  // the rotation count kept (Bazus) or cleared
    };
    const Case cases[] = {{"Bazus", 2}, {"DrTamp", 0}, {"Shiva", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        BattleWorld bw;
        Boss b = Wrap(bw.Spawn(std::string("bosses/") + c.boss));
        ASSERT_NE(b.vulnerable, nullptr);
        bw.Frame();
        // A skill has to be under way when the window opens; otherwise finding it stopped
        // afterwards would prove nothing.
        ASSERT_TRUE(b.actor->SkillEngine()->CastSkillById(7));
        bw.Frame();
        Framework::Skills::BaseSkill* longSkill = b.actor->SkillEngine()->GetSkillById(7);
        ASSERT_TRUE(longSkill->IsExecuting());
        *b.firstCount = 2;

        *b.vulnerable = true;  // what the boss's skill does when the window opens
        bw.Frame();
        EXPECT_TRUE(b.inWindow());
        EXPECT_FALSE(longSkill->IsExecuting());
        EXPECT_EQ(b.actor->SkillEngine()->CurrentSkill(), nullptr);
        EXPECT_EQ(Playing(b.actor), "tired");
        // Together with the 0.2 seconds below this brackets the window's end: still open at 0.9
        // seconds, closed by 1.1.
        bw.world.Seconds(0.9f);
        EXPECT_TRUE(b.inWindow());
        EXPECT_TRUE(*b.vulnerable);
        bw.world.Seconds(0.2f);
        EXPECT_TRUE(b.actor->IsCurrentState<ActorCastSkillState>());
        EXPECT_FALSE(*b.vulnerable);
        // The count was set to 2 before the window opened, so Bazus must still show 2 while the
        // other two read 0.
        EXPECT_EQ(*b.firstCount, c.countAfter);
    }
}

// Even with no length, the state is entered on one frame and left on the next, so a single frame
// never both opens and closes the window.
TEST(BossVulnerable, AWindowOfNoLengthHandsOverOnItsFirstFrame) {
    BattleWorld bw;
    Boss b = Wrap(bw.Spawn("bosses/QuickShiva"));
    bw.Frame();
    *b.vulnerable = true;
    bw.Frame();
    EXPECT_TRUE(b.inWindow());
    bw.Frame();
    EXPECT_TRUE(b.actor->IsCurrentState<ActorCastSkillState>());
    EXPECT_FALSE(*b.vulnerable);
}

TEST(BossVulnerable, DrTampReopensItsWindowThroughTheTemplateCall) {
    BattleWorld bw;
    auto* boss = dynamic_cast<DrTampActor*>(bw.Spawn("bosses/DrTamp"));
    bw.Frame();
    // Set beforehand so that the call's clearing of it can be seen.
    boss->IsInSkill2 = true;
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(DrTampActor));
    ASSERT_NE(info, nullptr);
    // Checked before the lookup below, because at() throws on a missing name.
    ASSERT_EQ(info->methods.count("ResetIsInSkill2"), 1u);
    info->methods.at("ResetIsInSkill2")(boss);
    // Both flags are read before another frame runs: the call changes them at once, while the
    // state follows on the next frame.
    EXPECT_TRUE(boss->Vulnerable);
    EXPECT_FALSE(boss->IsInSkill2);
    bw.Frame();
    EXPECT_TRUE(boss->IsCurrentState<DrTampVulnerableState>());
}

TEST(BossVulnerable, BossesStandForTheirRootAndCountAsInsideEveryCircle) {
    BattleWorld bw;
    for (const char* name : {"bosses/Bazus", "bosses/DrTamp", "bosses/Shiva"}) {
        SCOPED_TRACE(name);
        Actor* boss = bw.Spawn(name, {3, 0, 0});
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->CachedTransform(), boss->transform()->Find("Root"));
        EXPECT_FLOAT_EQ(boss->CachedTransform()->position().y, 0.5f);
        // The centre lies about 110 units from the boss and the second argument is 0, so no
        // distance test could pass here.
        EXPECT_TRUE(boss->InsideCircle({-100, 40}, 0));
        EXPECT_TRUE(boss->InsideCircle({3, 0}, 0.5f));
    }
    // Stands where the bosses stood and gets the same arguments, so the differing answer comes
    // from the actor's class.
    Actor* plain = bw.Spawn("units/Unit", {3, 0, 0});
    EXPECT_FALSE(plain->InsideCircle({-100, 40}, 0));  // an ordinary unit does not
}

}  // namespace
}  // namespace bosstest
