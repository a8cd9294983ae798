// Auras (statuses on whoever stands in the circle, taken back on leaving and at the end), the boss
// stage's shield switch, and the brigand surface (slow, damage over time and a capped theft for its
// master, each given once per stay).
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/PeriodicStatuses.h"
#include "battle/skills/buffs/StatusSkills.h"
#include "battle/skills/field/Aura.h"
#include "battle/skills/field/BrigandSurfaceState.h"
#include "battle/skills/field/SetLazyAura.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace fieldtest {
namespace {

using Framework::Skills::Aura;
using Framework::Skills::BrigandSurfaceState;
using Framework::Status::BaseStatus;
using Framework::Status::DamageOvertime;
using Framework::Status::PeriodicalStealAttribute;

// Statuses the aura gave (by its source id) on the unit; only the permanent ones, or only the others.
enum class Which { All, Permanent, Lasting };
// Tells the aura's statuses from others on the unit by the source id they carry, so statuses from
// elsewhere never disturb the counts.
int FromAura(Actor* a, const Aura* aura, Which which = Which::All) {
    int n = 0;
    for (const auto& ref : a->StatusEngine()->Statuses()) {
        const BaseStatus* s = ref.Get();
        // Empty references and statuses that have ended can still sit in the list and must not be
        // counted.
        if (!s || !s->IsRunning() || s->SourceId != aura->GetInstanceID()) continue;
        const bool permanent = s->Permanent();
        // For Lasting the inner comparison is false, which equals permanent only for a status that
        // is not permanent; for Permanent it is true and matches the opposite ones.
        if (which == Which::All || (which == Which::Permanent) == permanent) ++n;
    }
    return n;
}

TEST(Aura, AlliesGainAndLoseTheAllyStatusesAsTheyComeAndGoAndEnemiesGetTheirs) {
    FieldWorld w;
    // The ally starts outside the circle at x 4 and the enemy inside at 0.8, so the cast has to
    // reach one and not the other.
    Actor* ally = w.Ally({4, 0, 0});
    Actor* enemy = w.Hero({0.8f, 0, 0});
    w.bw.Frames(2);
    auto* aura = w.Skill<Aura>(46);
    ASSERT_TRUE(aura);
    aura->Cast();
    EXPECT_EQ(FromAura(w.boss, aura), 2) << "the caster carries the ally statuses at once";
    w.bw.Frames(3);
    EXPECT_EQ(FromAura(enemy, aura), 1) << "the enemy standing inside at the cast";
    EXPECT_EQ(FromAura(ally, aura), 0);
    struct Step {
        float x;
        // Expected lasting statuses along the walk: entering gives one, moving within the circle
        // must not add a second, leaving takes it back, and entering again gives a fresh one.
        int statuses;
    } walk[] = {{0.6f, 1}, {0.9f, 1}, {4, 0}, {0.6f, 1}};
    for (const Step& s : walk) {
        FieldWorld::MoveTo(ally, {s.x, 0, 0});
        // The move alone changes nothing yet; the aura gets a few frames to notice who is inside.
        w.bw.Frames(3);
        EXPECT_EQ(FromAura(ally, aura, Which::Lasting), s.statuses) << "ally at x " << s.x;
        // The permanent status stays at one throughout: leaving does not remove it and coming back
        // does not double it.
        EXPECT_EQ(FromAura(ally, aura, Which::Permanent), 1) << "ally at x " << s.x;
    }
    EXPECT_TRUE(aura->IsExecuting()) << "an aura without a casting animation lasts until stopped";
    // The checks that follow run without a frame in between, so Stop itself has to take the
    // lasting statuses back and switch the trigger off.
    aura->Stop();
    EXPECT_EQ(FromAura(ally, aura, Which::Lasting), 0);
    EXPECT_EQ(FromAura(ally, aura, Which::Permanent), 1) << "a permanent status outlives the aura";
    EXPECT_EQ(FromAura(enemy, aura), 0);
    EXPECT_EQ(FromAura(w.boss, aura, Which::Lasting), 0);
    EXPECT_FALSE(aura->Trigger()->enabled());
}

TEST(Aura, ASelfCastAuraHasNoTriggerAndItsStatusGoesWithTheStop) {
    FieldWorld w;
    Actor* ally = w.Ally({0.5f, 0, 0});
    auto* aura = w.Skill<Aura>(47);
    ASSERT_TRUE(aura);
    // An aura of this kind has no circle, so code that asks for the trigger must expect null.
    EXPECT_EQ(aura->Trigger(), nullptr);
    aura->Cast();
    w.bw.Frames(3);
    EXPECT_EQ(FromAura(w.boss, aura), 1);
    // The ally stands only 0.5 away and still gets nothing, since the caster is the sole receiver.
    EXPECT_EQ(FromAura(ally, aura), 0);
    // Uses Reset where the earlier test used Stop; the status has to go on this path too.
    aura->Reset();
    EXPECT_EQ(FromAura(w.boss, aura), 0);
}

TEST(Aura, AnAnimatedAuraTakesEverythingBackWhenItsAnimationCompletes) {
    FieldWorld w;
    Actor* ally = w.Ally({0.5f, 0, 0});
    auto* aura = w.Skill<Aura>(48);
    aura->Cast();
    // Movement is blocked within the cast, and it must be released when the animation ends, or the
    // boss would stay rooted.
    EXPECT_TRUE(w.boss->MovementEngine()->BlockMovement());
    w.bw.Frames(3);
    EXPECT_EQ(FromAura(ally, aura), 1);
    // Long enough for the animation to complete. Nobody calls Stop here, so the completion has to
    // end the aura and take the statuses back.
    w.Seconds(0.8f);
    EXPECT_FALSE(aura->IsExecuting());
    EXPECT_FALSE(w.boss->MovementEngine()->BlockMovement());
    EXPECT_EQ(FromAura(ally, aura), 0);
    EXPECT_EQ(FromAura(w.boss, aura), 0);
}

TEST(Aura, TheRadiusIsTheTriggersOwn) {
    FieldWorld w;
    auto* aura = w.Skill<Aura>(46);
    EXPECT_FLOAT_EQ(aura->Radius(), 1.5f);
    aura->SetRadius(2.25f);
    EXPECT_FLOAT_EQ(aura->Trigger()->radius(), 2.25f);
    // At x 2 the ally is outside the first radius of 1.5 but inside 2.25, so its two statuses, one
    // lasting and one permanent, prove that the new radius is in force.
    Actor* ally = w.Ally({2, 0, 0});
    aura->Cast();
    w.bw.Frames(3);
    EXPECT_EQ(FromAura(ally, aura), 2);
}

// A boss at x 5 is found and one at 25 is too far away. In the second case both calls must cope
// with having no shield and leave the boss's own unlocked.
TEST(SetLazyAura, LocksAndUnlocksTheShieldOfTheBossNearby) {
    struct Case {
        float bossX;
        bool found;
    } cases[] = {{5, true}, {25, false}};
    for (const Case& c : cases) {
        FieldWorld w("field/units/FieldCaster", {c.bossX, 0, 0});
        // Tag and shield have to be in place before the lazy aura spawns, because its shield is
        // read right after the spawn with no frame between.
        w.boss->gameObject()->SetTag("Boss");
        engine::GameObject* shieldObject = w.bw.world.Create("Shield");
        shieldObject->transform()->SetParent(w.boss->transform());
        auto* shield = shieldObject->AddComponent<Framework::Skills::StatusShield>();
        w.bw.Frames(1);
        auto* lazy = w.bw.world.Spawn<Framework::Skills::SetLazyAura>("field/stage/LazyAura");
        ASSERT_TRUE(lazy);
        EXPECT_EQ(lazy->StatusShield() == shield, c.found) << "boss at x " << c.bossX;
        lazy->SetActiveAura(false);
        EXPECT_EQ(shield->IsLocked(), c.found);
        lazy->SetActiveAura(true);
        EXPECT_FALSE(shield->IsLocked());
    }
}

// Lays one brigand surface under a hero and keeps the surface's state. The state stays null if the
// cast produced no surface, which is why each test asserts it first.
struct BrigandWorld : FieldWorld {
    BrigandWorld() {
        // Puts one surface into the pool ahead of the cast; the pool test below relies on the same
        // object being handed out again.
        BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template("field/units/Brigand"), 1);
        hero = Hero({0.3f, 0, 0});
        // Chosen so that a single theft passes the cap: 30% of 200 is 60, against a cap of 50.
        hero->Attribute()->SetBaseValue("armor", 200);
        bw.Frames(2);
        Skill<Framework::Skills::BaseSkill>(49)->Cast();
        Seconds(0.3f);
        auto surfaces = Actors("Brigand");
        if (!surfaces.empty()) state = surfaces[0]->GetState<BrigandSurfaceState>();
    }
    int Count(const std::type_info& kind) const { return hero->StatusEngine()->CountStatus(kind); }
    Actor* hero = nullptr;
    BrigandSurfaceState* state = nullptr;
};

