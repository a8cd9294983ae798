// The shield and immunity statuses on real heroes: shields absorb before health and take back only
// what is left of their own, immunities switch on and off, and invincibility comes back as it was.
#include <gtest/gtest.h>

#include "LabField.h"
#include "battle/actors/IShield.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/status/ImmunityStatuses.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace effectstest {
namespace {

using Framework::Character::IShield;
using Framework::Damage::DamageType;

// Returns the health lost, not the shield used up, so 0 means the hit was absorbed or blocked.
// Evasion is switched off so that a miss cannot pass for protection, and there is no attacker.
float Hit(Actor* defender, float value, DamageType type = DamageType::RAW) {
    Framework::Damage::DamageSource s;
    s.SetType(type);
    s.SetValue(value);
    s.SetCannotEvade(true);
    bool lastHit = false, crit = false;
    const float before = LabField::Hp(defender);
    defender->DamageCalculator()->CalculateDamage(defender, nullptr, s, lastHit, crit);
    return before - LabField::Hp(defender);
}

TEST(ShieldStatuses, ADreamShieldAddsOnTopAbsorbsFirstAndTakesBackOnlyWhatIsLeftOfItsOwn) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    auto* shield = dynamic_cast<IShield*>(unit->Health());
    ASSERT_NE(shield, nullptr);
    shield->SetCurrentShield(50);  // from another source
    // Read before the status is given, because both later armor checks compare with this value:
    // times 1.2 while the shield runs, and exactly this again after the clear.
    const float armor = unit->Attribute()->GetAttributeValue(AttributeKey::ARMOR);
    BaseStatus* dream = f.Give(unit, "status/Status_DreamShield");
    ASSERT_NE(dream, nullptr);
    // The status gives 40 flat plus 10 % of 1000 maximum health, 140 in all. On top of the 50
    // already there that makes 190, so the hit of 100 below leaves 90.
    EXPECT_FLOAT_EQ(shield->CurrentShield(), 50 + 40 + 0.1f * 1000);
    EXPECT_FLOAT_EQ(unit->Attribute()->GetAttributeValue(AttributeKey::ARMOR), armor * 1.2f);
    EXPECT_FLOAT_EQ(Hit(unit, 100), 0);  // all absorbed
    EXPECT_FLOAT_EQ(shield->CurrentShield(), 90);
    unit->StatusEngine()->ClearStatus(dream, true);
    // 140 given, 90 left in all: the other source's 50 went first, so nothing of it remains here.
    EXPECT_FLOAT_EQ(shield->CurrentShield(), 0);
    EXPECT_FLOAT_EQ(unit->Attribute()->GetAttributeValue(AttributeKey::ARMOR), armor);

    // Second round, with no hit in between: 50 + 140 = 190, and the clear takes its full 140 back.
    // This time the status is cleared by its type instead of by pointer.
    shield->SetCurrentShield(50);
    ASSERT_NE(f.Give(unit, "status/Status_DreamShield"), nullptr);
    unit->StatusEngine()->ClearStatuses<Framework::Status::DreamShield>(true);
    EXPECT_FLOAT_EQ(shield->CurrentShield(), 50);  // unused: the other source's shield stays
}

TEST(ShieldStatuses, ATypedShieldScalesWithAttackAbsorbsItsTypeAndEndsWhenUsedUp) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    ASSERT_NE(f.Give(unit, "status/Status_MagicShield"), nullptr);
    // 50 flat plus half of 100 attack is 100. Scaling with the 1000 health instead would give 550.
    const float amount = 50 + 0.5f * 100;  // the hero's attack, not its health
    EXPECT_FLOAT_EQ(unit->Health()->GetShieldDamageType(DamageType::MAGIC), amount);
    EXPECT_GT(Hit(unit, 30, DamageType::RAW), 0);  // another type passes
    EXPECT_FLOAT_EQ(unit->Health()->GetShieldDamageType(DamageType::MAGIC), amount);
    // The amount is emptied directly and ClearStatus is not called: the status has to end by
    // itself, and it gets one frame to do so.
    unit->Health()->SetShieldDamageType(DamageType::MAGIC, 0);  // used up
    f.world.Frame();
    EXPECT_FALSE(unit->StatusEngine()->HasStatus<Framework::Status::DamageProtectionShield>());
}

