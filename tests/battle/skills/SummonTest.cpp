// The summoning skill: the battle's enemy cap, the spawn order of its entries, the minion list and the
// calls when minions fall.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/EnemyRoster.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/catalogue/Summon.h"
#include "battle/tasks/nodes/SummonTask.h"
#include "engine/GameObject.h"

namespace {

using battletest::Actor;
using Framework::Skills::EnemyRoster;
using Framework::Skills::Summon;

// Sets up a caster, a roster whose enemy count the test dictates, and the caster's skill 60. The
// summon pointer is null when the caster did not spawn or skill 60 is of another type.
struct SummonWorld {
    SummonWorld() {
        caster = bw.Spawn("talents/units/Summoner", {-1, 0, 0});
        roster = bw.world.Create("Roster")->AddComponent<EnemyRoster>();
        // The counter reads the field each time it is called, so a test can set enemies after
        // construction, as long as it does so before casting.
        roster->SetCounter([this] { return enemies; });
        bw.Frames(2);
        if (caster) summon = dynamic_cast<Summon*>(caster->SkillEngine()->GetSkillById(60));
    }
    battletest::BattleWorld bw;
    Actor* caster = nullptr;
    EnemyRoster* roster = nullptr;
    Summon* summon = nullptr;
    // The number reported to the cap. It need not match the units really present in the world.
    int enemies = 0;
};

// The edge lies between 30 and 31: team 1 still gets its three minions at 30 and none at 31. Team
// 0 gets all three at 31, so the cap does not bind it.
TEST(Summon, TeamOneSummonsNothingOnceMoreThanThirtyEnemiesAreListed) {
    struct Case {
        int team, enemies;
        size_t minions;
    } cases[] = {{1, 30, 3}, {1, 31, 0}, {1, 45, 0}, {0, 31, 3}};
    for (const Case& c : cases) {
        SummonWorld w;
        ASSERT_TRUE(w.summon);
        w.caster->SetTeamId(c.team);
        w.enemies = c.enemies;
        w.summon->Cast();
        EXPECT_EQ(w.summon->Minions().size(), c.minions)
            << "team " << c.team << ", " << c.enemies << " enemies";
        // Holds for all four rows: a cast that summons nothing also ends at once and still costs
        // the cooldown.
        EXPECT_FALSE(w.summon->IsExecuting());
        EXPECT_TRUE(w.summon->IsCooldowning());
    }
}

TEST(Summon, EntriesSpawnInOrderOnTheCastersTeamAndTheLastFallCallsOnce) {
    SummonWorld w;
    ASSERT_TRUE(w.summon);
    int fallen = 0;
    w.summon->OnMinionDieEvent.AddListener([&](Actor*) { ++fallen; });
    w.summon->Cast();
    // A copy, because the skill's own list shrinks as minions fall and the loops below need all
    // three.
    const auto minions = w.summon->Minions();
    ASSERT_EQ(minions.size(), 3u);
    EXPECT_EQ(minions[0]->gameObject()->name(), "Enemy");
    EXPECT_EQ(minions[1]->gameObject()->name(), "Enemy");
    EXPECT_EQ(minions[2]->gameObject()->name(), "Unit");
    for (const auto& m : minions) {
        EXPECT_EQ(m->TeamId(), w.caster->TeamId());
        // Minions may appear up to 0.5 to either side of the caster; the small extra absorbs float
        // rounding.
        EXPECT_LE(std::abs(m->CachedTransform()->position().x - w.caster->CachedTransform()->position().x),
                  0.5f + 1e-4f);
    }
    w.bw.Frames(2);  // the minions start and fill their health
    for (const auto& m : minions) m->Health()->SetCurrentHealth(0);
    // The event is raised for each minion, within the health change itself, as no frame runs in
    // between.
    EXPECT_EQ(fallen, 3);
    EXPECT_TRUE(w.summon->Minions().empty());
}

// The same edge for the task: two minions at 30 enemies, none at 31.
TEST(SummonTask, KeepsToTheCapAndCallsItsEventOnceWhenAllHaveFallen) {
    struct Case {
        int enemies;
        size_t minions;
    } cases[] = {{30, 2}, {31, 0}};
    for (const Case& c : cases) {
        SummonWorld w;
        ASSERT_TRUE(w.caster);
        w.caster->SetTeamId(1);
        w.enemies = c.enemies;
        auto* node = w.caster->gameObject()->GetComponentInChildren<Framework::Tasks::SummonTask>(true);
        ASSERT_TRUE(node);
        int allDead = 0;
        // Attached before the cast, so no call of the event can be missed.
        node->OnAllMinionDie().AddListener([&] { ++allDead; });
        w.caster->SkillEngine()->GetSkillById(61)->Cast();
        w.bw.Frames(3);
        ASSERT_EQ(node->Minions().size(), c.minions) << c.enemies << " enemies";
        // Without minions there is nothing to kill, and the indexing below would read an empty
        // list.
        if (c.minions == 0) continue;
        const auto minions = node->Minions();
        minions[0]->Health()->SetCurrentHealth(0);
        // One of two has fallen, so the event must stay silent; the second fall raises it
        // immediately.
        EXPECT_EQ(allDead, 0);
        minions[1]->Health()->SetCurrentHealth(0);
        EXPECT_EQ(allDead, 1);
    }
}

TEST(DestroyMinionsTask, LeavesNoMinionOfTheSummonAlive) {
    SummonWorld w;
    ASSERT_TRUE(w.summon);
    w.summon->Cast();
    w.bw.Frames(2);
    ASSERT_EQ(w.summon->Minions().size(), 3u);
    // Copied before skill 62 runs, since the list is empty afterwards and the health of each
    // minion is still to be read.
    const auto minions = w.summon->Minions();
    w.caster->SkillEngine()->GetSkillById(62)->Cast();
    w.bw.Frames(2);
    EXPECT_TRUE(w.summon->Minions().empty());
    // Zero health shows that the minions really died and were not merely dropped from the list.
    for (const auto& m : minions) EXPECT_EQ(m->Health()->CurrentHealth(), 0);
}

}  // namespace