TEST(BrigandSurface, GivesEachStatusOnceAStayAndTakesTheDamageAndSlowBackOnLeaving) {
    BrigandWorld w;
    ASSERT_TRUE(w.state);
    EXPECT_EQ(w.state->Master(), w.boss);
    EXPECT_FLOAT_EQ(w.state->MaxStealth(), 50) << "half the master's base attack of 100";
    // A full second inside the surface, yet each kind is still present just once, so staying does
    // not stack them.
    w.Seconds(1);
    EXPECT_EQ(w.Count(typeid(DamageOvertime)), 1);
    EXPECT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 1);
    EXPECT_EQ(w.Count(typeid(BaseStatus)), 1) << "the slow";
    auto* steal = w.hero->StatusEngine()->GetStatus<PeriodicalStealAttribute>();
    ASSERT_TRUE(steal);
    // While the hero stays, the theft does not run down its duration.
    EXPECT_TRUE(steal->IgnoreDuration());

    // Leaving splits the three: damage and slow go at once, while the theft remains and its
    // duration starts to count.
    FieldWorld::MoveTo(w.hero, {4, 0, 0});
    w.bw.Frames(3);
    EXPECT_EQ(w.Count(typeid(DamageOvertime)), 0);
    EXPECT_EQ(w.Count(typeid(BaseStatus)), 0) << "the slow leaves with its wearer";
    ASSERT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 1);
    EXPECT_FALSE(steal->IgnoreDuration()) << "the theft runs out on its own";

    FieldWorld::MoveTo(w.hero, {0.3f, 0, 0});
    w.bw.Frames(3);
    EXPECT_EQ(w.Count(typeid(DamageOvertime)), 1) << "a fresh damage over time";
    EXPECT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 1) << "the running theft is renewed, not doubled";
    // Read through the pointer taken before the hero left: the same status was renewed, and its
    // duration is suspended again.
    EXPECT_TRUE(steal->IgnoreDuration());
}