TEST(ShieldStatuses, ImmunitiesSwitchOnWhileTheyRunAndOffAtTheirEnd) {
    struct Case {
        const char* status;
        DamageType blocked;
    };
    // Two of the statuses block the same damage type, so each case builds its own field and a
    // block cannot carry over from the case before.
    for (Case c : {Case{"Status_ImmunePhysicalDamage", DamageType::PHYSICAL},
                   Case{"Status_ImmuneMagicalDamage", DamageType::MAGIC},
                   Case{"Status_MagicResistance", DamageType::MAGIC}}) {
        SCOPED_TRACE(c.status);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        f.world.Frame();
        BaseStatus* s = f.Give(unit, std::string("status/") + c.status);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(Hit(unit, 300, c.blocked), 0);
        unit->StatusEngine()->ClearStatus(s, true);
        // The same hit as above, now without the status. It only has to cost some health, so the
        // check does not depend on how much the unit's attributes reduce it.
        EXPECT_GT(Hit(unit, 300, c.blocked), 0);
    }
}

TEST(ShieldStatuses, ImmunityToNegativesClearsThemAndRefusesNewOnes) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    // Given first so that the immunity has something to clear. The list read below must then hold
    // the immunity alone, which shows the slow is gone.
    ASSERT_NE(f.Give(unit, "status/Status_Slow"), nullptr);
    BaseStatus* immune = f.Give(unit, "status/Status_ImmuneNegativeStatus");
    ASSERT_NE(immune, nullptr);
    EXPECT_EQ(UnitLocks::Read(*unit).statuses, std::vector<std::string>{"ImmuneNegativeStatus"});
    EXPECT_EQ(f.Give(unit, "status/Status_Poison"), nullptr);
    unit->StatusEngine()->ClearStatus(immune, true);
    EXPECT_NE(f.Give(unit, "status/Status_Poison"), nullptr);
}

TEST(ShieldStatuses, RemovingInvincibilityGivesBackWhatItFound) {
    // Both starting values are needed: with true the status has something to switch off, and with
    // false its end must not simply switch invincibility on.
    for (bool wasInvincible : {false, true}) {
        SCOPED_TRACE(wasInvincible);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        f.world.Frame();
        unit->Health()->SetInvincible(wasInvincible);
        BaseStatus* s = f.Give(unit, "status/Status_RemoveInvincible");
        ASSERT_NE(s, nullptr);
        f.world.Frame();
        EXPECT_FALSE(unit->Health()->Invincible());
        unit->StatusEngine()->ClearStatus(s, true);
        EXPECT_EQ(unit->Health()->Invincible(), wasInvincible);
    }
}

TEST(ShieldStatuses, VulnerableAndLongerDebuffsChangeWhatComesNext) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    BaseStatus* vulnerable = f.Give(unit, "status/Status_Vulnerable");
    ASSERT_NE(vulnerable, nullptr);
    EXPECT_TRUE(vulnerable->IsNegative());  // whatever the template says
    EXPECT_FLOAT_EQ(unit->Attribute()->GetAttributeValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER), 1.3f);
    // The order of these three adds is the point of the test: the slow comes before the longer
    // debuffs and keeps its 3 s, the poison comes after and gets 4 * 1.5 = 6 s.
    BaseStatus* early = f.Give(unit, "status/Status_Slow");
    ASSERT_NE(f.Give(unit, "status/Status_LongerDebuffs"), nullptr);
    BaseStatus* late = f.Give(unit, "status/Status_Poison");
    ASSERT_TRUE(early && late);
    EXPECT_FLOAT_EQ(early->Duration(), 3);        // placed before: unchanged
    EXPECT_FLOAT_EQ(late->Duration(), 4 * 1.5f);  // placed while it runs: +50 %
}

}  // namespace
}  // namespace effectstest
