// The skill-level upgraders of Genling, Simon, Azula, Genji, Chiu and Wuku on their real hero templates:
// every skill slot is filed, every row finds its target, a level index writes its table's value where
// the row says, and the rows that add something do it once however often the level is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../effects/LabField.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/SkillVariation.h"
#include "battle/skills/buffs/HealthBuffs.h"
#include "battle/skills/buffs/StatusSkills.h"
#include "battle/skills/field/Aura.h"
#include "battle/skills/strikes/BoneChain.h"
#include "battle/skills/triggers/CastOnHit.h"
#include "battle/skills/triggers/ResetCooldownOnKillPassive.h"
#include "battle/skills/upgraders/AzulaSkillUpgrader.h"
#include "battle/skills/upgraders/ChiuLevelUpgrader.h"
#include "battle/skills/upgraders/GenjiSkillUpgrader.h"
#include "battle/skills/upgraders/GenlingSkillUpgrader.h"
#include "battle/skills/upgraders/SimonSkillUpgrader.h"
#include "battle/skills/upgraders/WukuSkillUpgrader.h"
#include "battle/tasks/AreaDamageTask.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "battle/tasks/nodes/SpawnSurface.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/attributes/MinionAttributePercentage.h"

namespace {

using effectstest::LabField;
using Framework::Character::Actor;
using Framework::Skills::BaseLevelUpgrader;
namespace Attr = BrackwynGames::Attributes;
namespace Skills = Framework::Skills;
namespace Status = Framework::Status;
namespace Damage = Framework::Damage;

// The path picks the template to spawn; the name only labels failures in the trace.
struct Hero {
    std::string path;
    const char* name;
};

const Hero kHeroes[] = {{"units/heroes/Hero_Genling", "Genling"}, {"units/heroes/Hero_Simon", "Simon"},
                        {"units/heroes/Hero_Azula", "Azula"},     {"units/heroes/Hero_Genji", "Genji"},
                        {"units/heroes/Hero_Chiu", "Chiu"},       {"units/heroes/Hero_Wuku", "Wuku"}};

// One hero of the content on the lab field, through its first frame.
struct HeroField {
    // A failed spawn leaves hero null and skips the frame. The accessors below dereference hero
    // unchecked, so each test asserts it before calling them.
    explicit HeroField(const std::string& path) {
        hero = f.Spawn(path, {-1, -0.5f, 0});
        if (hero) f.world.Frame();
    }
    // The path is relative to the hero's root. The result is null when the child is missing or has
    // no T, and the probes use it unchecked, so a wrong path in a row crashes the test instead of
    // failing an expectation.
    template <class T>
    T* At(const std::string& child) const {
        engine::Transform* t = hero->transform()->Find(child);
        return t ? t->gameObject()->GetInterface<T>() : nullptr;
    }
    // Looks on the hero's root object only, and gives null once the component has been destroyed,
    // which the Chiu test relies on.
    template <class T>
    T* Upgrader() const {
        return hero->gameObject()->GetComponent<T>();
    }
    // Reads the value with its modifiers applied, so it shows what a damage row wrote as a
    // percentage of the dealer's source.
    float Damage(const std::string& dealer) const {
        return At<Damage::DamageDealer>(dealer)->Source().Value();
    }
    float Attack() const { return hero->Attribute()->GetAttributeValue("attack"); }
    float Mod(const std::string& status) const { return At<Status::AttributeStatus>(status)->Value(); }
    LabField f;
    Actor* hero = nullptr;
};

// One row of a table test: the skill id, the level index, what the row wrote, and what it must be.
struct Row {
    int skill;
    int level;
    // The probe takes the field as an argument, so a row can be written without capturing the hero
    // under test.
    std::function<float(HeroField&)> probe;
    float expected;
};

// Rows run in order on one hero and their effects stay, so a later row sees what the earlier ones
// wrote and the caller can go on testing from the final state. The assertion on a null upgrader
// leaves only this helper, not the test that called it.
void CheckRows(HeroField& h, BaseLevelUpgrader* upgrader, const std::vector<Row>& rows) {
    ASSERT_NE(upgrader, nullptr);
    for (const Row& r : rows) {
        // Each value is read straight after its own call, so two rows may use the same skill at
        // different levels, and a row repeated at the same level checks that nothing piles up.
        upgrader->SetLevel(r.skill, r.level);
        EXPECT_NEAR(r.probe(h), r.expected, 1e-3f) << "skill " << r.skill << " level " << r.level;
    }
}

// A row that can't find its target says so in the log and carries on, so the log is the evidence
// here: any line written while the levels are set fails the test.
TEST(HeroKitUpgradersGenlingToWuku, EveryHeroFilesItsFullKitAndEveryRowFindsItsTarget) {
    for (const Hero& kit : kHeroes) {
        SCOPED_TRACE(kit.name);
        HeroField h(kit.path);
        ASSERT_NE(h.hero, nullptr);
        auto* skills = h.hero->SkillEngine();
        // The engine's ids run wider than the upgrader's: -1 and 6 must be filed as skills too,
        // though the loop further down gives levels only to ids from 0 to kSkillCount - 1.
        for (int id = -1; id <= 6; ++id) EXPECT_TRUE(skills->HasSkillId(id)) << "skill id " << id;
        // One slot of every kit has an awakened form at index 1 that can take the slot's place.
        std::vector<Skills::SkillVariation*> slots =
            h.hero->gameObject()->GetComponentsInChildren<Skills::SkillVariation>(true);
        ASSERT_EQ(slots.size(), 1u);
        ASSERT_EQ(slots[0]->Skills().size(), 2u);
        // Index 1 is the awakened form; the size check above must pass before it is read.
        Skills::BaseSkill* awakened = slots[0]->Skills()[1].Get();
        ASSERT_NE(awakened, nullptr);
        // After the switch the engine must return the awakened skill itself under the slot's id.
        // The levels below are therefore set while that form is in place.
        skills->SetSkillVariation(slots[0]->SkillId(), 1);
        EXPECT_EQ(skills->GetSkillById(slots[0]->SkillId()), awakened);

        auto* upgrader = h.hero->gameObject()->GetInterface<BaseLevelUpgrader>();
        ASSERT_NE(upgrader, nullptr);
        // Drops whatever spawning and switching logged, so that only lines from the SetLevel calls
        // count.
        engine::Log::ClearRecent();
        // Index 0 and index 9 are the two ends of the tables, so a table with fewer than ten
        // entries would log a bounds message here.
        for (int level : {0, 9})
            for (int id = 0; id < BaseLevelUpgrader::kSkillCount; ++id) upgrader->SetLevel(id, level);
        for (const std::string& line : engine::Log::Recent()) ADD_FAILURE() << line;
    }
}

// The damage rows are read with the attack bonus in force. If they followed the live attack, the
// 152 of skill 0 at level 0 would come out higher by the bonus.
TEST(HeroKitUpgradersGenlingToWuku, GenlingScalesOnBaseAttackAndItsSurfacesWaitForTheirLevel) {
    HeroField h("units/heroes/Hero_Genling");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::GenlingSkillUpgrader>();
    // A live bonus on attack is not part of the snowman's or the ice shield's base.
    auto bonus = std::make_shared<Attr::AttributeModifier>(0.5f, Attr::AttributeModType::PercentAdd);
    // Added before any level is set, so every damage row below is written while the bonus is
    // active.
    h.hero->Attribute()->AddModifier("attack", bonus);
    // Concord is a composite of separate attribute statuses and one level writes a different value
    // to each: at level index 2, 0.09 to the first and 0.07 to the second. The index picks the
    // part to read.
    auto concord = [](HeroField& x, int sub) {
        auto* c = x.At<Status::CompositeStatus>("Statuses/Concord");
        return c->SubStatuses()[static_cast<size_t>(sub)]->GetInterface<Status::AttributeStatus>()->Value();
    };
    // Skill 2 has two rows because its plain and awakened ice shields have separate blast dealers,
    // and one level must bring both to 422.4. Skill 3 stays at level index 2 afterwards, which the
    // field checks below depend on.
    CheckRows(h, up,
              {{0, 0, [](HeroField& x) { return x.Damage("Skill0/Shoot"); }, 152},
               {0, 9, [](HeroField& x) { return x.Damage("Skill0/Shoot"); }, 334.4f},
               {1, 4, [](HeroField& x) { return x.Mod("Statuses/ColdFeetSlow"); }, -0.28f},
               {1, 4, [](HeroField& x) { return x.Mod("Statuses/ColdFeetAtkSpeed"); }, -0.28f},
               {2, 9, [](HeroField& x) { return x.Damage("Skill2/IceShield/Blast"); }, 422.4f},
               {2, 9, [](HeroField& x) { return x.Damage("Skill2/IceShieldAwakened/Blast"); }, 422.4f},
               {3, 2, [&](HeroField& x) { return concord(x, 0); }, 0.09f},
               {3, 2, [&](HeroField& x) { return concord(x, 1); }, 0.07f},
               {4, 9, [](HeroField& x) { return x.At<Skills::BaseSkill>("Skill4")->Cooldown(); }, 22},
               {5, 3, [](HeroField& x) { return x.Mod("Statuses/Frostbite"); }, -0.13f}});
    // The blast must look for targets on the hero's enemy layers; with another mask its damage
    // would reach the wrong actors or none.
    auto* area = h.At<Framework::Tasks::AreaDamageTask>("Skill2/IceShield/Blast");
    EXPECT_EQ(area->EnemyMask(), h.hero->EnemyLayerMask());

    auto* field = h.At<Framework::Tasks::SpawnSurface>("Skill3/Field");
    // Skill 3 was set to level index 2 by the rows above, so its surface is switched on. Setting
    // -1 then has to switch it off again, which shows that the flag follows the level both ways.
    EXPECT_FALSE(field->Ignore());
    up->SetLevel(3, -1);
    EXPECT_TRUE(field->Ignore());
    EXPECT_NEAR(concord(h, 0), 0.09f, 1e-5f);  // an unlearnt level changes nothing more
}

// Skill 5's effect is added to dealers that belong to skill 2, so setting one skill's level
// changes what another skill's hits do.
TEST(HeroKitUpgradersGenlingToWuku, GenlingsFrostDebuffJoinsEachIceShieldDealerOnceHoweverOftenItIsSet) {
    HeroField h("units/heroes/Hero_Genling");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::GenlingSkillUpgrader>();
    auto* frost = h.At<Damage::StatusDamageEffect>("Skill5");
    // The repeated 3 covers setting the same level again and the others cover a change of level;
    // neither may add the effect a second time.
    for (int level : {0, 3, 3, 9}) up->SetLevel(5, level);
    for (const char* path : {"Skill2/IceShield/Blast", "Skill2/IceShieldAwakened/Blast"}) {
        // The list may hold other effects as well, so the count compares pointers and looks only
        // for this one.
        const auto& effects = h.At<Damage::DamageDealer>(path)->DamageEffects();
        EXPECT_EQ(
            std::count_if(effects.begin(), effects.end(), [&](const auto& e) { return e.Get() == frost; }), 1)
            << path;
    }
    // The value still moves although the effect is added once: level index 3 gives -0.13 in the
    // test above and the last call, index 9, gives -0.25.
    EXPECT_NEAR(h.Mod("Statuses/Frostbite"), -0.25f, 1e-5f);
}

TEST(HeroKitUpgradersGenlingToWuku, SimonsRowsAndIronWillFollowingTheBoneChainItIsGiven) {
    HeroField h("units/heroes/Hero_Simon");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::SimonSkillUpgrader>();
    CheckRows(
        h, up,
        {{0, 9, [](HeroField& x) { return x.Damage("Skill0"); }, 347.6f},
         {1, 9, [](HeroField& x) { return x.At<Status::BaseStatus>("Statuses/BoneArmor")->Duration(); }, 9},
         {2, 1, [](HeroField& x) { return x.Damage("Skill2/SoulControlAwakened/Blast"); }, 217.8f},
         {3, 5, [](HeroField& x) { return x.At<Skills::PassiveAttribute>("Skill3")->Mods()[0].Value(); },
          0.15f},
         {4, 2, [](HeroField& x) { return x.Mod("Statuses/IronWill"); }, 0.1f},
         {5, 9, [](HeroField& x) { return x.Mod("Statuses/MagicResist"); }, 0.25f}});
    // These checks run after the rows, so skill 4 already has its level. Its link must be the very
    // chain component on Skill0, since that is the one whose event is raised below.
    auto* ironWill = h.At<Skills::IronWill>("Skill4");
    auto* chain = h.At<Skills::BoneChain>("Skill0");
    EXPECT_EQ(ironWill->BoneChain(), chain);
    // The chain set after the battle began is heard: a struck target earns the armour.
    int source = ironWill->gameObject()->GetInstanceID();
    // Without this the final check could pass on a status the hero already had before the chain's
    // event.
    ASSERT_FALSE(h.hero->StatusEngine()->HasStatus(source));
    // Raises the chain's event by hand instead of casting the skill. The hero stands in as the
    // struck target, so no enemy is needed.
    chain->OnHitTarget().Invoke(h.hero);
    EXPECT_TRUE(h.hero->StatusEngine()->HasStatus(source));
}

TEST(HeroKitUpgradersGenlingToWuku, AzulasRowsAndThePetalArtFollowingItsRadius) {
    HeroField h("units/heroes/Hero_Azula");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::AzulaSkillUpgrader>();
    // Iron pain's lasting bonus is on the attack the damage rows scale.
    const float attack = h.Attack();
    EXPECT_NEAR(attack, 107, 1e-3f);
    // Skill 4 has two rows because its level changes both the aura's radius and the size of its
    // effect. The effect must stay in proportion to the radius: 2.7 * 1.5 / 1.7 is a scale of
    // about 2.382.
    CheckRows(
        h, up,
        {{0, 9, [](HeroField& x) { return x.Damage("Skill0/Shoot"); }, 3.608f * attack},
         {1, 2,
          [](HeroField& x) {
              return x.At<Framework::Attributes::MinionAttributePercentage>("Skill1")
                  ->Modifiers()[0]
                  .Percentage;
          },
          0.5f},
         {2, 9, [](HeroField& x) { return x.Mod("Statuses/FallingForGod"); }, -0.2f},
         {3, 4, [](HeroField& x) { return x.At<Skills::CastOnHit>("Skill3")->Chance(); }, 0.18f},
         {4, 9, [](HeroField& x) { return x.At<Skills::Aura>("Skill4")->Radius(); }, 2.7f},
         {4, 9, [](HeroField& x) { return x.At<engine::Transform>("Skill4/Effect")->localScale().x; },
          2.7f * 1.5f / 1.7f},
         {5, 0, [](HeroField& x) { return x.At<Skills::PassiveAttribute>("Skill5")->Mods()[0].Value(); },
          0.07f}});
}

TEST(HeroKitUpgradersGenlingToWuku, GenjisRowsReachBothFormsOfTheShadowKick) {
    HeroField h("units/heroes/Hero_Genji");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::GenjiSkillUpgrader>();
    const float attack = h.Attack();  // harmony's lasting bonus included
    // Both forms of skill 0 must reach the same factor, 3.74, though their dealers sit on
    // different children. The damage rows come before the passive ones, so they are read while the
    // attack captured above still applies.
    CheckRows(
        h, up,
        {{0, 9, [](HeroField& x) { return x.Damage("Skill0/ShadowKick/Throw"); }, 3.74f * attack},
         {0, 9, [](HeroField& x) { return x.Damage("Skill0/ShadowKickAwakened/Again"); }, 3.74f * attack},
         {1, 3, [](HeroField& x) { return x.Damage("Skill1/Strike"); }, 2.508f * attack},
         {2, 0, [](HeroField& x) { return x.Damage("Skill2/Hole"); }, 0.5f * attack},
         {3, 9, [](HeroField& x) { return x.At<Damage::DamageOnDebuffTarget>("Skill3")->Mod()->Value(); },
          0.23f},
         {4, 5, [](HeroField& x) { return x.At<Skills::ResetCooldownOnKillPassive>("Skill4")->Chance(); },
          0.16f},
         {5, 9, [](HeroField& x) { return x.At<Skills::PassiveAttribute>("Skill5")->Mods()[0].Value(); },
          0.25f}});
}

TEST(HeroKitUpgradersGenlingToWuku, ChiusRowsAndFuryOfIntellectTakingItsLengthFromTheSeaWorld) {
    HeroField h("units/heroes/Hero_Chiu");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::ChiuLevelUpgrader>();
    // Fury is a composite whose attack bonus sits in a status of its own, so skill 4 is checked in
    // two places: the bonus on FuryAttack and the duration on the composite.
    auto fury = [](HeroField& x) { return x.At<Status::CompositeStatus>("Statuses/Fury"); };
    // Skill 3 is set to index 0 while its neighbours go to 9 or 3, which lets the check after the
    // rows show that levels are recorded for each skill separately.
    CheckRows(
        h, up,
        {{0, 9, [](HeroField& x) { return x.Damage("Skill0/Jail"); }, 387.2f},
         {1, 9,
          [](HeroField& x) {
              return x.At<Status::SpiritBarrageStatus>("Statuses/SpiritBarrage")->Duration();
          },
          7},
         {2, 3, [](HeroField& x) { return x.At<Framework::Tasks::SpawnSurface>("Skill2/Lay")->Duration(); },
          6.5f},
         {3, 0, [](HeroField& x) { return x.At<Skills::BaseSkill>("Skill3/SoulBurst")->Cooldown(); }, 14},
         {4, 9, [](HeroField& x) { return x.Mod("Statuses/FuryAttack"); }, 0.23f},
         {4, 9, [&](HeroField& x) { return fury(x)->Duration(); }, 10},
         {5, 9, [](HeroField& x) { return x.At<Skills::PassiveAttribute>("Skill5")->Mods()[0].Value(); },
          -0.25f}});
    EXPECT_EQ(up->LevelOf(3), 0);
}

// The upgrader listens to the slot's change of form and turns the buff's self-only flag off for
// form 1 and on for form 0. No SetLevel call takes part.
TEST(HeroKitUpgradersGenlingToWuku, ChiusAwakenedSlotBuffsTheAlliesAndTheUpgraderLeavesTheSlotWhenDestroyed) {
    HeroField h("units/heroes/Hero_Chiu");
    ASSERT_NE(h.hero, nullptr);
    auto* slot = h.At<Skills::SkillVariation>("Skill3");
    auto* buff = h.At<Framework::Tasks::BuffTask>("Skill4/Buff");
    auto* skills = h.hero->SkillEngine();
    ASSERT_TRUE(buff->SelfBuff());
    // Going to 1, back to 0 and to 1 again shows that the flag follows the form both ways. It ends
    // on 1, so SelfBuff is false when the upgrader is destroyed.
    for (int variation : {1, 0, 1}) {
        slot->SetCurrentVariationId(variation);
        // Setting the id above only selects the form; the flag is read after this call, which
        // carries the change out.
        slot->ChangeCurrentVariation(skills);
        EXPECT_EQ(buff->SelfBuff(), variation != 1) << variation;
    }
    // Once the upgrader is gone a change of form reaches nothing of it (a dangling listener would run
    // on freed memory here).
    engine::Destroy(h.Upgrader<Skills::ChiuLevelUpgrader>());
    // Destruction is completed by running a frame, so the checks that the component and its
    // listener are gone come after it.
    h.f.world.Frame();
    ASSERT_EQ(h.Upgrader<Skills::ChiuLevelUpgrader>(), nullptr);
    EXPECT_EQ(slot->OnChangeVariation.listenerCount(), 0u);
    // With the upgrader alive, form 0 would set SelfBuff back to true. That it stays false shows
    // nothing is reacting to the change any more.
    slot->SetCurrentVariationId(0);
    slot->ChangeCurrentVariation(skills);
    EXPECT_FALSE(buff->SelfBuff());
}

TEST(HeroKitUpgradersGenlingToWuku, WukusRowsAndOneMirrorDanceCutHoweverOftenTheLevelIsSet) {
    HeroField h("units/heroes/Hero_Wuku");
    ASSERT_NE(h.hero, nullptr);
    auto* up = h.Upgrader<Skills::WukuSkillUpgrader>();
    // Named because three rows use it: index 4 twice, then index 9.
    auto mirror = [](HeroField& x) { return x.At<Skills::BaseSkill>("Skill2")->Cooldown(); };
    // The second row at index 4 must still read 12; a cut added again would take it lower. Index 9
    // then has to replace that cut and give 9, not take its own cut from the 12.
    CheckRows(
        h, up,
        {{0, 9, [](HeroField& x) { return x.Damage("Skill0/BoundlessStrikeAwakened/Strike"); }, 400.4f},
         {1, 9, [](HeroField& x) { return x.Damage("Skill1/Strike"); }, 444.4f},
         {2, 4, mirror, 12},
         {2, 4, mirror, 12},
         {2, 9, mirror, 9},
         {3, 9, [](HeroField& x) { return x.At<Skills::PassiveAttribute>("Skill3")->Mods()[0].Value(); },
          0.23f},
         {4, 9,
          [](HeroField& x) {
              return x.At<Skills::BuffOnHealthThreshold>("Skill4")->BuffThresholds()[0].ModData().Value();
          },
          -0.24f},
         {5, 9,
          [](HeroField& x) {
              return x.At<Status::BuffDamageByTargetHealthLostStatus>("Statuses/Penetration")
                  ->BuffDamagePercentage();
          },
          0.25f}});
}

}  // namespace
