// Minions that rise again after a window (KillAllMaster), units linked to fall together (TogetherDie), the
// head-and-legs split and the legs' ritual that raises a new unit at the head.
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "battle/skills/field/EnemyListing.h"
#include "battle/skills/field/KillAllMaster.h"
#include "battle/skills/field/RebirthMaster.h"
#include "battle/skills/field/TogetherDie.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace fieldtest {
namespace {

using Framework::Skills::EnemyListing;
using Framework::Skills::KillAllMaster;
using Framework::Skills::TogetherDie;

// One or two falls out of three bring everyone back to a count of three, while three falls leave
// none. The window is still open one second after the kills and over by 5.2 seconds.
TEST(KillAllMaster, FallenMinionsRiseWhenTheWindowEndsUnlessAllFellInIt) {
    struct Case {
        int kills;
        size_t standingAfter;
    } cases[] = {{1, 3}, {2, 3}, {3, 0}};
    for (const Case& c : cases) {
        FieldWorld w;
        auto* raise = w.Skill<KillAllMaster>(42);
        ASSERT_TRUE(raise);
        raise->Cast();
        w.bw.Frames(2);
        // A copy, so the test keeps hold of the three original minions while the skill changes its
        // own list.
        const auto minions = raise->Minions();
        ASSERT_EQ(minions.size(), 3u);
        for (int k = 0; k < c.kills; ++k) FieldWorld::Kill(minions[static_cast<size_t>(k)].Get());
        w.Seconds(1);
        for (int k = 0; k < c.kills; ++k)
            EXPECT_TRUE(minions[static_cast<size_t>(k)]->gameObject()->activeInHierarchy())
                << "a fallen minion stays";
        // Together with the second above this makes 5.2 seconds since the kills.
        w.Seconds(4.2f);
        EXPECT_EQ(raise->Minions().size(), c.standingAfter) << c.kills << " kills";
        // The list of the dead is emptied in both outcomes, whether they rose or were given up.
        EXPECT_TRUE(raise->DeadMinions().empty());
        if (c.standingAfter == 0) continue;
        for (const auto& m : raise->Minions())
            EXPECT_FLOAT_EQ(m->Health()->CurrentHealth(), m->Health()->MaxHealth())
                << "risen with full health";
    }
}

// One minion falls at 0 s and another at 3 s, and both must rise at the end of the window opened
// by the first.
TEST(KillAllMaster, ALaterFallDoesNotRestartTheWindow) {
    FieldWorld w;
    auto* raise = w.Skill<KillAllMaster>(42);
    raise->Cast();
    w.bw.Frames(2);
    const auto minions = raise->Minions();
    FieldWorld::Kill(minions[0].Get());
    w.Seconds(3);
    FieldWorld::Kill(minions[1].Get());
    EXPECT_EQ(raise->DieCount(), 2);
    w.Seconds(2.2f);  // 5.2 s after the first fall, 2.2 s after the second
    EXPECT_EQ(raise->Minions().size(), 3u);
    // The end of the window also clears the count and stops the timer, so the next fall starts
    // from zero.
    EXPECT_EQ(raise->DieCount(), 0);
    EXPECT_FALSE(raise->RiseTimerRunning());
}

// The second cast kills the two minions of the first and places two of its own. That leaves two
// standing and two dead, and after the window all four stand.
TEST(KillAllMaster, MinionsKilledByANewCastCountAsFallsAndRise) {
    FieldWorld w;
    auto* raise = w.Skill<KillAllMaster>(43);
    raise->Cast();
    w.bw.Frames(2);
    raise->Cast();
    w.bw.Frames(2);
    EXPECT_EQ(raise->Minions().size(), 2u);
    EXPECT_EQ(raise->DeadMinions().size(), 2u);
    EXPECT_TRUE(raise->RiseTimerRunning());
    w.Seconds(5.2f);
    EXPECT_EQ(raise->Minions().size(), 4u);
}

TEST(KillAllMaster, ATeamOneMinionIsListedAsAnEnemyOnce) {
    FieldWorld w;
    auto* raise = w.Skill<KillAllMaster>(42);
    raise->Cast();
    for (const auto& m : raise->Minions()) {
        EXPECT_EQ(m->TeamId(), 1);
        // Checked straight after the cast with no frame in between; a minion entered twice would
        // count 2.
        EXPECT_EQ(EnemyListing::Count(m->gameObject()), 1);
    }
}

// The link runs one way. Killing one leg takes the head and leaves two of three legs, while
// killing the head leaves all three.
TEST(SpawnHeadLeg, ALegsDeathKillsTheHeadButTheHeadsDeathLeavesTheLegs) {
    struct Case {
        bool killLeg;
        bool headDead;
        size_t legsStanding;
    } cases[] = {{true, true, 2}, {false, true, 3}};
    for (const Case& c : cases) {
        FieldWorld w;
        w.Skill<Framework::Skills::BaseSkill>(44)->Cast();
        w.bw.Frames(2);
        auto heads = w.Actors("Head");
        auto legs = w.Actors("Leg");
        ASSERT_EQ(heads.size(), 1u);
        ASSERT_EQ(legs.size(), 3u);
        Actor* head = heads[0];
        EXPECT_EQ(head->TeamId(), w.boss->TeamId());
        // Invincibility must not save the head from the death of a leg.
        head->Health()->SetInvincible(true);
        FieldWorld::Kill(c.killLeg ? legs[0] : head);
        // Read with no frame after the kill, so the linked death has to happen inside the health
        // change itself.
        EXPECT_EQ(head->Health()->CurrentHealth() == 0, c.headDead);
        size_t standing = 0;
        // The comparison adds 1 for a leg with health left and 0 for a fallen one.
        for (Actor* leg : legs) standing += leg->Health()->CurrentHealth() > 0;
        EXPECT_EQ(standing, c.legsStanding);
    }
}

// Casts skill 45 while being built, so a test begins with the ritual already two frames old. The
// head stays null if none was spawned, which the tests check before using it.
struct RebirthWorld : FieldWorld {
    RebirthWorld() {
        Skill<Framework::Skills::BaseSkill>(45)->Cast();
        bw.Frames(2);
        auto heads = Actors("RebirthHead");
        if (!heads.empty()) head = heads[0];
        legs = Actors("Leg");
    }
    Actor* head = nullptr;
    std::vector<Actor*> legs;
};

// One of four legs is killed and the other three make it back. The risen unit's base hp is then a
// third of the caster's, so a caster with 300 would raise a unit with 100.
TEST(RebirthMaster, TheLegsThatMakeItBackRaiseAUnitWithTheirShareOfHealth) {
    RebirthWorld w;
    ASSERT_TRUE(w.head);
    ASSERT_EQ(w.legs.size(), 4u);
    FieldWorld::Kill(w.legs[0]);
    w.Seconds(2.5f);
    const auto risen = w.Actors("Risen");
    ASSERT_EQ(risen.size(), 1u);
    const float casterHp = w.boss->Attribute()->GetAttributeBaseValue("hp");
    // With a caster hp of zero the comparison below would hold for a unit without any health.
    ASSERT_GT(casterHp, 0);
    EXPECT_FLOAT_EQ(risen[0]->Attribute()->GetAttributeBaseValue("hp"), casterHp / 3);
    EXPECT_FLOAT_EQ(w.head->Health()->CurrentHealth(), 0);
    // The legs that came back are used up by the ritual too, not only the one killed here.
    for (Actor* leg : w.legs) EXPECT_FLOAT_EQ(leg->Health()->CurrentHealth(), 0);
}

TEST(RebirthMaster, LosingEveryLegKillsTheHeadAndNothingRises) {
    RebirthWorld w;
    ASSERT_TRUE(w.head);
    for (Actor* leg : w.legs) FieldWorld::Kill(leg);
    // Longer than the 2.5 seconds in which the test above sees a unit rise, so an empty result is
    // not just an early look.
    w.Seconds(3);
    EXPECT_FLOAT_EQ(w.head->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(w.Actors("Risen").empty());
}

TEST(TogetherDie, ATwoWayHeadDiesWithItsLastLinkAndItsOwnDeathKillsNoOneElse) {
    FieldWorld w;
    Actor* head = w.bw.Spawn("field/units/TwoWayHead", {0, 0, 0});
    Actor* a = w.Ally({1, 0, 0});
    Actor* b = w.Ally({2, 0, 0});
    Actor* bystander = w.Ally({3, 0, 0});
    w.bw.Frames(2);
    // The links are added on the head alone; the two allies are only named in its list.
    auto* link = head->gameObject()->GetComponent<TogetherDie>();
    link->AddLinkedActor(a);
    link->AddLinkedActor(b);
    FieldWorld::Kill(a);
    // One link is still alive, so the head must stand until the second falls.
    EXPECT_GT(head->Health()->CurrentHealth(), 0);
    FieldWorld::Kill(b);
    EXPECT_FLOAT_EQ(head->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(link->LinkedActors().empty());
    EXPECT_GT(bystander->Health()->CurrentHealth(), 0);
}

TEST(TogetherDie, APooledUnitForgetsItsLinksWhenItGoesBack) {
    FieldWorld w;
    // With one warmed unit, the spawn, the despawn and the second spawn should all handle the same
    // object.
    BrackwynGames::Pooling::PoolFactory::WarmPool(w.bw.world.Template("field/units/TwoWayHead"), 1);
    Actor* head = w.bw.Spawn("field/units/TwoWayHead", {0, 0, 0});
    Actor* other = w.Ally({1, 0, 0});
    w.bw.Frames(2);
    auto* link = head->gameObject()->GetComponent<TogetherDie>();
    link->AddLinkedActor(other);
    BrackwynGames::Pooling::PoolFactory::Despawn(head->gameObject());
    Actor* again = w.bw.Spawn("field/units/TwoWayHead", {0, 0, 0});
    w.bw.Frames(2);
    // The link pointer was taken from the first spawn, so the checks below mean something only if
    // this is the same unit.
    ASSERT_EQ(again, head) << "the pool hands the same unit out again";
    EXPECT_TRUE(link->LinkedActors().empty());
    FieldWorld::Kill(again);
    // A link kept from the first use could drag the other unit down here.
    EXPECT_GT(other->Health()->CurrentHealth(), 0);
}

}  // namespace
}  // namespace fieldtest
