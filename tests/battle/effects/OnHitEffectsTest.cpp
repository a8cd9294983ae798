// The on-hit effects: the hit changes of the BEFORE kinds, the counter-hit, the limited buff, and the
// attribute-stealing effect: stacks per defender, the attacker's capped gain, and the
// hand-backs by time, by the defender's death after its delay, and by the attacker's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HitRecorder.h"
#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/effects/damage/StealthAttributeEffect.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace effectstest {
namespace {

using battletest::BattleWorld;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Damage::StealthAttributeEffect;

// Applies a stealing effect directly, without a dealer. No damage is dealt, so armour changes come
// from the effect alone and no unit dies by accident.
struct StealField {
    BattleWorld bw;
    // The initialiser uses bw, so bw must stay declared above it: members are built in the order
    // of their declaration.
    Actor* attacker = bw.Spawn("effects/units/Fighter");
    Actor* defender;
    StealthAttributeEffect* steal;
    StealField(const std::string& effect, const std::string& defenderUnit = "effects/units/Armored") {
        defender = bw.Spawn(defenderUnit, {1, 0, 0});
        steal = bw.world.Spawn<StealthAttributeEffect>("effects/effects/" + effect);
        bw.Frame();
    }
    // The value with its modifiers, which is where a steal shows up.
    float Armor(const Actor* a) const { return a->Attribute()->GetAttributeValue(AttributeKey::ARMOR); }
    void Hit(int n = 1) {
        for (int i = 0; i < n; ++i) steal->Apply(attacker, defender);
    }
};

TEST(StealEffect, EachStackTakesAShareFromTheDefenderAndGivesItsWorthToTheAttacker) {
    struct Case {
        const char* effect;
        const char* defender;
        int hits;
        float defenderArmor;
        float attackerArmor;
    };
    // "Armored" starts with 50 armour, so a stack takes 10 %, which is 5, and three take 15.
    // "Plated" starts with 60: two stacks take 12, but the attacker's gain stops at 10.
    // "StealRefresh" stays at one stack however often it hits.
    const Case cases[] = {
        {"Steal", "effects/units/Armored", 1, 45, 5},
        {"Steal", "effects/units/Armored", 3, 35, 15},  // -30 %, +15 flat
        {"Steal", "effects/units/Armored", 4, 35, 15},  // the limit is 3 stacks
        {"StealCapped", "effects/units/Plated", 1, 54, 6},
        {"StealCapped", "effects/units/Plated", 2, 48, 10},  // two full stacks lost, the gain capped at 10
        {"StealRefresh", "effects/units/Armored", 3, 45, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " x" + std::to_string(c.hits));
        StealField f(c.effect, c.defender);
        f.Hit(c.hits);
        EXPECT_NEAR(f.Armor(f.defender), c.defenderArmor, 1e-3f);
        EXPECT_NEAR(f.Armor(f.attacker), c.attackerArmor, 1e-3f);
        // The attacker has no armour of its own, so its armour and the effect's total gain must be
        // the same number.
        EXPECT_NEAR(f.steal->TotalGain(), c.attackerArmor, 1e-3f);
    }
}

TEST(StealEffect, AStealIsHandedBackItsDurationAfterItsLastStack) {
    StealField f("Steal");
    f.Hit(3);
    f.bw.Frames(60);  // 1 s
    f.Hit();          // at the limit: no new stack, the timer runs on
    // Now 175 frames, or about 2.92 s, after the third stack: just before the end. Ten more frames
    // make 3.08 s. Had the fourth hit restarted the timer, only 2.08 s would have passed by then
    // and the steal would still hold.
    f.bw.Frames(115);
    EXPECT_NEAR(f.Armor(f.defender), 35, 1e-3f);
    f.bw.Frames(10);  // 3 s after the third stack
    EXPECT_NEAR(f.Armor(f.defender), 50, 1e-3f);
    EXPECT_NEAR(f.Armor(f.attacker), 0, 1e-3f);
    // Steals are looked up by the defender's object id, and a finished one has to be gone from the
    // lookup, not just emptied.
    EXPECT_EQ(f.steal->GetStealInstance(f.defender->gameObject()->GetInstanceID()), nullptr);
}

// The check tells a restart from a long steal only while the effect's duration lies between 2.5 s
// and 5 s.
TEST(StealEffect, ARefreshingStealRestartsItsTimerOnEveryHit) {
    StealField f("StealRefresh");
    f.Hit();
    f.bw.Frames(150);
    f.Hit();
    f.bw.Frames(150);  // 5 s after the first hit, 2.5 s after the refresh
    EXPECT_NEAR(f.Armor(f.defender), 45, 1e-3f);
}

TEST(StealEffect, DeathsHandStealsBack) {
    {
        StealField f("StealDelayed");
        f.Hit(2);
        // Raises the death event by hand for the defender's id, so the reaction is tested without
        // a killing hit.
        BattleEvents::HealthZero(f.defender->gameObject()->GetInstanceID());
        // 50 frames are about 0.83 s and the 15 after them bring it to 1.08 s, so the effect's
        // delay has to end between the two.
        f.bw.Frames(50);
        EXPECT_NEAR(f.Armor(f.attacker), 10, 1e-3f);  // still held during the delay
        f.bw.Frames(15);
        EXPECT_NEAR(f.Armor(f.attacker), 0, 1e-3f);
    }
    {
        StealField f("StealDelayed");
        f.Hit(2);
        // No frame runs between this event and the checks, so both sides must be settled inside
        // the event itself.
        BattleEvents::HealthZero(f.attacker->gameObject()->GetInstanceID());
        EXPECT_NEAR(f.Armor(f.attacker), 0, 1e-3f);  // at once, whatever the delay
        EXPECT_NEAR(f.Armor(f.defender), 50, 1e-3f);
    }
}

// A dealer bound to the attacker's "attack" (10), with the listed effects, hitting physically (the
// fighters have no armour, evasion or criticals).
struct EffectField {
    BattleWorld bw;
    Actor* attacker = bw.Spawn("effects/units/Fighter");
    Actor* defender = bw.Spawn("effects/units/Fighter", {1, 0, 0});
    Framework::Damage::DamageDealer* dealer =
        bw.world.Create("Dealer")->AddComponent<Framework::Damage::DamageDealer>();
    // Effects are added in the order given, which matters where two of them queue a modifier for
    // the same attribute.
    EffectField(const std::vector<std::string>& effects) {
        for (const std::string& e : effects)
            dealer->AddEffect(bw.world.Spawn<Framework::Damage::BaseDamageEffect>("effects/effects/" + e));
        dealer->Source().SetType(Framework::Damage::DamageType::PHYSICAL);
        dealer->SetBaseDamageAttribute(attacker->Attribute());
        bw.Frame();
    }
    // Measures the health really lost instead of reading a message. The rows leave the defender at
    // least 45 health and hit for 20 at most, so no strike kills.
    float Strike() {
        const float before = defender->Health()->CurrentHealth();
        bool lastHit = false;
        dealer->DealDamage(attacker, defender, -1, lastHit);
        return before - defender->Health()->CurrentHealth();
    }
};

TEST(OnHitEffects, BeforeEffectsChangeTheHitAndOnlyTheFirstAttackModifierCounts) {
    struct Case {
        const char* name;
        std::vector<std::string> effects;
        float defenderHealth;
        bool debuffed;
        float damage;
    };
    // At 45 % health 55 % is lost, which holds two whole steps of 0.2, and each adds a tenth: 10
    // becomes 12. At 61 % only one step is complete, giving 11. With both buffs the first one's 15
    // stands, not the 20 of the second.
    const Case cases[] = {
        {"no effect", {}, 100, false, 10},
        {"health lost: none at full health", {"HealthLostBuff"}, 100, false, 10},
        {"health lost: two whole steps of 0.2 at 45 %", {"HealthLostBuff"}, 45, false, 12},
        {"health lost: a started step does not count", {"HealthLostBuff"}, 61, false, 11},
        {"debuff buff against a debuffed defender", {"DebuffBuff"}, 100, true, 15},
        {"debuff buff against a clean defender", {"DebuffBuff"}, 100, false, 10},
        {"the first queued attack modifier wins", {"DebuffBuff", "HealthBuff"}, 100, true, 15},
        {"the health buff alone doubles the attack", {"HealthBuff"}, 100, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectField f(c.effects);
        // Set before the strike, because the health-lost buff looks at the defender's health at
        // the moment of the hit.
        f.defender->Health()->SetCurrentHealth(c.defenderHealth);
        if (c.debuffed) {
            ASSERT_NE(
                f.defender->StatusEngine()->AddStatus(
                    f.attacker->gameObject(), 1, f.bw.world.Template("effects/statuses/Weakened"), false),
                nullptr);
        }
        EXPECT_NEAR(f.Strike(), c.damage, 1e-3f);
        // The attack is back at 10 after the strike, so the buff was a modifier for one hit and
        // not a lasting change.
        EXPECT_FLOAT_EQ(f.attacker->Attribute()->GetAttributeValue(AttributeKey::DAMAGE),
                        10);  // only for that hit
    }
}

// The counter-hit is half of the attack of 10, dealt to the attacker as raw damage: 100 - 5 = 95.
TEST(OnHitEffects, TheSelfReflectHitsTheAttackerBackAsSkill999) {
    EffectField f({"ReflectSelf"});
    auto* rec = f.bw.world.Create("HitRecorder")->AddComponent<HitRecorder>();
    rec->Listen();
    EXPECT_NEAR(f.Strike(), 10, 1e-3f);
    EXPECT_FLOAT_EQ(f.attacker->Health()->CurrentHealth(), 95);  // half of its attack, raw
    bool counter = false;
    // Looks through all lines because the strike itself also raises a "damresult". The damages
    // here are 10.00 and 5.00, so "999" can only match the skill.
    for (const std::string& line : rec->heard)
        if (line.rfind("damresult", 0) == 0 && line.find("999") != std::string::npos) counter = true;
    EXPECT_TRUE(counter) << testing::PrintToString(rec->heard);
}

TEST(OnHitEffects, ALimitedBuffServesItsUsesUntilTheNextReset) {
    BattleWorld bw;
    Actor* attacker = bw.Spawn("effects/units/Fighter");
    Actor* defender = bw.Spawn("effects/units/Armored", {1, 0, 0});
    auto* limit = bw.world.Spawn<Framework::Damage::LimitUseTempAttribute>("effects/effects/LimitUse");
    bw.Frame();
    // The buff has to be in place before the damage is worked out, so it must run with the BEFORE
    // group.
    EXPECT_EQ(limit->Order(), Framework::Damage::ApplyingOrder::BEFORE);
    for (int i = 0; i < 3; ++i) limit->Apply(attacker, defender);
    // Three applications count as one use: once the limit is reached, further ones are not
    // counted.
    EXPECT_EQ(limit->Count(), 1);
    limit->Reset();
    limit->Apply(attacker, defender);
    EXPECT_EQ(limit->Count(), 1);
}

}  // namespace
}  // namespace effectstest
