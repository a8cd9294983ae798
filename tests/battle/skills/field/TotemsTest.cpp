// Totems with a leader (its mark, its replacement, the jump onto a fallen leader, the caster's death) and
// the colour groups of golems (a wrong colour brings its group back, the marked colour breaks the charge,
// a charge that runs out explodes on every enemy in sight).
#include <gtest/gtest.h>

#include <algorithm>

#include "FieldWorld.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/skills/field/SummonColorGroupTask.h"
#include "battle/skills/field/SummonTotem.h"
#include "engine/physics/Collider2D.h"

namespace fieldtest {
namespace {

using Framework::Character::BattleEvents;
using Framework::Skills::SummonColorGroupTask;
using Framework::Skills::SummonTotem;

// Finds skill 40, casts it and records each leader reported dead. The listener is added before the
// cast so no report is missed, and it holds this, so the fixture must stay where it was built.
struct TotemWorld : FieldWorld {
    TotemWorld() {
        totems = Skill<SummonTotem>(40);
        if (totems) {
            totems->OnChosenTotemDie.AddListener([this](Actor* t) { told.push_back(t); });
            totems->Cast();
        }
        bw.Frames(2);
    }
    // Compares by identity, so it tells whether this very actor is in the skill's current list. It
    // needs a totem skill that was found.
    bool Listed(const Actor* a) const {
        const auto& list = totems->Totems();
        return std::any_of(list.begin(), list.end(), [a](const auto& r) { return r.Get() == a; });
    }
    SummonTotem* totems = nullptr;
    std::vector<Actor*> told;
};

TEST(SummonTotem, PlantsThreeTotemsAndMarksOneLeaderAboveItsHeight) {
    TotemWorld w;
    ASSERT_TRUE(w.totems);
    ASSERT_EQ(w.totems->Totems().size(), 3u);
    Actor* leader = w.totems->ChosenTotem();
    ASSERT_TRUE(leader && w.Listed(leader));
    engine::GameObject* mark = w.totems->LeaderEffect();
    ASSERT_TRUE(mark && mark->activeSelf());
    const engine::Vector3 at = leader->CachedTransform()->position();
    EXPECT_NEAR(mark->transform()->position().x, at.x, 1e-4f);
    // For a leader of height 1 standing at y = 0 the mark belongs at y = 1.2.
    EXPECT_NEAR(mark->transform()->position().y, at.y + leader->Height() + 0.2f, 1e-4f);
}

TEST(SummonTotem, AKilledLeaderIsToldOnceReplacedAndTheCasterJumpsOntoIt) {
    TotemWorld w;
    Actor* hero = w.Hero({-4, 0, 0});
    w.bw.Frames(2);
    Actor* leader = w.totems->ChosenTotem();
    // Read before the hit, because the caster is expected to land where the leader stood at that
    // moment.
    const engine::Vector3 fell = leader->CachedTransform()->position();
    // The damage far exceeds the leader's health. No frame follows, so the report, the new leader
    // and the jump must all happen within the hit.
    w.bw.Hit(leader, hero, 1e6f);
    ASSERT_EQ(w.told.size(), 1u);
    EXPECT_EQ(w.told[0], leader);
    ASSERT_TRUE(w.totems->ChosenTotem());
    EXPECT_NE(w.totems->ChosenTotem(), leader);
    EXPECT_TRUE(w.Listed(w.totems->ChosenTotem()));
    EXPECT_NEAR(w.boss->CachedTransform()->position().x, fell.x, 1e-4f);
    EXPECT_NEAR(w.boss->CachedTransform()->position().y, fell.y, 1e-4f);
    EXPECT_TRUE(w.Skill<Framework::Skills::BaseSkill>(41)->IsExecuting())
        << "the jump casts the skill beside it";
}

TEST(SummonTotem, ALeaderWhoseLifetimeEndsIsReplacedWithoutTelling) {
    TotemWorld w;
    Actor* leader = w.totems->ChosenTotem();
    // Ends the leader's lifetime through the event bus, with no damage and no killer. The list
    // shrinks from three to two and a new leader is chosen, but the listener hears nothing.
    BattleEvents::EndLifeTime(leader->gameObject()->GetInstanceID(), leader);
    EXPECT_TRUE(w.told.empty());
    ASSERT_TRUE(w.totems->ChosenTotem());
    EXPECT_NE(w.totems->ChosenTotem(), leader);
    EXPECT_EQ(w.totems->Totems().size(), 2u);
}

TEST(SummonTotem, TheCastersDeathKillsEveryTotemWithoutTelling) {
    TotemWorld w;
    // A copy, so the totems can still be checked after the caster's death has changed the skill's
    // list.
    const auto planted = w.totems->Totems();
    FieldWorld::Kill(w.boss);
    for (const auto& t : planted) EXPECT_FLOAT_EQ(t->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(w.told.empty());
    EXPECT_EQ(w.totems->ChosenTotem(), nullptr);
    // The mark is hidden but its object still exists.
    EXPECT_FALSE(w.totems->LeaderEffect()->activeSelf());
}

TEST(SummonTotem, ANewBatchAfterTheOldOneEndedGetsALeader) {
    TotemWorld again;
    // The first batch from the constructor is removed before the reset, so the new cast starts
    // with none of its totems standing.
    again.totems->DestroyAllTotems();
    again.totems->Reset();
    again.totems->Cast();
    ASSERT_TRUE(again.totems->ChosenTotem()) << "a new batch after the old one ended has a leader";
    EXPECT_TRUE(again.Listed(again.totems->ChosenTotem()));
}

struct GroupWorld : FieldWorld {
    GroupWorld() : FieldWorld("field/units/FieldShiva") {
        groups = Skill<SummonColorGroupTask>(60);
        shiva = dynamic_cast<Framework::Character::ShivaActor*>(boss);
    }
    // Kept out of the constructor so a test can place a hero first. The 0.3 seconds, 18 frames,
    // bring the skill to its charge.
    void Summon() {
        groups->Cast();
        Seconds(0.3f);
    }
    SummonColorGroupTask* groups = nullptr;
    Framework::Character::ShivaActor* shiva = nullptr;
};

TEST(SummonColorGroupTask, AWrongColourBringsItsWholeGroupBackAndTheMarkedOneBreaksTheCharge) {
    GroupWorld w;
    ASSERT_TRUE(w.groups && w.shiva);
    w.Summon();
    ASSERT_TRUE(w.groups->Charging());
    EXPECT_FALSE(w.boss->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    EXPECT_TRUE(w.groups->TimerObject());
    const int marked = w.groups->CurrentColorIndex();
    for (int g = 0; g < 3; ++g) EXPECT_EQ(w.groups->Group(g).size(), 2u);
    // Any group but the marked one will do: marked 2 gives 0.
    const int other = (marked + 1) % 3;
    // Copied before the fall, since the group will hold new golems afterwards.
    const auto before = w.groups->Group(other);
    // Fall also moves the golem into its death state, which Kill alone would not do.
    FieldWorld::Fall(before[0].Get());
    w.bw.Frames(3);
    const auto after = w.groups->Group(other);
    ASSERT_EQ(after.size(), 2u);
    // The test never touched this golem; it fell because its partner did.
    EXPECT_FLOAT_EQ(before[1]->Health()->CurrentHealth(), 0) << "the rest of the group falls too";
    for (const auto& g : after) EXPECT_GT(g->Health()->CurrentHealth(), 0);

    const auto targets = w.groups->Group(marked);
    FieldWorld::Fall(targets[0].Get());
    w.bw.Frames(3);
    // One of the two marked golems is not enough, so the charge goes on until the second falls.
    EXPECT_TRUE(w.groups->IsExecuting());
    FieldWorld::Fall(targets[1].Get());
    w.bw.Frames(3);
    EXPECT_FALSE(w.groups->IsExecuting());
    // Breaking the charge leaves the boss vulnerable, with its collider back on and the timer
    // gone.
    EXPECT_TRUE(w.shiva->Vulnerable);
    EXPECT_TRUE(w.boss->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    EXPECT_FALSE(w.groups->TimerObject());
}

TEST(SummonColorGroupTask, ARunOutChargeExplodesOnEveryEnemyInSightInvincibleOrNot) {
    GroupWorld w;
    Actor* hero = w.Hero({2, 0, 0});
    w.bw.Frames(2);
    // Set before the summon, so the 30 damage checked at the end has to get past invincibility.
    hero->Health()->SetInvincible(true);
    w.Summon();
    // With the 0.3 seconds of Summon this makes 5.5 seconds since the cast, enough for the charge
    // to run out.
    w.Seconds(5.2f);
    EXPECT_FALSE(w.groups->IsExecuting());
    // A charge that runs out gives the heroes no opening, unlike one that is broken.
    EXPECT_FALSE(w.shiva->Vulnerable);
    EXPECT_FLOAT_EQ(hero->Health()->CurrentHealth(), hero->Health()->MaxHealth() - 30);
}

TEST(SummonColorGroupTask, AnInterruptHidesTheCountdownAndMarkAndLeavesTheGolems) {
    GroupWorld w;
    w.Summon();
    const auto golems = w.groups->Group(0);
    w.groups->Stop();
    EXPECT_FALSE(w.groups->TimerObject());
    EXPECT_TRUE(w.boss->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    // The marked colour depends on the fight, so all three names are looked up. Named returns
    // active objects only, so a hidden mark counts as gone.
    for (const char* mark : {"Red", "Green", "Blue"}) EXPECT_TRUE(w.Named(mark).empty()) << mark;
    for (const auto& g : golems) EXPECT_GT(g->Health()->CurrentHealth(), 0);
}

}  // namespace
}  // namespace fieldtest
