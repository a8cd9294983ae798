// The hero team's talents in battle: stored levels to level templates, the kinds that change heroes at
// the start, the ones that react to health, casts and time, and the values they scale on shared
// templates for one battle only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillDealers.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeGroup.h"

namespace {

using battletest::Actor;
using Framework::Character::BattleEvents;
using Framework::Skills::SkillDealers;
using Framework::Talents::TalentLevels;
using Framework::Talents::TalentManager;

// Slot numbers within group 0, the first argument of the three-argument AddTalent. They mean
// nothing in other groups: slot 0 is the critical hit talent here but the low health talent in
// group 1.
constexpr int kCritSlot = 0, kTravelSlot = 1, kSkillDamageSlot = 2, kBonusHitSlot = 3, kPierceSlot = 4;

// A battle with one hero, one enemy and a talent manager. The manager comes last because some
// talents change heroes as soon as they are added, so the hero has to be registered by then.
struct TalentWorld {
    TalentWorld() {
        hero = bw.Spawn("talents/units/Hero", {-1, 0, 0});
        enemy = bw.Spawn("units/Enemy", {1, 0, 0});
        bw.Frames(2);  // the battlefield registers both
        manager = bw.world.Spawn("talents/Talents")->GetComponent<TalentManager>();
    }
    float Stat(const char* key) const { return hero->Attribute()->GetAttributeValue(key); }
    // A status given by a talent is filed under the instance id of the talent's own object, so
    // this id is what HasStatus needs. at() throws if the talent was not added.
    int TalentSource(size_t i) const { return manager->Talents().at(i)->gameObject()->GetInstanceID(); }
    // Returns the health the enemy lost, measured around a direct call to the dealer. No skill is
    // cast on the way; the tests pass -1 as the skill id for the basic attack.
    float Deal(Framework::Damage::DamageDealer* dealer, int skillId) {
        float before = enemy->Health()->CurrentHealth();
        bool lastHit = false;
        dealer->DealDamage(hero, enemy, skillId, lastHit);
        return before - enemy->Health()->CurrentHealth();
    }
    battletest::BattleWorld bw;
    Actor* hero = nullptr;
    Actor* enemy = nullptr;
    TalentManager* manager = nullptr;
};

TEST(TalentManager, StoredLevelNAddsTemplateNMinusOne) {
    struct Case {
        int storedLevel;
        float crit, armor;
        // Stored level 0 means the talent is not owned. Levels 1 and 2 use templates 0 and 1, and
        // level 3 would need a template 2 that does not exist, so nothing is added.
        size_t talents;
    } cases[] = {{0, 0, 0, 0}, {1, 0.05f, 0, 1}, {2, 0.1f, 5, 1}, {3, 0, 0, 0}};
    for (const Case& c : cases) {
        TalentWorld w;
        ASSERT_TRUE(w.hero && w.manager);
        // Read before the talents are added, so the checks compare gains and do not depend on the
        // hero's own values.
        float crit = w.Stat("crit"), armor = w.Stat("armor");
        w.manager->AddTeamTalents(0, TalentLevels{{c.storedLevel}, {}, {}});
        EXPECT_EQ(w.manager->Talents().size(), c.talents) << "stored level " << c.storedLevel;
        EXPECT_NEAR(w.Stat("crit") - crit, c.crit, 1e-4) << "stored level " << c.storedLevel;
        EXPECT_NEAR(w.Stat("armor") - armor, c.armor, 1e-4) << "stored level " << c.storedLevel;
    }
}

TEST(TalentManager, TheSameTalentTwiceActsTwiceAndUnknownSlotsAreRefused) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    float crit = w.Stat("crit");
    w.manager->AddTalent(0, kCritSlot, 0);
    w.manager->AddTalent(0, kCritSlot, 0);
    // Each copy gives 0.05, so two give 0.1.
    EXPECT_NEAR(w.Stat("crit") - crit, 0.1f, 1e-4);

    // Clears earlier lines so that the count below covers only the two refused calls, one with an
    // unknown slot and one with an unknown group.
    engine::Log::ClearRecent();
    w.manager->AddTalent(0, 99, 0);
    w.manager->AddTalent(7, 0, 0);
    const auto& lines = engine::Log::Recent();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("Talent id out of range") != std::string::npos; }),
              2);
    EXPECT_EQ(w.manager->Talents().size(), 2u);
    EXPECT_EQ(w.manager->SlotCount(0), 5);
}

