// Health kinds, shields, and the hchange / hzero / hfull announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/Health.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/HealthDuration.h"
#include "battle/actors/HealthHit.h"
#include "battle/effects/DamageSource.h"
#include "engine/ui/Image.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using Framework::Damage::DamageSource;
using Framework::Damage::DamageType;

// Checks how health reacts to hits, shields, heals, new maximums and direct stores, and how the
// bar above the unit shows it. Changes come in three ways: bw.Hit makes a whole hit,
// DamageToHealth puts a finished figure on the bus, and SetCurrentHealth stores a value directly.
// The announcements carry the unit's id and are counted in the world's recorder as text such as
// "hzero" and the id. They depend on the health being initialised, which normally happens by the
// first frame, so most tests run a frame before they change anything.
Health* HealthOf(Actor* a) {
    return dynamic_cast<Health*>(a->Health());
}

// A hit of `damage` reaching the unit's health part over the bus, as the damage calculator sends it.
void DamageToHealth(Actor* defender, float damage, DamageType type) {
    // The source lives on the stack for this one call, so a handler must not keep the pointer
    // after the event has been delivered.
    DamageSource source;
    source.SetType(type);
    BattleEvents::DamageToHealth(nullptr, defender, damage, &source);
}

TEST(HealthShields, TypedShieldThenPlainShieldThenHealth) {
    struct Case {
        const char* name;
        float typed;
        DamageType shieldType;
        float plain;
        float hit;
        DamageType hitType;
        float typedAfter, plainAfter, healthAfter;
    };
    // The first row in steps: of 30 damage the typed shield takes 20, the plain shield takes 5,
    // and the last 5 bring health from 100 to 95. In the third row the magic shield does not
    // answer physical damage, so 30 - 5 = 25 reaches health and leaves 75.
    const Case cases[] = {
        {"both shields used up", 20, DamageType::PHYSICAL, 5, 30, DamageType::PHYSICAL, 0, 0, 95},
        {"typed shield absorbs all", 20, DamageType::PHYSICAL, 0, 10, DamageType::PHYSICAL, 10, 0, 100},
        {"other type's shield untouched", 20, DamageType::MAGIC, 5, 30, DamageType::PHYSICAL, 20, 0, 75},
        {"exact shield leaves health", 0, DamageType::RAW, 12, 12, DamageType::RAW, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        Actor* u = bw.Spawn("units/Enemy");
        bw.Frame();
        Health* h = HealthOf(u);
        h->AddShieldDamageType(c.shieldType, c.typed);
        h->SetCurrentShield(c.plain);
        // Sent over the bus without an attacker, the damage arrives as the exact figure in the
        // table.
        DamageToHealth(u, c.hit, c.hitType);
        EXPECT_FLOAT_EQ(h->GetShieldDamageType(c.shieldType), c.typedAfter);
        EXPECT_FLOAT_EQ(h->CurrentShield(), c.plainAfter);
        EXPECT_FLOAT_EQ(h->CurrentHealth(), c.healthAfter);
    }
}

TEST(HealthAnnouncements, ZeroAndFullOncePerFallAndPerFilling) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Enemy");
    Actor* other = bw.Spawn("units/Enemy", {1, 0, 0});
    bw.Frame();  // filled from "hp" before the first frame: no "hfull" for that
    const int id = bw.IdOf(u);
    const std::string zero = "hzero " + std::to_string(id), full = "hfull " + std::to_string(id);
    EXPECT_EQ(bw.recorder->Count(full), 0);
    Health* h = HealthOf(u);

    // 30 damage leaves 70, the heal of 50 is cut off at 100 and announces "hfull", and the heal of
    // 10 finds the unit already full and announces nothing more.
    DamageToHealth(u, 30, DamageType::RAW);
    BattleEvents::HealthChange(id, 50);
    BattleEvents::HealthChange(id, 10);
    EXPECT_EQ(bw.recorder->Count(full), 1);
    // The line carries the heal that was asked for, 50, not the 30 that fitted in.
    EXPECT_EQ(bw.recorder->Count("buffh " + std::to_string(id) + " 50"), 1);
    BattleEvents::HealthChange(bw.IdOf(other), 10);  // another unit's heal
    BattleEvents::HealthChange(id, -10);             // not a heal
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 100);

    // A jump between empty and full rearms neither announcement: the return to 100 adds no
    // "hfull", and the second 0 adds no "hzero".
    h->SetCurrentHealth(0);
    h->SetCurrentHealth(100);
    h->SetCurrentHealth(0);  // from 0 straight to full and back: still the first fall
    EXPECT_EQ(bw.recorder->Count(zero), 1);
    EXPECT_EQ(bw.recorder->Count(full), 1);
    // Stopping at 50, between empty and full, ends the first fall, so the next 0 is announced as a
    // new one.
    h->SetCurrentHealth(50);
    h->SetCurrentHealth(0);
    EXPECT_EQ(bw.recorder->Count(zero), 2);
    // NaN compares false with every bound, so ordinary range checks could let it through; health
    // must still read as a number afterwards.
    h->SetCurrentHealth(std::nanf(""));
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 0);
}

