// The bosses' own skills: the jungle boss's ultimate (its totems, its three endings, the boss let go
// however it ends), the Rorar boss's overclock (its lock, its statuses, its clamped slide) and gravity
// shield (the slow in three steps), and the Bazus summon's fourth-skill flag when nobody was called.
#include <gtest/gtest.h>

#include <set>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/totems/PeachTotemPreDeathState.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/EnemyRoster.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/bosses/JungleBossUltimate.h"
#include "battle/skills/bosses/RorarGravityShield.h"
#include "battle/skills/bosses/RorarOverclock.h"
#include "battle/skills/catalogue/BazusSummon.h"
#include "battle/skills/field/SummonTotem.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/statemachine/EmptyState.h"

namespace bosstest {
namespace {

using battletest::Actor;
using battletest::BattleWorld;
using Framework::Skills::JungleBossUltimate;
using Framework::Skills::RorarOverclock;
using Framework::Skills::SummonTotem;
using Framework::Status::RorarGravityShield;

// Looks a skill up by id and checks its class in one step. A null actor or a skill of another
// class gives null, which the tests assert on where it matters.
template <class T>
T* SkillOf(Actor* a, int id) {
    return a ? dynamic_cast<T*>(a->SkillEngine()->GetSkillById(id)) : nullptr;
}
// Adding a half rounds to the nearest frame instead of cutting off: 0.9 s is 54 frames even if the
// float product comes out just under 54.
void Seconds(BattleWorld& bw, float s) {
    bw.Frames(static_cast<int>(s * 60 + 0.5f));
}
// Reads the attribute's current value, slows included, and not the base value that SetBaseValue
// writes.
float Speed(Actor* a) {
    return a->Attribute()->GetAttributeValue("speed");
}

// The jungle boss (bounds x -4..2, y -2..1: centre (-1, -0.5)), hurt to 40% with its ordinary totems up.
struct JungleWorld {
    // The id picks a variant of the ultimate: 41 by default, 42 for the full-health and recast
    // tests, 43 for totems that cannot heal. If a skill is missing the constructor stops early,
    // before anything is cast or the boss is hurt.
    explicit JungleWorld(int ultimateId = 41) {
        boss = bw.Spawn("bosses/Jungle", {1.5f, 0.5f, 0});
        bw.Frames(2);
        ordinary = SkillOf<SummonTotem>(boss, 40);
        ultimate = SkillOf<JungleBossUltimate>(boss, ultimateId);
        if (!ordinary || !ultimate) return;
        ordinary->Cast();
        bw.Frames(2);
        ordinary->Stop();  // the scheduler casts nothing else while the totems' casting runs
        // Kept as a separate list, because the ultimate empties the skill's own one and the test
        // still has to look at the fallen totems.
        oldTotems = ordinary->Totems();
        // At 40% there is room for exactly two healing rounds of three totems at 10% each: 40, 70,
        // 100.
        boss->Health()->SetCurrentHealth(boss->Health()->MaxHealth() * 0.4f);
    }
    // The extra frame counts towards the timings: a test that then waits 0.3 s is about 0.317 s
    // past the cast.
    void Cast() {
        ultimate->Cast();
        bw.Frame();
    }
    // Declared first, so the world exists before the constructor spawns into it and is destroyed
    // after the totem list below.
    BattleWorld bw;
    Actor* boss = nullptr;
    SummonTotem* ordinary = nullptr;
    JungleBossUltimate* ultimate = nullptr;
    Framework::Character::ActorList oldTotems;
};

TEST(JungleBossUltimate, ClearsTheOrdinaryTotemsAndHoldsTheBossStillAtTheCentreAmongItsOwnRing) {
    JungleWorld w;
    ASSERT_TRUE(w.ultimate);
    ASSERT_EQ(w.oldTotems.size(), 2u);
    // A status under key 7, there to be wiped by the cast.
    w.boss->StatusEngine()->AddStatus(nullptr, 7, w.bw.world.Template("effects/statuses/Slow"), false);
    w.Cast();
    // The old totems are killed, not just dropped from the list: their health is 0 as well.
    for (const auto& t : w.oldTotems) EXPECT_FLOAT_EQ(t->Health()->CurrentHealth(), 0);
    EXPECT_TRUE(w.ordinary->Totems().empty());

    EXPECT_TRUE(w.boss->Health()->Invincible());
    EXPECT_TRUE(w.boss->SkillEngine()->IsLocked());
    EXPECT_TRUE(w.boss->MovementEngine()->BlockMovement());
    EXPECT_TRUE(w.boss->StatusEngine()->IsLocked());
    EXPECT_FALSE(w.boss->StatusEngine()->HasStatus(7)) << "the statuses are cleared";
    EXPECT_TRUE(w.boss->IsInEmptyState());
    // The boss was spawned at (1.5, 0.5), so both coordinates show that the cast moved it.
    const engine::Vector3 at = w.boss->CachedTransform()->position();
    EXPECT_NEAR(at.x, -1, 1e-4f);
    EXPECT_NEAR(at.y, -0.5f, 1e-4f);

    // One totem per pattern child, at the centre plus the child's offset, on the boss's side and linked.
    const auto& ring = w.ultimate->Totems();
    ASSERT_EQ(ring.size(), 3u);
    // Added to the centre (-1, -0.5), these give totems at (-2, -0.5), (0, -0.5) and (-1, 0.5).
    const engine::Vector3 offsets[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (size_t i = 0; i < ring.size(); ++i) {
        Actor* totem = ring[i].Get();
        EXPECT_NEAR(totem->CachedTransform()->position().x, -1 + offsets[i].x, 1e-4f);
        EXPECT_NEAR(totem->CachedTransform()->position().y, -0.5f + offsets[i].y, 1e-4f);
        EXPECT_EQ(totem->TeamId(), w.boss->TeamId());
        EXPECT_EQ(totem->gameObject()->layer(), w.boss->gameObject()->layer());
        EXPECT_EQ(totem->gameObject()->GetComponent<Framework::Character::Minion>()->Master(), w.boss);
    }
}

// However the ultimate ends, the boss is let go: mortal again, skills, movement and statuses unlocked,
// back in its own behaviour; the totems still standing go to their way out.
void ExpectLetGo(JungleWorld& w, const char* how) {
    SCOPED_TRACE(how);
    w.bw.Frame();  // the way back to the default state is taken on the next update
    EXPECT_FALSE(w.ultimate->IsExecuting());
    EXPECT_FALSE(w.boss->Health()->Invincible());
    EXPECT_FALSE(w.boss->SkillEngine()->IsLocked());
    EXPECT_FALSE(w.boss->MovementEngine()->BlockMovement());
    EXPECT_FALSE(w.boss->StatusEngine()->IsLocked());
    EXPECT_FALSE(w.boss->IsInEmptyState());
    // The skill forgets its totems when it ends, so a test that wants to examine them afterwards
    // must copy the list while the ultimate runs.
    EXPECT_TRUE(w.ultimate->Totems().empty());
}

TEST(JungleBossUltimate, EndsAtFullHealthThroughItsHealingTotems) {
    JungleWorld w;
    w.Cast();
    // A copy, since the skill's own list is empty by the time the totems' last state is checked.
    const auto ring = w.ultimate->Totems();
    // The casting animation (0.4 s) first, then the healing idle; three totems heal 10% each per second.
    Seconds(w.bw, 0.3f);
    EXPECT_FALSE(w.ultimate->IsHealingIdle());
    Seconds(w.bw, 0.3f);
    EXPECT_TRUE(w.ultimate->IsHealingIdle());
    Seconds(w.bw, 0.9f);
    EXPECT_TRUE(w.ultimate->IsExecuting());
    EXPECT_FLOAT_EQ(w.boss->Health()->CurrentHealth(), w.boss->Health()->MaxHealth() * 0.7f)
        << "three totems, 10% each, after the first second";
    // The second round of healing takes the boss from 70% to its maximum, and that ends the
    // ultimate long before its time limit.
    Seconds(w.bw, 1.0f);
    EXPECT_FLOAT_EQ(w.boss->Health()->CurrentHealth(), w.boss->Health()->MaxHealth());
    ExpectLetGo(w, "full health");
    for (const auto& t : ring)
        EXPECT_TRUE(t->IsCurrentState<Framework::Character::PeachTotemPreDeathState>());
}

TEST(JungleBossUltimate, EndsAtTheLastPlantedTotemsFall) {
    // The totems of variant 43 do not heal, so full health cannot be what ends this run.
    JungleWorld w(43);
    w.Cast();
    const auto ring = w.ultimate->Totems();
    ASSERT_EQ(ring.size(), 3u);
    ring[0]->Health()->SetCurrentHealth(0);
    ring[1]->Health()->SetCurrentHealth(0);
    // Checked with two of three totems down and no frame in between: one standing totem is enough
    // to keep the ultimate going.
    EXPECT_TRUE(w.ultimate->IsExecuting());
    ring[2]->Health()->SetCurrentHealth(0);
    ExpectLetGo(w, "last totem");
}

TEST(JungleBossUltimate, TotemsThatCannotHealLetItRunItsFifteenSeconds) {
    JungleWorld w(43);
    w.Cast();
    const auto ring = w.ultimate->Totems();
    // With the frame in Cast this is about 14.82 s, and the next wait reaches 15.12 s, so the
    // limit is bracketed closely and counted from the cast, not from the end of the casting
    // animation.
    Seconds(w.bw, 14.8f);
    EXPECT_TRUE(w.ultimate->IsExecuting());
    Seconds(w.bw, 0.3f);
    ExpectLetGo(w, "time");
    for (const auto& t : ring)
        EXPECT_TRUE(t->IsCurrentState<Framework::Character::PeachTotemPreDeathState>());
}

TEST(JungleBossUltimate, AtFullHealthItEndsOnTheFirstTickOfTheHealingIdle) {
    JungleWorld w(42);
    // Undoes the 40% set by the constructor, so the ending condition already holds when the cast
    // begins.
    w.boss->Health()->SetCurrentHealth(w.boss->Health()->MaxHealth());
    w.Cast();
    // About 0.37 s after the cast, still inside the 0.4 s animation; the next wait goes past it
    // but stays well short of a full second of healing.
    Seconds(w.bw, 0.35f);
    EXPECT_TRUE(w.ultimate->IsExecuting()) << "the casting animation plays out first";
    Seconds(w.bw, 0.2f);
    ExpectLetGo(w, "already full");
}

TEST(JungleBossUltimate, AStopOrTheBossLeavingTheFieldGivesBackWhatTheBossHadBefore) {
    {
        JungleWorld w;
        w.Cast();
        w.ultimate->Stop();
        ExpectLetGo(w, "stopped");
    }
    {
        JungleWorld w;
        w.Cast();
        // A deactivated boss gets no further updates, so the locks must be released during this
        // very call. That is why they are checked without a frame, and why ExpectLetGo, which
        // waits for a state change, is not used.
        w.boss->gameObject()->SetActive(false);
        EXPECT_FALSE(w.boss->Health()->Invincible());
        EXPECT_FALSE(w.boss->SkillEngine()->IsLocked());
        EXPECT_FALSE(w.boss->StatusEngine()->IsLocked());
    }
    {
        // A boss made invincible by something else before the cast stays so.
        JungleWorld w;
        // The ultimate has to remember the value from before the cast and put that back; simply
        // clearing the flag on the way out would make this boss mortal.
        w.boss->Health()->SetInvincible(true);
        w.Cast();
        w.ultimate->Stop();
        EXPECT_TRUE(w.boss->Health()->Invincible());
    }
}

TEST(JungleBossUltimate, ABossWhoseDeathStoppedItStaysInItsDeathState) {
    JungleWorld w;
    w.Cast();
    // Death comes first and the stop after it, so the stop finds the boss already in a state it
    // must not replace.
    w.boss->ChangeState<Framework::Character::ActorDeathState>();
    w.bw.Frame();
    w.ultimate->Stop();
    // A return to the default state would be taken on the next update, so frames must pass before
    // the death state can be said to have held.
    w.bw.Frames(2);
    EXPECT_TRUE(w.boss->IsCurrentState<Framework::Character::ActorDeathState>());
    EXPECT_FALSE(w.boss->Health()->Invincible());
}

TEST(JungleBossUltimate, ASecondCastPlaysTheCastingAnimationAgain) {
    JungleWorld w(42);
    w.Cast();
    // Past the 0.4 s animation, so the healing idle is on and the second cast has something to
    // reset.
    Seconds(w.bw, 0.6f);
    ASSERT_TRUE(w.ultimate->IsHealingIdle());
    w.ultimate->Stop();
    w.Cast();
    EXPECT_FALSE(w.ultimate->IsHealingIdle());
}

// The overclocker stands at x 0 facing left (its back is +x); heroes are its enemies.
struct OverclockWorld {
    OverclockWorld() {
        boss = bw.Spawn("bosses/Overclocker", {0, 0, 0});
        bw.Frames(2);
        overclock = SkillOf<RorarOverclock>(boss, 44);
    }
    // Also remembers the unit in heroes, so a test can clear everyone's statuses between casts.
    Actor* Hero(engine::Vector3 at) {
        Actor* h = bw.Spawn("units/Unit", at);
        heroes.push_back(h);
        return h;
    }
    // Counts the statuses whose object has exactly this name; empty entries in the list are
    // skipped.
    int Clocked(Actor* a, const std::string& name) const {
        int n = 0;
        for (const auto& s : a->StatusEngine()->Statuses()) n += s && s->gameObject()->name() == name;
        return n;
    }
    BattleWorld bw;
    Actor* boss = nullptr;
    RorarOverclock* overclock = nullptr;
    std::vector<Actor*> heroes;
};

TEST(RorarOverclock, UnlockedOnlyWhileAnEnemyInSightIsWithinTheCastingRadius) {
    struct Case {
        // The casting radius is 2 and includes its edge: an enemy at 2.0 unlocks the skill, one at
        // 2.05 does not.
        float x;
        bool locked;
    } cases[] = {{-2.0f, false}, {-1.5f, false}, {-2.05f, true}, {-4.0f, true}};
    for (const Case& c : cases) {
        OverclockWorld w;
        ASSERT_TRUE(w.overclock);
        w.Hero({c.x, 0, 0});
        w.bw.Frames(3);
        EXPECT_EQ(w.overclock->IsLocked(), c.locked) << "enemy at " << c.x;
        // A lock set from outside lasts until the next frame.
        w.overclock->SetIsLocked(!c.locked);
        w.bw.Frame();
        EXPECT_EQ(w.overclock->IsLocked(), c.locked);
    }
}

TEST(RorarOverclock, OneClockForEveryEnemyWithinTheRadiusAndBothKindsOverSeveralCasts) {
    OverclockWorld w;
    // The clocks reach out to 3, further than the casting radius of 2. The unit at 3.0 is hit, the
    // one at 3.1 is not, and the near one, about 1.12 away, is what allows the cast at all.
    Actor* edge = w.Hero({-3.0f, 0, 0});
    Actor* near = w.Hero({-1.0f, 0.5f, 0});
    Actor* far = w.Hero({-3.1f, 0, 0});
    w.bw.Frames(3);
    std::set<std::string> given;
    for (int cast = 0; cast < 8; ++cast) {
        // Each round starts from the same position: the last slide stopped, old clocks removed,
        // the boss back at 0 because the slide changes its distance to the heroes, and the
        // cooldown cleared so the cast is not refused.
        w.overclock->Stop();
        for (Actor* h : w.heroes) h->StatusEngine()->ClearAllStatus(true);
        w.boss->CachedTransform()->SetPosition({0, 0, 0});
        w.overclock->ResetCooldown();
        w.overclock->Cast();
        const int yellow = w.Clocked(near, "ClockYellow"), red = w.Clocked(near, "ClockRed");
        EXPECT_EQ(yellow + red, 1);
        // Looks for the colour the near hero got, so a cast that mixed the two kinds would fail
        // here.
        EXPECT_EQ(w.Clocked(edge, yellow ? "ClockYellow" : "ClockRed"), 1) << "exactly at the radius";
        EXPECT_EQ(w.Clocked(far, "ClockYellow") + w.Clocked(far, "ClockRed"), 0);
        given.insert(yellow ? "yellow" : "red");
        w.bw.Frame();
    }
    EXPECT_EQ(given.size(), 2u) << "both clocks come up";
}

TEST(RorarOverclock, SlidesBackwardUntilItArrivesAndStopsAtTheMovementArea) {
    // Backward is away from the way the boss faces; the area ends at x -5 and 5.
    struct Case {
        // Both numbers are written relative to the facing and turned into world x with the
        // direction sign. Facing left (sign -1), the first case slides from 0 to 2; the second
        // starts at 4, would reach 6 and is clamped to the area's end at 5.
        float start, backDest;
    } cases[] = {{0, 2}, {-4, 5}};
    for (const Case& c : cases) {
        OverclockWorld w;
        const float sign = w.boss->MovementEngine()->DirectionSign();
        const float start = c.start * sign;
        w.boss->CachedTransform()->SetPosition({start, 0, 0});
        // One unit in front of the boss, inside the casting radius, so the skill is unlocked when
        // it is cast.
        w.Hero({start + sign, 0, 0});
        w.bw.Frames(3);
        w.overclock->Cast();
        const float dest = -c.backDest * sign;
        EXPECT_NEAR(w.overclock->Destination().x, dest, 1e-4f) << "start " << start;
        Seconds(w.bw, 1.0f);
        EXPECT_FALSE(w.overclock->IsExecuting()) << "start " << start;
        EXPECT_NEAR(w.boss->CachedTransform()->position().x, dest, 0.01f);
    }
}

struct ShieldWorld {
    ShieldWorld() {
        rorar = bw.Spawn("units/Enemy", {2, 0, 0});
        hero = bw.Spawn("units/Unit", {0, 0, 0});
        bw.Frames(2);
    }
    // Gives the shield under the giver's instance id and runs one frame, so the status has had its
    // first update when the caller gets it. A status of another class comes back as null.
    RorarGravityShield* Give() {
        auto* s = dynamic_cast<RorarGravityShield*>(
            hero->StatusEngine()->AddStatus(rorar->gameObject(), rorar->gameObject()->GetInstanceID(),
                                            bw.world.Template("bosses/GravityShield"), false));
        bw.Frame();
        return s;
    }
    BattleWorld bw;
    Actor* rorar = nullptr;
    Actor* hero = nullptr;
};

TEST(RorarGravityShield, SlowsInThreeStepsAndTintsUntilItEnds) {
    ShieldWorld w;
    // The strongest slow leaves 10%, here 2. From a base of 5 it would leave 0.5, and the floor
    // would hide the real factor.
    w.hero->Attribute()->SetBaseValue("speed", 20);  // well above the floor of 1
    RorarGravityShield* shield = w.Give();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Rorar(), w.rorar);
    auto* skeleton = w.hero->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
    EXPECT_EQ(skeleton->tint(), (engine::Color{0, 0.5f, 1, 1}));
    // Base speed 20: 100%, then 70%, 40% and 10% from the first, second and third second on.
    struct Step {
        float at;
        int stage;
        float speed;
    } steps[] = {{0.9f, 0, 20}, {1.1f, 1, 14}, {2.1f, 2, 8}, {3.1f, 3, 2}, {6.0f, 3, 2}};
    // Give has already run one frame, so the clock starts there; the first wait is then 53 frames
    // and ends at 0.9 s exactly.
    float now = 1.0f / 60;
    for (const Step& s : steps) {
        // Waits just the difference to the next check. The checks sit 0.1 s from the step times,
        // and the last one, at 6 s, shows that no step follows the third.
        Seconds(w.bw, s.at - now);
        now = s.at;
        EXPECT_EQ(shield->Stage(), s.stage) << "at " << s.at;
        EXPECT_NEAR(Speed(w.hero), s.speed, 1e-4f) << "at " << s.at;
    }
    w.hero->StatusEngine()->ClearAllStatus(true);
    w.bw.Frame();
    // The slow was a modifier on top of the base value, so speed is back at 20 once the status is
    // gone.
    EXPECT_NEAR(Speed(w.hero), 20, 1e-4f);
    EXPECT_EQ(skeleton->tint(), engine::Color::White());
}

TEST(RorarGravityShield, AFrameOfMoreThanThreeSecondsPassesEveryStepAndAReuseStartsUnslowed) {
    ShieldWorld w;
    RorarGravityShield* shield = w.Give();
    ASSERT_TRUE(shield);
    engine::Time::SetTimeScale(200);  // one frame of 3.3 s
    w.bw.Frame();
    // The time scale is global, so it is put back before anything else runs; otherwise the
    // following frames, and later tests, would also take 3.3 s each.
    engine::Time::SetTimeScale(1);
    // The single frame crosses the marks at 1, 2 and 3 seconds together, so the stage must catch
    // up fully instead of advancing by one per update.
    EXPECT_EQ(shield->Stage(), 3);
    EXPECT_FLOAT_EQ(shield->SlowValue(), -0.9f);

    // Ended and given again from the pool: no slow for its first second.
    w.hero->StatusEngine()->ClearAllStatus(true);
    // Gives the ended status time to leave the hero before it is given again.
    w.bw.Frames(2);
    RorarGravityShield* again = w.Give();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Stage(), 0);
    // About 0.82 s into the new life, before the first step at 1 s; time or slow left over from
    // the earlier use would show here.
    Seconds(w.bw, 0.8f);
    EXPECT_FLOAT_EQ(again->SlowValue(), 0);
}

// The Bazus boss with its summon: instant (id 4) or on its animation's event (id 5).
struct BazusWorld {
    BazusWorld() {
        boss = dynamic_cast<Framework::Character::BazusActor*>(bw.Spawn("bosses/SummoningBazus", {2, 0, 0}));
        roster = bw.world.Create("Roster")->AddComponent<Framework::Skills::EnemyRoster>();
        // The counter reads enemies each time it is called, so a test can change the number
        // between casts. It captures this, so the struct must stay where it was built.
        roster->SetCounter([this] { return enemies; });
        bw.Frames(2);
    }
    Framework::Skills::BazusSummon* Summon(int id) {
        return SkillOf<Framework::Skills::BazusSummon>(boss, id);
    }
    BattleWorld bw;
    Framework::Character::BazusActor* boss = nullptr;
    Framework::Skills::EnemyRoster* roster = nullptr;
    int enemies = 0;
};

TEST(BazusSummon, InItsFourthSkillOnlyWhileItsMinionsLive) {
    BazusWorld w;
    ASSERT_TRUE(w.boss && w.Summon(4));
    w.Summon(4)->Cast();
    w.bw.Frames(2);
    ASSERT_EQ(w.Summon(4)->Minions().size(), 2u);
    EXPECT_TRUE(w.boss->IsInSkill4);
    // A copy, so the loop does not depend on the skill's own list while the minions die.
    const auto minions = w.Summon(4)->Minions();
    for (const auto& m : minions) m->Health()->SetCurrentHealth(0);
    // No frame has run since the last minion fell, so the flags change as part of its death.
    // WaitForCastingSkill2 is what makes the boss's rotation force skill 2 next.
    EXPECT_FALSE(w.boss->IsInSkill4);
    EXPECT_TRUE(w.boss->Vulnerable);
    EXPECT_TRUE(w.boss->WaitForCastingSkill2);
}

TEST(BazusSummon, ACastThatCallsNobodyLeavesTheFourthSkill) {
    {
        BazusWorld w;  // the enemy cap reached
        w.enemies = 31;
        w.Summon(4)->Cast();
        EXPECT_TRUE(w.Summon(4)->Minions().empty());
        EXPECT_FALSE(w.boss->IsInSkill4);
        // A cast that called nobody must not leave the boss invincible either, as there would be
        // no minion whose death could end it.
        EXPECT_FALSE(w.boss->Health()->Invincible());
    }
    {
        BazusWorld w;  // stopped before the summon event
        Framework::Skills::BazusSummon* slow = w.Summon(5);
        ASSERT_TRUE(slow);
        // With skill 5 the flag goes up at the cast, before any minion exists, so a stop ahead of
        // the summon event has to take it down again.
        slow->Cast();
        EXPECT_TRUE(w.boss->IsInSkill4);
        slow->Stop();
        EXPECT_FALSE(w.boss->IsInSkill4);
    }
    {
        BazusWorld w;  // capped while the minions of an earlier cast still live: still in the skill
        w.Summon(4)->Cast();
        w.enemies = 31;
        // Without this the second cast could be refused by the cooldown, and the flag would stay
        // up without the cap being tested.
        w.Summon(4)->ResetCooldown();
        w.Summon(4)->Cast();
        // The second cast adds nobody, yet the flag must follow the living minions of the first
        // one and not the result of the latest cast.
        EXPECT_TRUE(w.boss->IsInSkill4);
    }
}

}  // namespace
}  // namespace bosstest