TEST(BrigandSurface, TheftPausesAtTheCapResumesBelowItAndStopsWithTheMaster) {
    BrigandWorld w;
    ASSERT_TRUE(w.state);
    w.Seconds(0.8f);  // one steal of 30% of 200 armor: 60, above the cap of 50
    // At least 50 and not exactly, as one theft brings 60.
    EXPECT_GE(w.state->TotalGain(), 50);
    EXPECT_FALSE(w.state->CanStealDamage());
    // The stolen armor goes back a second after the steal; theft resumes below the cap (and pauses again
    // at the next steal).
    bool resumed = false;
    // Checks after each frame for up to 120 frames, because the pause returns with the next theft
    // and a single look after a fixed wait could miss the gap.
    for (int i = 0; i < 120 && !resumed; ++i) {
        w.bw.Frame();
        resumed = w.state->CanStealDamage();
        if (resumed) {
            EXPECT_LT(w.state->TotalGain(), 50);
        }
    }
    EXPECT_TRUE(resumed);

    // The theft serves the master and ends with its death, before another frame runs; the damage
    // depends on the hero's place in the surface and goes on.
    FieldWorld::Kill(w.boss);
    EXPECT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 0);
    EXPECT_EQ(w.Count(typeid(DamageOvertime)), 1) << "the damage goes on while the hero stands there";
    // The state lets go of its master, so anything reading it must allow for null.
    EXPECT_EQ(w.state->Master(), nullptr);
}

TEST(BrigandSurface, ASurfaceFromThePoolStealsAgainFromAnEnemyOfItsEarlierLife) {
    BrigandWorld w;
    ASSERT_TRUE(w.state);
    w.Seconds(0.3f);
    ASSERT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 1);
    // Remembered so that the second cast can be shown to reuse this very surface.
    Actor* surface = w.Actors("Brigand")[0];
    BrackwynGames::Pooling::PoolFactory::Despawn(surface->gameObject());
    w.bw.Frames(2);
    EXPECT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 0) << "the ended surface took its statuses back";
    auto* area = w.Skill<Framework::Skills::BaseSkill>(49);
    w.boss->AnimationEngine()->ChangeAnimation("idle", true);  // as the caster's states would between casts
    // The constructor has already cast this skill once, so its cooldown is cleared before the
    // second cast.
    area->ResetCooldown();
    area->Cast();
    w.Seconds(0.5f);
    const auto again = w.Actors("Brigand");
    ASSERT_EQ(again.size(), 1u);
    // Without the same object the test would say nothing about what a surface remembers from its
    // earlier use.
    EXPECT_EQ(again[0], surface) << "the pool hands the same surface out again";
    EXPECT_EQ(w.Count(typeid(DamageOvertime)), 1);
    // If the surface still held the hero as already served from its earlier life, no new theft
    // would be given and this count would be 0.
    EXPECT_EQ(w.Count(typeid(PeriodicalStealAttribute)), 1);
}

}  // namespace
}  // namespace fieldtest