TEST(TalentManager, ATeamWithoutHeroesInTheFieldGetsNothingAtTheStart) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    float enemyCrit = w.enemy->Attribute()->GetAttributeValue("crit");
    w.manager->AddTalent(1, 0, kCritSlot, 0);  // team 1: the enemy alone
    w.manager->AddTalent(5, 0, kCritSlot, 0);  // no such team
    EXPECT_NEAR(w.enemy->Attribute()->GetAttributeValue("crit") - enemyCrit, 0.05f, 1e-4);
    // The talent for the missing team is still listed although it reaches nobody, which makes two.
    EXPECT_EQ(w.manager->Talents().size(), 2u);
}

TEST(Talents, SkillDamageRaisesEverySkillButTheBasicAttack) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    auto* basic = SkillDealers::BasicAttackDealer(w.hero);
    auto* skill0 = SkillDealers::DealerOfSkill(w.hero, 0);
    ASSERT_TRUE(basic && skill0);
    // Both values are read from the live dealers before the talent and read again after it, so a
    // change shows without dealing damage.
    float basicBefore = basic->Source().Value(), skillBefore = skill0->Source().Value();
    w.manager->AddTalent(0, kSkillDamageSlot, 0);
    EXPECT_FLOAT_EQ(basic->Source().Value(), basicBefore);
    EXPECT_FLOAT_EQ(skill0->Source().Value(), skillBefore * 1.5f);
}

TEST(Talents, OneBonusBasicAttackHitPerCast) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    auto* basic = SkillDealers::BasicAttackDealer(w.hero);
    ASSERT_TRUE(basic);
    // Measured before the talent is added, since the very first hit afterwards is already a bonus
    // hit.
    float plain = w.Deal(basic, -1);
    w.manager->AddTalent(0, kBonusHitSlot, 0);
    // The first hit of the battle is a bonus hit (the defender takes twice as much), the next is not.
    EXPECT_FLOAT_EQ(w.Deal(basic, -1), plain * 2);
    EXPECT_FLOAT_EQ(w.Deal(basic, -1), plain);
    // Two casts before the next hit still arm a single bonus hit.
    Framework::Skills::BaseSkill* skill0 = w.hero->SkillEngine()->GetSkillById(0);
    // The casts are raised by hand because Deal does not cast. A bonus counted per cast would also
    // double the second hit below.
    BattleEvents::CastSkill(w.hero, skill0);
    BattleEvents::CastSkill(w.hero, skill0);
    EXPECT_FLOAT_EQ(w.Deal(basic, -1), plain * 2);
    EXPECT_FLOAT_EQ(w.Deal(basic, -1), plain);
    // Another unit's cast arms nothing.
    BattleEvents::CastSkill(w.enemy, skill0);
    EXPECT_FLOAT_EQ(w.Deal(basic, -1), plain);
}

TEST(Talents, ArmorPiercingStripsArmourForBasicAttacksOnly) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    // Gives the enemy armour to lose; with none, both hits would be equal and the comparison would
    // prove nothing.
    w.enemy->Attribute()->SetBaseValue("armor", 50);
    auto* basic = SkillDealers::BasicAttackDealer(w.hero);
    ASSERT_TRUE(basic);
    float armoured = w.Deal(basic, -1);
    w.manager->AddTalent(0, kPierceSlot, 0);
    float pierced = w.Deal(basic, -1);
    EXPECT_GT(pierced, armoured);
    // The armour is back once the hit is resolved.
    EXPECT_FLOAT_EQ(w.enemy->Attribute()->GetAttributeValue("armor"), 50);
}

