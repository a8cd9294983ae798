// The conditional buffs: modifiers that follow enemies nearby, lost health, low allies, health
// thresholds, time since the last critical hit, kills, hits and a time without damage.
#include <gtest/gtest.h>

#include "battle/actors/BattleEvents.h"
#include "battle/buffs/BuffWorld.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/SkillDealers.h"
#include "battle/skills/buffs/BuffByEnemyNumber.h"
#include "battle/skills/buffs/BuffComponents.h"
#include "battle/skills/buffs/CombatBuffs.h"
#include "battle/skills/buffs/StackableBuffOnHitTarget.h"
#include "battle/skills/triggers/CastOnHit.h"
#include "engine/Transform.h"

namespace bufftest {
namespace {

using Framework::Character::BattleEvents;

// The base with its battle world is built before this constructor body, so Spawn can be used in
// it. The two frames let the hero's passive skills begin before a test takes its first reading.
struct ConditionalWorld : BuffWorld {
    ConditionalWorld() {
        hero = Spawn("Conditional", {0, 0, 0});
        bw.Frames(2);
    }
    // The null default is applied before the constructor body runs, so it does not overwrite the
    // spawned hero.
    Actor* hero = nullptr;
};

TEST(BuffByEnemyNumber, SwitchesOnAtTheNextCountWithEnoughEnemiesNearAndOffWhenOneLeaves) {
    ConditionalWorld w;
    Actor* foes[3] = {w.Spawn("Foe", {1, 0, 0}), w.Spawn("Foe", {1.5f, 0, 0}), w.Spawn("Foe", {4, 0, 0})};
    // Enemies are counted at intervals, not on every move, so each change of position is followed
    // by 8 frames, long enough to take in a new count.
    w.bw.Frames(8);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "attack"), 10);  // two near, three needed
    // This puts the third foe about 1.12 from the hero, which makes three near and adds 5 to the
    // attack of 10.
    foes[2]->transform()->SetPosition({1, 0.5f, 0});
    w.bw.Frames(8);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "attack"), 15);
    foes[0]->transform()->SetPosition({5, 0, 0});
    w.bw.Frames(8);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "attack"), 10);
}

// The table fits 0.05 for each full tenth of health lost: at 0.65 the loss is 0.35, three full
// steps, so 0.15; at 0.95 no step is complete, so 0.
TEST(BuffByHealthLost, ValueFollowsTheStepsOfLostHealthBothWays) {
    ConditionalWorld w;
    struct Case {
        float health, antimagic;
    } cases[] = {{0.65f, 0.15f}, {0.3f, 0.35f}, {0.95f, 0}, {0.5f, 0.25f}};
    // The cases run on one hero without a reset, and health goes down, up and down again, so a
    // value that only grew or was added twice would show.
    for (const Case& c : cases) {
        BuffWorld::SetHealth(w.hero, c.health);
        w.bw.Frames(2);
        EXPECT_NEAR(BuffWorld::Attr(w.hero, "antimagic"), c.antimagic, 1e-4) << "health " << c.health;
    }
}

// The rows at exactly 0.5 and 0.3 pin the edges as inclusive. The armor figures are totals over
// the base: 1 from the upper threshold on, 3 once the lower one is reached too.
TEST(BuffOnHealthThreshold, EachThresholdHoldsItsModifierWhileHealthIsAtOrBelowIt) {
    ConditionalWorld w;
    struct Case {
        float health, armor;
    } cases[] = {{0.4f, 1}, {0.2f, 3}, {0.6f, 0}, {0.3f, 3}, {0.5f, 1}};
    const float armor = BuffWorld::Attr(w.hero, "armor");
    for (const Case& c : cases) {
        BuffWorld::SetHealth(w.hero, c.health);
        w.bw.Frames(1);
        EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "armor"), armor + c.armor) << "health " << c.health;
    }
}

