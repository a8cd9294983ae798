// One hit from the dealer to the health part: the battle-bus order of each form, the formula's values,
// the dealer's binding, copying and on-hit effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HitRecorder.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageCalculator.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/StatusDamageEffect.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeModifier.h"

namespace effectstest {
namespace {

using battletest::BattleWorld;
using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Framework::Damage::ApplyingOrder;
using Framework::Damage::BaseDamageEffect;
using Framework::Damage::DamageDealer;
using Framework::Damage::DamageType;
using Framework::Damage::MethodType;
using Lines = std::vector<std::string>;

// An on-hit effect that writes its order into a log.
class HitLogEffect : public BaseDamageEffect {
public:
    // Stays null unless a test points it at its own vector. An effect without a log can still sit
    // on a dealer and writes nothing.
    std::vector<std::string>* log = nullptr;
    // Reads its order at the moment it is applied, so the logged word shows which group the dealer
    // ran it in. An effect that never calls SetOrder logs "effect.after", which the tests below
    // rely on as the default.
    void Apply(Actor*, Actor*) override {
        if (log) log->push_back(Order() == ApplyingOrder::BEFORE ? "effect.before" : "effect.after");
    }
};

// One attacker, one defender, a dealer and a recorder in a world of their own. The tests build a
// new Arena per table row, so attributes, immunities, lost health and queued modifiers of one row
// can't reach the next.
struct Arena {
    BattleWorld bw;
    Actor* attacker;
    Actor* defender;
    DamageDealer* dealer;
    HitRecorder* rec;
    // The recorder starts listening only after both units are spawned. The killing rows expect
    // "hzero" ahead of "dtd", which needs the health part's handler to run before the recorder's,
    // so keep the spawns first.
    Arena(const std::string& defenderPath = "effects/units/Fighter") {
        attacker = bw.Spawn("effects/units/Fighter", {-1, 0, 0});
        defender = bw.Spawn(defenderPath, {1, 0, 0});
        dealer = bw.world.Create("Dealer")->AddComponent<DamageDealer>();
        rec = bw.world.Create("HitRecorder")->AddComponent<HitRecorder>();
        rec->Listen();
        bw.Frame();
    }
    void Set(Actor* a, const char* key, float v) { a->Attribute()->SetBaseValue(key, v); }
    // The damage the last "damresult" carried (NaN when none was heard).
    float LastResult() const {
        // Walks from the newest line back, so after several hits the latest one is read. The
        // prefix with its space is 10 characters long, and stof stops at the next space:
        // "damresult 15.00 5" gives "15.00 5" and then 15.
        for (auto it = rec->heard.rbegin(); it != rec->heard.rend(); ++it)
            if (it->rfind("damresult ", 0) == 0) return std::stof(it->substr(10));
        // NaN fails any EXPECT_NEAR, so a hit that raised no "damresult" can't pass for a result
        // of 0.
        return NAN;
    }
};

// Runs the three DealDamage overloads against the same recorder and compares the complete list of
// messages, so an extra, missing or swapped message fails the row.
TEST(DamageHitOrder, EventSequencePerForm) {
    enum Form { PLAIN, LAST_HIT, CRIT };
    struct Case {
        // Not only a label: the check on the crit flag at the end of the loop compares this text,
        // so renaming the critical row changes what is expected of it.
        const char* name;
        Form form;
        float value;
        // Runs after the value is set and before the recorder is cleared. Null means the plain
        // Arena is used as it is.
        std::function<void(Arena&)> setup;
        // The expected return value of DealDamage. It is false for an evaded, immune or dead
        // target, even where some messages were still raised on the way.
        bool landed;
        Lines expected;
    };
    // The fighter has 100 health, so rows with a value of 100 kill and rows with 10 don't. The
    // critical row reaches 15.00 because the multiplier is 1.5 when "crit mul" is left alone.
    const Case cases[] = {
        {"plain form: no begincal", PLAIN, 10, nullptr, true, {"damresult 10.00 5", "dtd 10.00"}},
        {"crit form with a critical",
         CRIT,
         10,
         [](Arena& a) { a.Set(a.attacker, "crit", 1); },
         true,
         {"begincal 5", "crit", "damresult 15.00 5", "dtd 15.00"}},
        // "hzero" is raised inside "dtd" by the health part, which heard "dtd" before this recorder did.
        {"last-hit form, killing hit",
         LAST_HIT,
         100,
         nullptr,
         true,
         {"begincal 5", "damresult 100.00 5", "hzero", "dtd 100.00", "killby 5"}},
        {"life steal and hurt",
         CRIT,
         10,
         [](Arena& a) {
             // Half of the 10 damage returns to the attacker, hence "hchange 5.00". It is expected
             // before "damresult", so life steal is settled before the result is announced.
             a.Set(a.attacker, "life steal", 0.5f);
             a.Set(a.attacker, "hurt chance", 1);
         },
         true,
         {"begincal 5", "hchange 5.00", "hurt", "damresult 10.00 5", "dtd 10.00"}},
        {"evaded",
         CRIT,
         10,
         [](Arena& a) { a.Set(a.defender, "evasion", 1); },
         false,
         {"begincal 5", "evade", "damresult 0.00 5"}},
        {"immune to the type",
         CRIT,
         10,
         [](Arena& a) { a.defender->DamageCalculator()->SetImmuneDamageType(DamageType::PHYSICAL, true); },
         false,
         {"begincal 5"}},
        {"reflected: no damresult",
         PLAIN,
         10,
         [](Arena& a) { a.dealer->Source().IsReflected = true; },
         true,
         {"dtd 10.00"}},
        {"dead target: nothing at all", CRIT, 10, [](Arena& a) { a.defender->SetDie(true); }, false, {}},
        {"reflected killing hit: dtd and killby without damresult",
         PLAIN,
         100,
         [](Arena& a) { a.dealer->Source().IsReflected = true; },
         true,
         {"hzero", "dtd 100.00", "killby 5"}},
        {"magic: life steal and hurt, never a critical or an evasion",
         CRIT,
         10,
         [](Arena& a) {
             // A chance of 1 would make both a critical and an evasion certain for a physical hit.
             // Their absence from the expected list therefore comes from the type and not from
             // luck.
             a.dealer->Source().SetType(DamageType::MAGIC);
             a.Set(a.attacker, "crit", 1);
             a.Set(a.defender, "evasion", 1);
             a.Set(a.attacker, "life steal", 0.5f);
             a.Set(a.attacker, "hurt chance", 1);
         },
         true,
         {"begincal 5", "hchange 5.00", "hurt", "damresult 10.00 5", "dtd 10.00"}},
        {"raw: no roll at all",
         LAST_HIT,
         10,
         [](Arena& a) {
             // Raw damage also skips the hurt roll, which the magic row above still makes: with
             // "hurt chance" at 1 no "hurt" is expected here.
             a.dealer->Source().SetType(DamageType::RAW);
             a.Set(a.attacker, "crit", 1);
             a.Set(a.defender, "evasion", 1);
             a.Set(a.attacker, "hurt chance", 1);
         },
         true,
         {"begincal 5", "damresult 10.00 5", "dtd 10.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        a.dealer->Source().SetValue(c.value);
        if (c.setup) c.setup(a);
        // Drops whatever the spawning and the setup raised, leaving only the messages of the hit
        // itself.
        a.rec->Clear();
        // Both flags start false and the plain form has no parameter for them, so they stay false
        // in its rows even when the hit kills.
        bool lastHit = false, crit = false, landed = false;
        if (c.form == PLAIN) landed = a.dealer->DealDamage(a.attacker, a.defender, 5);
        if (c.form == LAST_HIT) landed = a.dealer->DealDamage(a.attacker, a.defender, 5, lastHit);
        if (c.form == CRIT) landed = a.dealer->DealDamage(a.attacker, a.defender, 5, lastHit, crit);
        EXPECT_EQ(a.rec->heard, c.expected);
        EXPECT_EQ(landed, c.landed);
        // Only the last-hit rows can expect true. The killing plain row has nowhere to report it,
        // and every crit row uses a value of 10 against 100 health.
        EXPECT_EQ(lastHit, c.form == LAST_HIT && c.value >= 100);
        EXPECT_EQ(crit, std::string(c.name) == "crit form with a critical");
    }
}

// The first hit of 150 kills the defender with its 100 health. The second one meets a fallen
// target and has to end before any message is raised.
TEST(DamageHitOrder, SecondHitOnTheFallenReturnsFalseSilently) {
    Arena a;
    a.dealer->Source().SetValue(150);
    bool lastHit = false, crit = false;
    EXPECT_TRUE(a.dealer->DealDamage(a.attacker, a.defender, -1, lastHit, crit));
    EXPECT_TRUE(lastHit);
    a.rec->Clear();
    EXPECT_FALSE(a.dealer->DealDamage(a.attacker, a.defender, -1, lastHit, crit));
    // The flag was true after the first hit, so false here proves that a refused call still resets
    // it rather than leaving the old answer.
    EXPECT_FALSE(lastHit);
    EXPECT_TRUE(a.rec->heard.empty());
}

// Reads the calculated damage from the "damresult" message, not from the defender's health, so a
// result isn't limited by the health that is left.
TEST(DamageFormula, ValuesOfOneHit) {
    struct Case {
        const char* name;
        const char* defenderPath;
        DamageType type;
        float value;
        std::function<void(Arena&)> setup;
        float expected;
    };
    // For physical hits the floor of 2 applies to small results, as 1 and 1.5 both become 2, but a
    // receive multiplier of 0 still ends at 0. The health share is added after the formula: 10
    // plus 5 % of 100 health is 15. Hit-counting health turns physical and magic hits into 1,
    // while raw hits keep their 50.
    const Case cases[] = {
        {"armour 100, pen 0.3", "effects/units/Fighter", DamageType::PHYSICAL, 100,
         [](Arena& a) {
             // Penetration leaves 100 * (1 - 0.3) = 70 armour, so the divisor is 170 and the
             // result about 58.82.
             a.Set(a.defender, "armor", 100);
             a.Set(a.attacker, "armor pen", 0.3f);
         },
         100.0f * 100.0f / 170.0f},
        {"penetration above 1 clamps armour at 0", "effects/units/Fighter", DamageType::PHYSICAL, 40,
         [](Arena& a) {
             // The factor 1 - 2 would turn the armour into -100. Held at 0, it leaves the hit its
             // full 40 instead of raising it.
             a.Set(a.defender, "armor", 100);
             a.Set(a.attacker, "armor pen", 2);
         },
         40},
        {"floor of 2 for a tiny hit", "effects/units/Fighter", DamageType::PHYSICAL, 1, nullptr, 2},
        {"floor of 2 for 1.5", "effects/units/Fighter", DamageType::PHYSICAL, 1.5f, nullptr, 2},
        {"critical with crit mul 2", "effects/units/Fighter", DamageType::PHYSICAL, 10,
         [](Arena& a) {
             // A chance of 1 makes the critical certain, and the attacker's own multiplier
             // replaces the usual 1.5: 10 * 2 = 20.
             a.Set(a.attacker, "crit", 1);
             a.Set(a.attacker, "crit mul", 2);
         },
         20},
        {"health share after the formula", "effects/units/Fighter", DamageType::PHYSICAL, 10,
         [](Arena& a) { a.dealer->Source().SetDamageHealthPercentage(0.05f); }, 15},
        {"magic halved by antimagic 0.5", "effects/units/Fighter", DamageType::MAGIC, 10,
         [](Arena& a) { a.Set(a.defender, "antimagic", 0.5f); }, 5},
        {"magic: boss receive mul applies to anyone", "effects/units/Fighter", DamageType::MAGIC, 10,
         [](Arena& a) { a.Set(a.defender, "boss dmg receive mul", 0.5f); }, 5},
        {"physical: boss receive mul only for a Boss", "effects/units/Fighter", DamageType::PHYSICAL, 10,
         [](Arena& a) { a.Set(a.defender, "boss dmg receive mul", 0.5f); }, 10},
        {"raw has no floor", "effects/units/Fighter", DamageType::RAW, 1, nullptr, 1},
        {"dmg receive mul 0 gives 0", "effects/units/Fighter", DamageType::PHYSICAL, 10,
         [](Arena& a) { a.Set(a.defender, "dmg receive mul", 0); }, 0},
        {"zero over zero armour ratio is a number", "effects/units/Fighter", DamageType::PHYSICAL, 0, nullptr,
         2},
        {"no dmg receive mul: physical taken as 1", "effects/units/NoReceiveMul", DamageType::PHYSICAL, 10,
         nullptr, 10},
        {"no dmg receive mul: magic taken as 1", "effects/units/NoReceiveMul", DamageType::MAGIC, 10, nullptr,
         10},
        {"hit-counting health: physical is 1", "units/HitCounter", DamageType::PHYSICAL, 50, nullptr, 1},
        {"hit-counting health: magic is 1", "units/HitCounter", DamageType::MAGIC, 50, nullptr, 1},
        {"hit-counting health: raw is D", "units/HitCounter", DamageType::RAW, 50, nullptr, 50},
        {"hit-counting health ignored", "units/HitCounter", DamageType::PHYSICAL, 50,
         [](Arena& a) { a.dealer->Source().SetIgnoreHealthHit(true); }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a(c.defenderPath);
        a.dealer->Source().SetType(c.type);
        a.dealer->Source().SetValue(c.value);
        if (c.setup) c.setup(a);
        a.rec->Clear();
        // Expects true in every row, including the one whose result is 0: a hit reduced to nothing
        // still counts as landed.
        EXPECT_TRUE(a.dealer->DealDamage(a.attacker, a.defender, 0));
        // The recorder prints two decimals, so 58.8235 comes back as 58.82. A tolerance much
        // tighter than 0.01 would fail on the rounding alone.
        EXPECT_NEAR(a.LastResult(), c.expected, 0.01f);
        const bool dtd = std::any_of(a.rec->heard.begin(), a.rec->heard.end(),
                                     [](const std::string& l) { return l.rfind("dtd ", 0) == 0; });
        // "dtd" reaches the health part only for damage above 0. The row with a receive multiplier
        // of 0 has a "damresult" but must have no "dtd".
        EXPECT_EQ(dtd, c.expected > 0);
    }
}

// Modifiers for both sides are queued on the defender's calculator and are meant for the next hit.
// A hit refused by immunity must use them up as well, or they would change the following one.
TEST(DamageFormula, RefusedHitEmptiesTheQueuedModifiers) {
    Arena a;
    auto* calc = a.defender->DamageCalculator();
    calc->SetImmuneDamageType(DamageType::PHYSICAL, true);
    calc->AddDefenderTemporaryModifier("armor",
                                       std::make_shared<AttributeModifier>(1000, AttributeModType::Flat));
    // Left in the queue, this would make the second hit a certain critical, and the 1000 armour
    // above would cut it far below 10.
    calc->AddAttackerTemporaryModifier("crit",
                                       std::make_shared<AttributeModifier>(1, AttributeModType::Flat));
    a.dealer->Source().SetValue(10);
    EXPECT_FALSE(a.dealer->DealDamage(a.attacker, a.defender, 0));
    calc->SetImmuneDamageType(DamageType::PHYSICAL, false);
    a.rec->Clear();
    EXPECT_TRUE(a.dealer->DealDamage(a.attacker, a.defender, 0));
    EXPECT_NEAR(a.LastResult(), 10, 0.01f);  // neither the armour nor the critical of the refused hit
    EXPECT_FLOAT_EQ(a.defender->Attribute()->GetAttributeValue("armor"), 0);
}

// Two modifiers for the same name don't add up. With 100 and 900 together the armour would be 1000
// and the result 100 * 100 / 1100, about 9.09, instead of 50.
TEST(DamageFormula, QueuedModifiersLastOneHitAndTheFirstPerNameWins) {
    Arena a;
    auto* calc = a.defender->DamageCalculator();
    calc->AddDefenderTemporaryModifier("armor",
                                       std::make_shared<AttributeModifier>(100, AttributeModType::Flat));
    calc->AddDefenderTemporaryModifier("armor",
                                       std::make_shared<AttributeModifier>(900, AttributeModType::Flat));
    a.dealer->Source().SetValue(100);
    a.dealer->DealDamage(a.attacker, a.defender, 0);
    EXPECT_NEAR(a.LastResult(), 50, 0.01f);  // 100 * 100 / 200
    EXPECT_FLOAT_EQ(a.defender->Attribute()->GetAttributeValue("armor"), 0);
    // The queue is empty by now, so the full 100 is reported although the first hit left the
    // defender only 50 health.
    a.dealer->DealDamage(a.attacker, a.defender, 0);
    EXPECT_NEAR(a.LastResult(), 100, 0.01f);
}

// Covers the dealer's link to an attribute group first, then what CopyData takes over and what the
// receiving dealer keeps.
TEST(DamageDealerBinding, FollowsAttackAndCopiesWithoutDuplicateEffects) {
    Arena a;
    // Binding takes over the present attack of 10 at once, and later changes follow without
    // another call.
    a.dealer->SetBaseDamageAttribute(a.attacker->Attribute());
    EXPECT_FLOAT_EQ(a.dealer->Source().Value(), 10);
    a.Set(a.attacker, "attack", 25);
    EXPECT_FLOAT_EQ(a.dealer->Source().Value(), 25);
    // Unbinding keeps the last value seen. The attack of 40 set next no longer arrives, so the
    // dealer stays at 25.
    a.dealer->SetBaseDamageAttribute(nullptr);
    a.Set(a.attacker, "attack", 40);
    EXPECT_FLOAT_EQ(a.dealer->Source().Value(), 25);

    auto* effect = a.bw.world.Create("Effect")->AddComponent<HitLogEffect>();
    a.dealer->AddEffect(effect);
    a.dealer->Source().SetType(DamageType::MAGIC);
    a.dealer->SetOwner(a.attacker);
    auto* copy = a.bw.world.Create("Copy")->AddComponent<DamageDealer>();
    // The copy already holds the effect that CopyData is about to bring. One entry afterwards
    // shows that copying skips known effects, unlike AddEffect, which accepts the same one twice.
    copy->AddEffect(effect);
    copy->Source().AddModifier(std::make_shared<AttributeModifier>(5, AttributeModType::Flat));
    copy->CopyData(*a.dealer);
    EXPECT_EQ(copy->DamageEffects().size(), 1u);
    EXPECT_EQ(copy->Source().Type(), DamageType::MAGIC);
    EXPECT_EQ(copy->Owner(), a.attacker);
    // Only the base is taken over. The copy's flat 5 isn't part of it and is added on top: 25 + 5
    // = 30.
    EXPECT_FLOAT_EQ(copy->Source().BaseDamage(), 25);
    EXPECT_FLOAT_EQ(copy->Source().Value(), 30);  // its own modifier still on top
}

TEST(DamageDealerEffects, BeforeAlwaysAfterOnlyWhenLanded) {
    Arena a;
    std::vector<std::string> log;
    auto* before = a.bw.world.Create("Before")->AddComponent<HitLogEffect>();
    before->SetOrder(ApplyingOrder::BEFORE);
    before->log = &log;
    auto* after = a.bw.world.Create("After")->AddComponent<HitLogEffect>();
    after->log = &log;
    // Added ahead of the BEFORE effect on purpose: the expected log shows that the order value
    // decides the sequence, not the place in the list.
    a.dealer->AddEffect(after);
    a.dealer->AddEffect(before);
    a.dealer->AddEffect(after);  // twice: applies twice
    a.dealer->Source().SetValue(10);
    a.dealer->DealDamage(a.attacker, a.defender, 0);
    EXPECT_EQ(log, (Lines{"effect.before", "effect.after", "effect.after"}));

    log.clear();
    // An evaded hit doesn't land, so the two "after" entries stay silent, while the BEFORE effect
    // has already run by the time the evasion is rolled.
    a.Set(a.defender, "evasion", 1);
    EXPECT_FALSE(a.dealer->DealDamage(a.attacker, a.defender, 0));
    EXPECT_EQ(log, (Lines{"effect.before"}));

    log.clear();
    // Takes out one entry of the two, which is why the list still has 2 effects at the end: one
    // "after" and the "before".
    a.dealer->RemoveEffect(after);
    a.dealer->SetCanApplyEffect(false);
    // The hit can land again, so the empty log is due to the switch alone. The switch silences
    // both groups but leaves the list as it is.
    a.Set(a.defender, "evasion", 0);
    a.dealer->DealDamage(a.attacker, a.defender, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a.dealer->DamageEffects().size(), 2u);
}

// Each row sets chance and evasion to 0 or 1, so no outcome depends on a random roll.
TEST(DamageDealerEffects, StatusEffectMarksLandedHitsAsOneSource) {
    struct Case {
        const char* name;
        float chance;
        float evasion;
        int hits;
        int slows;
    };
    const Case cases[] = {
        {"a landed hit places the status", 1, 0, 1, 1},
        {"an evaded hit places nothing", 1, 1, 1, 0},
        {"a failed chance places nothing", 0, 0, 3, 0},
        {"a second hit refreshes the first copy", 1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        auto* effect = a.bw.world.Create("SlowOnHit")->AddComponent<Framework::Damage::StatusDamageEffect>();
        effect->SetStatusPrefab(a.bw.world.Template("effects/statuses/Slow"));
        effect->SetChance(c.chance);
        a.dealer->AddEffect(effect);
        // A tiny value keeps the defender alive through all hits of a row: even at the floor of 2,
        // three hits take 6 of 100 health.
        a.dealer->Source().SetValue(1);
        a.Set(a.defender, "evasion", c.evasion);
        for (int i = 0; i < c.hits; ++i) a.dealer->DealDamage(a.attacker, a.defender, -1);
        Framework::Character::IStatusEngine* statuses = a.defender->StatusEngine();
        // Has to be an ASSERT, because front() below must not be reached with an empty list when a
        // status was expected.
        ASSERT_EQ(static_cast<int>(statuses->Statuses().size()), c.slows);
        if (c.slows == 0) continue;
        const auto* slow = statuses->Statuses().front().Get();
        EXPECT_EQ(slow->SourceObject(), a.attacker->gameObject());
        // The status carries the id of the effect's object, while its source object is the
        // attacker. Repeated hits thus bring the same pair, and two of them leave a single status.
        EXPECT_EQ(slow->SourceId, effect->gameObject()->GetInstanceID());
    }
}

}  // namespace
}  // namespace effectstest

// Stands outside the namespaces and names the class in full. The unnamed namespace around it needs
// no mention, since its members are visible through effectstest within this source file.
ENGINE_COMPONENT(effectstest::HitLogEffect);