TEST(HealthAnnouncements, ADeadUnitIgnoresHealsAndNeverFallsTwice) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Enemy");
    bw.Frame();
    const int id = bw.IdOf(u);
    // 150 damage is more than the 100 health, and one hit must give exactly one "hzero" and one
    // "killby".
    EXPECT_TRUE(bw.Hit(u, nullptr, 150));
    ASSERT_TRUE(u->Die());
    EXPECT_EQ(bw.recorder->Count("hzero " + std::to_string(id)), 1);
    // When the hit has no attacker, -999 stands where the killer's id would be.
    EXPECT_EQ(bw.recorder->Count("killby " + std::to_string(id) + " -999"), 1);

    BattleEvents::HealthChange(id, 50);  // a heal over time still ticking on the fallen unit
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 0);
    // The refused heal must not be announced either, or listeners would react to health that was
    // never gained.
    EXPECT_EQ(bw.recorder->Count("buffh " + std::to_string(id) + " 50"), 0);
    bw.Hit(u, nullptr, 60);
    EXPECT_EQ(bw.recorder->Count("hzero " + std::to_string(id)), 1);
    EXPECT_EQ(bw.recorder->Count("killby " + std::to_string(id) + " -999"), 1);
}

TEST(HealthAnnouncements, FloorNotInitialisedAndHealingMultiplier) {
    BattleWorld bw;
    Actor* fresh = bw.Spawn("units/Enemy");
    // Before its first frame the unit is not initialised: a fall announces nothing.
    fresh->Health()->SetCurrentHealth(0);
    EXPECT_EQ(bw.recorder->Count("hzero " + std::to_string(bw.IdOf(fresh))), 0);

    Actor* u = bw.Spawn("units/Enemy", {1, 0, 0});
    bw.Frame();
    // With a floor of 1, the 500 damage stops at 1. Zero is never reached, so no fall is
    // announced.
    u->Health()->SetMinHP(1);
    DamageToHealth(u, 500, DamageType::RAW);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 1);
    EXPECT_EQ(bw.recorder->Count("hzero " + std::to_string(bw.IdOf(u))), 0);

    // The multiplier scales what is gained: 50 x 1.5 = 75, added to the 1 left, makes 76. The
    // "buffh" line still carries the unscaled 50.
    u->Attribute()->SetBaseValue("healing mul", 1.5f);
    BattleEvents::HealthChange(bw.IdOf(u), 50);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 76);
    EXPECT_EQ(bw.recorder->Count("buffh " + std::to_string(bw.IdOf(u)) + " 50"), 1);
}