TEST(BuffOnHealthThreshold, ComesBackAfterItsCasterFallsAndIsCastAgain) {
    ConditionalWorld w;
    const float armor = BuffWorld::Attr(w.hero, "armor");
    BuffWorld::SetHealth(w.hero, 0.4f);
    w.bw.Frames(1);
    auto* skill = BuffWorld::Skill(w.hero, 42);
    skill->Stop();
    // Read straight after Stop(), so the modifier has to be removed in that call and not at a
    // later update.
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "armor"), armor);
    // Health is still 0.4 and does not change again, so the new cast must act on the present
    // health instead of waiting for the next change.
    skill->Cast();
    w.bw.Frames(1);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "armor"), armor + 1);
}

TEST(BuffOnAlliesHealthThreshold, ScalesByTheLowAlliesTheCasterIncluded) {
    ConditionalWorld w;
    Actor* ally = w.Spawn("Buffer", {1, 0, 0});
    w.bw.Frames(2);
    const float speed = BuffWorld::Attr(w.hero, "speed");
    BuffWorld::SetHealth(w.hero, 0.4f);
    BuffWorld::SetHealth(ally, 0.5f);
    w.bw.Frames(1);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "speed"), speed + 2);
    // Healing the hero takes away one of the two shares, which shows that the caster counts among
    // its own low allies; the ally at 0.5 still holds the other.
    BuffWorld::SetHealth(w.hero, 1);
    w.bw.Frames(1);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "speed"), speed + 1);
    BuffWorld::SetHealth(ally, 1);
    w.bw.Frames(1);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "speed"), speed);
    BuffWorld::SetHealth(w.hero, 0.2f);
    BuffWorld::SetHealth(ally, 0.2f);
    w.bw.Frames(1);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "speed"), speed + 2);  // doubled from the cast's value again
}

TEST(IncreaseCritRateOvertime, GrowsAStepASecondAndFallsAtTheCastersCrit) {
    ConditionalWorld w;
    auto* skill = BuffWorld::Skill<Framework::Skills::IncreaseCritRateOvertime>(w.hero, 44);
    ASSERT_TRUE(skill);
    EXPECT_NEAR(skill->CurrentBonus(), 0.05f, 1e-5);
    // The bonus starts at 0.05 and gains 0.05 a second, so two full seconds give 0.15. The extra
    // 0.05 s keeps the reading clear of the moment of the second step.
    w.Seconds(2.05f);
    EXPECT_NEAR(skill->CurrentBonus(), 0.15f, 1e-5);
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    BattleEvents::Crit(foe, w.hero);  // someone else's crit changes nothing
    EXPECT_NEAR(skill->CurrentBonus(), 0.15f, 1e-5);
    // The first argument is the one who lands the critical hit. The bonus drops to 0, below the
    // 0.05 it started with.
    BattleEvents::Crit(w.hero, foe);
    EXPECT_FLOAT_EQ(skill->CurrentBonus(), 0);
}

TEST(StackableBuffOnKill, StacksWithinTheWindowAndAtTheMaximumNoLongerRenewsIt) {
    ConditionalWorld w;
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    // The event is raised directly and the foe never loses health, so one foe can serve for any
    // number of kills.
    auto kill = [&] { BattleEvents::KilledBy(foe, w.hero, -1); };
    kill();
    kill();
    EXPECT_NEAR(BuffWorld::Attr(w.hero, "hurt chance"), 0.2f, 1e-5);
    BattleEvents::KilledBy(foe, foe, -1);  // not the caster's kill
    EXPECT_NEAR(BuffWorld::Attr(w.hero, "hurt chance"), 0.2f, 1e-5);
    w.Seconds(1.5f);
    kill();  // renews the window: three stacks, the maximum
    w.Seconds(1.5f);
    kill();  // at the maximum: adds nothing and does not renew
    EXPECT_NEAR(BuffWorld::Attr(w.hero, "hurt chance"), 0.3f, 1e-5);
    // Now 2.1 s have passed since the third kill but only 0.6 s since the fourth. The stacks being
    // gone shows that the window ran from the third.
    w.Seconds(0.6f);
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "hurt chance"), 0);
}