TEST(Talents, LowHealthStatusComesAtTheThresholdAndGoesAboveIt) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddTalent(1, 0, 0);
    int source = w.TalentSource(0);
    int id = w.bw.IdOf(w.hero);
    auto* health = w.hero->Health();
    auto* statuses = w.hero->StatusEngine();
    // Exactly half already counts as low. The health is set first and the event raised after it,
    // because the talent looks at the health when it hears of the change.
    health->SetCurrentHealth(health->MaxHealth() * 0.5f);
    BattleEvents::HealthChange(id, 0);
    EXPECT_TRUE(statuses->HasStatus(source));
    // Still low: no second status once the first has run out.
    statuses->ClearStatuses(source, false);
    // The status was cleared by hand to stand for one that ran out. Staying at half health does
    // not bring it back; the health must first rise above the threshold, as it does at 0.8, and
    // then fall again, here to 0.3.
    BattleEvents::HealthChange(id, 0);
    EXPECT_FALSE(statuses->HasStatus(source));
    health->SetCurrentHealth(health->MaxHealth() * 0.8f);
    BattleEvents::HealthChange(id, 0);
    health->SetCurrentHealth(health->MaxHealth() * 0.3f);
    BattleEvents::HealthChange(id, 0);
    EXPECT_TRUE(statuses->HasStatus(source));
    health->SetCurrentHealth(health->MaxHealth());
    BattleEvents::HealthChange(id, 0);
    // Rising above the threshold also removes a status that is still running.
    EXPECT_FALSE(statuses->HasStatus(source));
}

TEST(Talents, PeriodicBuffReachesOnlyLowHeroesOncePerPeriod) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddTalent(1, 1, 0);
    int source = w.TalentSource(0);
    auto* statuses = w.hero->StatusEngine();
    w.bw.Frames(70);
    EXPECT_FALSE(statuses->HasStatus(source));  // full health
    w.hero->Health()->SetCurrentHealth(w.hero->Health()->MaxHealth() * 0.4f);
    // Counted from adding the talent, the hero is at full health for 70 frames and low from then
    // on. It must still lack the status at frame 100 and have it by 135, so the talent checks at
    // intervals instead of reacting to the drop at once.
    w.bw.Frames(30);
    EXPECT_FALSE(statuses->HasStatus(source));
    w.bw.Frames(35);
    EXPECT_TRUE(statuses->HasStatus(source));
}

TEST(Talents, TravelStatusAfterMovingTheDistance) {
    TalentWorld w;
    ASSERT_TRUE(w.manager);
    w.manager->AddTalent(0, kTravelSlot, 0);
    int source = w.TalentSource(0);
    w.bw.Frames(10);
    EXPECT_FALSE(w.hero->StatusEngine()->HasStatus(source));  // standing still
    auto* movement = w.hero->MovementEngine();
    // The move is given again every frame, and the loop stops as soon as the status appears, with
    // 120 frames as the limit.
    for (int i = 0; i < 120 && !w.hero->StatusEngine()->HasStatus(source); ++i) {
        movement->MoveDirection({0, 1, 0}, 2);
        w.bw.Frame();
    }
    EXPECT_TRUE(w.hero->StatusEngine()->HasStatus(source));
}

TEST(Talents, RuneBoostsComeFromThePristineValueAndEndWithTheBattle) {
    float pristine = 0;
    {
        TalentWorld w;
        ASSERT_TRUE(w.manager);
        // This is the shared template itself, not a spawned copy, so a change to its value would
        // reach every later user of it.
        auto* rune =
            w.bw.world.Template("talents/statuses/Rune")->GetComponent<Framework::Status::AttributeStatus>();
        ASSERT_TRUE(rune);
        pristine = rune->Value();
        w.manager->AddTalent(2, 0, 0);
        // One talent adds half of the pristine value. Two add half each and give 2.0 times, where
        // compounding would give 2.25.
        EXPECT_FLOAT_EQ(rune->Value(), pristine * 1.5f);
        // A second talent of the kind adds its own share; it does not compound on the first.
        w.manager->AddTalent(2, 0, 0);
        EXPECT_FLOAT_EQ(rune->Value(), pristine * 2.0f);
        // Destroying the manager ends the battle for its talents, and the frame after it lets the
        // removal run. w.manager must not be used from here on.
        engine::Destroy(w.manager->gameObject());
        w.bw.Frame();
        EXPECT_FLOAT_EQ(rune->Value(), pristine);
        // A later battle starts from the pristine value again.
        auto* next = w.bw.world.Spawn("talents/Talents")->GetComponent<TalentManager>();
        next->AddTalent(2, 0, 0);
        // Again exactly 1.5 times, so nothing from the first manager's two talents is left in the
        // template.
        EXPECT_FLOAT_EQ(rune->Value(), pristine * 1.5f);
    }
}

}  // namespace