TEST(HealthMaximum, ARiseAddsTheIncreaseALoweringWaitsForTheNextStore) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Enemy");
    bw.Frame();
    IHealth* h = u->Health();
    h->SetCurrentHealth(80);
    // The maximum rises by 50, from 100 to 150, and current health rises by the same 50, from 80
    // to 130.
    h->SetMaxHealth(150);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 130);
    // Lowering the maximum does not touch current health, so 130 stands above a maximum of 60 for
    // now.
    h->SetMaxHealth(60);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 130);
    // The next store applies the limit: 130 - 10 = 120 is cut to 60.
    DamageToHealth(u, 10, DamageType::RAW);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 60);
    // The updater follows "hp" into the maximum.
    u->Attribute()->SetBaseValue("hp", 200);
    EXPECT_FLOAT_EQ(h->MaxHealth(), 200);
}

TEST(HealthKinds, HitCountingHealthFallsOnTheThirdHitWhateverItsSize) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/HitCounter");
    bw.Frame();
    ASSERT_NE(dynamic_cast<HealthHit*>(u->Health()), nullptr);
    ASSERT_FLOAT_EQ(u->Health()->MaxHealth(), 3);
    // Neither 500 nor 0.5 matters as a size: each hit takes one point, 3 to 2 to 1.
    bw.Hit(u, nullptr, 500, DamageType::PHYSICAL);
    bw.Hit(u, nullptr, 0.5f, DamageType::MAGIC);
    EXPECT_FLOAT_EQ(u->Health()->CurrentHealth(), 1);
    EXPECT_FALSE(u->Die());
    bw.Hit(u, nullptr, 40, DamageType::PHYSICAL);
    EXPECT_TRUE(u->Die());

    Actor* v = bw.Spawn("units/HitCounter", {1, 0, 0});
    bw.Frame();
    // Raw damage of 2 takes two points at once, 3 to 1, where a physical hit would have taken one.
    bw.Hit(v, nullptr, 2, DamageType::RAW);  // raw damage counts its real value
    EXPECT_FLOAT_EQ(v->Health()->CurrentHealth(), 1);
}

TEST(HealthKinds, LifetimeHealthRunsOutAndTakesTheOtherHealthDown) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Lifetime");
    auto* life = dynamic_cast<HealthDuration*>(u->Health());
    ASSERT_NE(life, nullptr);
    // No frame has run yet, so the lifetime part is initialised by hand before its link to the
    // other health is read.
    life->Initialize();
    Health* body = u->gameObject()->GetComponent<Health>();
    ASSERT_EQ(life->ForcedZeroHealth(), body);
    body->SetMaxHealth(40);
    body->SetCurrentHealth(40);
    // Health that is not initialised announces no fall, so without this the second "hzero"
    // expected below would be missing.
    body->SetInitialized(true);
    // A lifetime drains one point a second, so 5 means five seconds.
    life->SetCurrentHealth(5);
    const std::string id = std::to_string(bw.IdOf(u));
    EXPECT_EQ(bw.recorder->Count("hfull " + id), 1);  // a lifetime announces its filling

    // Invincibility pauses the draining: after a full second the value is still 5.
    life->SetInvincible(true);
    bw.world.Seconds(1);
    EXPECT_FLOAT_EQ(life->CurrentHealth(), 5);
    life->SetInvincible(false);
    // Clearing the recorder allows the exact list of later lines, and their order, to be compared.
    bw.recorder->Clear();
    bw.world.Seconds(4.9f);
    EXPECT_GT(life->CurrentHealth(), 0);
    EXPECT_TRUE(bw.recorder->heard.empty());
    // 4.9 + 0.2 = 5.1 seconds, just past the end of the lifetime.
    bw.world.Seconds(0.2f);
    // Both health parts belong to the same unit and announce under the same id, so "hzero" appears
    // twice with "hduend" between them.
    EXPECT_EQ(bw.recorder->heard, (std::vector<std::string>{"hzero " + id, "hduend " + id, "hzero " + id}));
    EXPECT_FLOAT_EQ(body->CurrentHealth(), 0);
    // Hits and heals do not change a lifetime (which goes on draining below 0).
    BattleEvents::HealthChange(bw.IdOf(u), 10);
    // Had the heal of 10 counted, the value would now be well above 0.
    EXPECT_LE(life->CurrentHealth(), 0);
    EXPECT_EQ(bw.recorder->Count("hduend " + id), 1);
}