TEST(StackableBuffOnHitTarget, CountsTheHoldersHitsOfOneSkillUpToItsMaximumAndLeavesWithTheStatus) {
    ConditionalWorld w;
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    auto* status = dynamic_cast<Framework::Skills::StackableBuffOnHitTarget*>(
        w.hero->StatusEngine()->AddStatus(nullptr, 1, w.bw.world.Template("buffs/statuses/Streak"), false));
    ASSERT_TRUE(status);
    // Hit takes the attacker as an actor but the target by its instance id, followed by the id of
    // the skill.
    const int foeId = foe->gameObject()->GetInstanceID();
    BattleEvents::Hit(w.hero, foeId, 4);  // another skill
    BattleEvents::Hit(foe, foeId, 5);     // another attacker
    EXPECT_EQ(status->CurrentStack(), 0);
    // Five hits are raised and three counted, each worth 0.1, so the modifier stops at 0.3.
    for (int i = 0; i < 5; ++i) BattleEvents::Hit(w.hero, foeId, 5);
    EXPECT_EQ(status->CurrentStack(), 3);
    EXPECT_NEAR(BuffWorld::Attr(w.hero, "hurt chance"), 0.3f, 1e-5);
    w.Seconds(1.5f);
    BattleEvents::Hit(w.hero, foeId, 5);  // at the maximum: not counted, so the status is not renewed
    w.Seconds(0.6f);
    // The status has run out 2.1 s after its last counted hit. The check reads the hero's
    // attribute and not status, which may no longer exist by now.
    EXPECT_FLOAT_EQ(BuffWorld::Attr(w.hero, "hurt chance"), 0);
}

TEST(BuffOnAttack, BuffsOnlyStrikesOnDefendersAtFullHealth) {
    ConditionalWorld w;
    Actor* fresh = w.Spawn("Foe", {1, 0, 0});
    Actor* hurt = w.Spawn("Foe", {1, 0.5f, 0});
    w.bw.Frames(2);
    BuffWorld::SetHealth(hurt, 0.9f);
    // Returns the health lost to one basic attack. Each defender is struck only once, because
    // fresh is at full health for its first strike alone.
    auto strike = [&](Actor* defender) {
        float before = defender->Health()->CurrentHealth();
        bool lastHit = false;
        Framework::Skills::SkillDealers::BasicAttackDealer(w.hero)->DealDamage(w.hero, defender, -1, lastHit);
        return before - defender->Health()->CurrentHealth();
    };
    const float onHurt = strike(hurt);
    const float onFresh = strike(fresh);  // the crit buff makes it a critical hit
    // The strike on hurt serves as the plain measure: if it takes 10, the one on fresh must take
    // 15. Had both been buffed, the two would be equal.
    EXPECT_NEAR(onFresh, onHurt * 1.5f, 1e-3);
}

TEST(BuffOnHit, GivesItsStatusOnlyForHitsOfItsSkillWhileItExecutes) {
    ConditionalWorld w;
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    auto* skill = BuffWorld::Skill(w.hero, 48);
    const int foeId = foe->gameObject()->GetInstanceID();
    BattleEvents::Hit(w.hero, foeId, 48);  // not executing
    EXPECT_EQ(BuffWorld::Count(w.hero, "Mark"), 0);
    skill->Cast();
    BattleEvents::Hit(w.hero, foeId, 47);                               // another skill's hit
    BattleEvents::Hit(foe, w.hero->gameObject()->GetInstanceID(), 48);  // someone else's
    EXPECT_EQ(BuffWorld::Count(w.hero, "Mark"), 0);
    // Attacker, skill id and running cast now all match, and each such hit gives its own mark,
    // hence 2.
    BattleEvents::Hit(w.hero, foeId, 48);
    BattleEvents::Hit(w.hero, foeId, 48);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Mark"), 2);
}

TEST(BuffOnNotReceiveDamage, TheStatusComesAfterTheDurationWithoutAHit) {
    ConditionalWorld w;
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    // The three waits add up to 7.5 s, yet no single one reaches the 3 s needed, because every hit
    // starts the count again.
    for (int i = 0; i < 3; ++i) {
        w.Seconds(2.5f);
        // Here the first argument is the one who takes the damage, the reverse of
        // BattleEvents::Hit, so the hero is hit by the foe.
        w.bw.Hit(w.hero, foe, 1);
    }
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 0);
    w.Seconds(2.9f);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 0);
    w.Seconds(0.2f);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 1);
    // The status runs its 4 s; the count starts again only once it is gone.
    w.Seconds(4.2f);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 0);
    // Guard came about 3 s after the last hit and ran 4 s, so the next is due about 10 s after
    // that hit. The waits so far reach only that edge, and the 0.4 s below goes past it.
    w.Seconds(2.7f);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 0);
    w.Seconds(0.4f);
    EXPECT_EQ(BuffWorld::Count(w.hero, "Guard"), 1);
}

TEST(BuffUsingSacrificeHealth, TheDamageBonusFollowsTheLatestSacrifice) {
    ConditionalWorld w;
    auto* dealer = w.hero->transform()
                       ->Find("Skill0/Dealer")
                       ->gameObject()
                       ->GetComponent<Framework::Damage::DamageDealer>();
    ASSERT_TRUE(dealer);
    const float base = dealer->Source().Value();
    const int id = w.hero->gameObject()->GetInstanceID();
    // Any id other than the hero's will do here; the event carries an id, not an actor.
    BattleEvents::SacrificeHealth(id + 1, 40);  // another actor's
    EXPECT_FLOAT_EQ(dealer->Source().Value(), base);
    BattleEvents::SacrificeHealth(id, 40);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), base + 20);
    BattleEvents::SacrificeHealth(id, 10);
    // Half of the sacrificed health becomes bonus: 40 gives 20 and 10 gives 5. The new bonus
    // replaces the old one, since adding them would give 25.
    EXPECT_FLOAT_EQ(dealer->Source().Value(), base + 5);
}

TEST(IncreaseChanceOnKill, KillsRaiseTheTriggerChanceUpToOneAndItsCastPutsItBack) {
    BuffWorld w;
    Actor* hunter = w.Spawn("Hunter");
    Actor* foe = w.Spawn("Foe", {1, 0, 0});
    w.bw.Frames(2);
    auto* trigger = BuffWorld::Part<Framework::Skills::CastOnHit>(hunter);
    ASSERT_TRUE(trigger);
    struct Case {
        int kills;
        float chance;
    } cases[] = {{3, 0.5f}, {5, 1.0f}};
    // The kills add up across the cases: 0.2 + 3 * 0.1 = 0.5, then 0.5 + 5 * 0.1 = 1.
    for (const Case& c : cases) {
        for (int i = 0; i < c.kills; ++i) BattleEvents::KilledBy(foe, hunter, 0);
        EXPECT_NEAR(trigger->Chance(), c.chance, 1e-5);
    }
    BattleEvents::KilledBy(foe, hunter, 1);  // a kill by another skill
    EXPECT_NEAR(trigger->Chance(), 1.0f, 1e-5);
    BuffWorld::Skill(hunter, 49)->Cast();
    EXPECT_NEAR(trigger->Chance(), 0.2f, 1e-5);
    // The first kill after the cast gives 0.2 + 0.1, so the eight earlier kills are forgotten
    // along with their bonus.
    BattleEvents::KilledBy(foe, hunter, 0);
    EXPECT_NEAR(trigger->Chance(), 0.3f, 1e-5);
}

}  // namespace
}  // namespace bufftest