TEST(HealthBarFill, FollowsHealthAndAZeroMaximumShowsAnEmptyBar) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Enemy");
    Actor* zero = bw.Spawn("units/ZeroHp", {1, 0, 0});
    bw.Frames(2);
    UI::HealthBar* bar = u->HealthBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->HealthBarImage(), nullptr);
    bw.Hit(u, nullptr, 50);
    // The bars move towards the new value over time, so the fill is read after a wait and compared
    // with a tolerance.
    bw.world.Seconds(3);
    EXPECT_NEAR(bar->HealthBarImage()->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(bar->FadingBar()->fillAmount(), 0.5f, 0.01f);
    // Bars back at full health still follow the next change, and the one after.
    u->Health()->SetCurrentHealth(u->Health()->MaxHealth());
    bw.world.Seconds(10);
    EXPECT_NEAR(bar->HealthBarImage()->fillAmount(), 1, 1e-5f);
    EXPECT_NEAR(bar->FadingBar()->fillAmount(), 1, 1e-5f);
    bw.Hit(u, nullptr, 75);
    bw.world.Seconds(3);
    EXPECT_NEAR(bar->HealthBarImage()->fillAmount(), 0.25f, 0.01f);
    EXPECT_NEAR(bar->FadingBar()->fillAmount(), 0.25f, 0.01f);
    // This goes upwards, from a quarter to a half, so filling is checked as well as draining.
    u->Health()->SetCurrentHealth(u->Health()->MaxHealth() * 0.5f);
    bw.world.Seconds(3);
    EXPECT_NEAR(bar->HealthBarImage()->fillAmount(), 0.5f, 0.01f);

    ASSERT_FLOAT_EQ(zero->Health()->MaxHealth(), 0);
    // 0 of 0 is defined as 0 here; a plain division would give NaN and pass it on to the bar's
    // fill.
    EXPECT_FLOAT_EQ(zero->Health()->CurrentHealthPercentage(), 0);
    bw.world.Seconds(3);
    float fill = zero->HealthBar()->HealthBarImage()->fillAmount();
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_NEAR(fill, 0, 0.01f);
}

TEST(HealthBarNumbers, HealthLostRisesAsANumberAndFades) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Enemy");
    bw.Frames(30);  // settled in: filling its health shows nothing
    UI::HealthBar* bar = u->HealthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->FloatingNumbers().empty());
    bw.Hit(u, nullptr, 30);
    bw.Frames(2);
    ASSERT_EQ(bar->FloatingNumbers().size(), 1u);
    // The amount is signed, negative for a loss, and is drawn without decimals as "-30".
    EXPECT_FLOAT_EQ(bar->FloatingNumbers()[0].amount, -30);
    engine::DrawList list;
    bar->DrawWorld(list);
    EXPECT_TRUE(std::any_of(list.items().begin(), list.items().end(),
                            [](const engine::DrawItem& i) { return i.text == "-30"; }));
    bw.world.Seconds(1);
    EXPECT_TRUE(bar->FloatingNumbers().empty());
}

TEST(HealthBarNumbers, StatusPicturesAreNamedAfterTheirTemplates) {
    // A leading "Status_" becomes the folder part, while a name without that prefix just gets
    // "Status/" put in front.
    EXPECT_EQ(UI::HealthBar::StatusPicture("Status_KnockDown"), "Status/KnockDown");
    EXPECT_EQ(UI::HealthBar::StatusPicture("Snared"), "Status/Snared");
}

}  // namespace
}  // namespace battletest
