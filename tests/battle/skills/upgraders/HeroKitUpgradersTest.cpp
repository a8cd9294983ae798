// The skill-level upgraders of Ginji, Zod, Brad, Dire Dice, Zena and Kritcat on their real hero templates:
// each row writes its table entry where it belongs, at the lowest and the highest level, the damage rows
// give the damage the skill texts promise, a repeated set-up keeps one cooldown change, and an upgrader
// whose template left its targets unset reports each row instead of failing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/StealthAttributeEffect.h"
#include "battle/effects/status/HealingStatuses.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "battle/effects/status/SkillStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/buffs/BuffByEnemyNumber.h"
#include "battle/skills/buffs/CombatBuffs.h"
#include "battle/skills/buffs/HealthBuffs.h"
#include "battle/skills/buffs/LuckSkills.h"
#include "battle/skills/strikes/SpiritAssault.h"
#include "battle/skills/triggers/ReduceCooldownOnKill.h"
#include "battle/skills/upgraders/BaseLevelUpgrader.h"
#include "battle/skills/upgraders/HeroBradUpgrader.h"
#include "battle/skills/upgraders/HeroKamadierUpgrader.h"
#include "battle/skills/upgraders/HeroMagicianUpgrader.h"
#include "battle/skills/upgraders/HeroSamuraiUpgrader.h"
#include "battle/skills/upgraders/KritcatSkillUpgrader.h"
#include "battle/skills/upgraders/ZenaSkillUpgrader.h"
#include "battle/tasks/nodes/RandomTaskRunner.h"
#include "engine/FieldSkipper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/attributes/MinionAttributePercentage.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "support/TestWorld.h"

namespace {

using namespace Framework;
using Skills::BaseLevelUpgrader;

// One hero of the game's content, spawned on a bare battlefield.
struct HeroKit {
    // The target finder and the pool manager are in place before the hero is spawned through the
    // pool, and two frames run before a test reads anything. A missing template or failed spawn
    // leaves hero and upgrader null, which CheckRows asserts.
    explicit HeroKit(const std::string& templatePath) {
        engine::GameObject* field = world.Create("Battlefield");
        field->AddComponent<engine::BoxCollider2D>()->SetSize({11, 4.2f});
        field->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        // Layers 8 and 9 are the ones searched for actors; the mask is 256 + 512 = 768.
        field->AddComponent<Character::GlobalTargetFinder>()->SetActorMask((1 << 8) | (1 << 9));
        world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
        engine::GameObject* t = world.Template(templatePath);
        if (t)
            hero = BrackwynGames::Pooling::PoolFactory::Spawn<Character::Actor>(
                t, engine::Vector3{}, engine::Quaternion::Identity());
        // Found through the base type, so the same fixture serves all six heroes whichever
        // upgrader their template carries.
        if (hero) upgrader = hero->gameObject()->GetInterface<BaseLevelUpgrader>();
        world.Frames(2);
    }

    // Searches the spawned hero, with a path relative to its root; null when the child or the
    // interface is missing.
    template <class T>
    T* At(const std::string& path) {
        engine::Transform* t = hero->gameObject()->transform()->Find(path);
        return t ? t->gameObject()->GetInterface<T>() : nullptr;
    }
    // Searches a template rather than the spawned hero. Statuses, mines and turrets are separate
    // templates, and their rows write to the template itself, so the value has to be read back
    // there.
    template <class T>
    T* OnTemplate(const std::string& path) {
        engine::GameObject* t = world.Template(path);
        return t ? t->GetInterfaceInChildren<T>(true) : nullptr;
    }
    // A missing dealer gives -1, which no row expects, so a wrong path shows up as a failed
    // comparison that names the row instead of a crash. Cooldown and StatusValue use the same
    // value for the same reason.
    float Damage(const std::string& path) {
        auto* d = At<Damage::DamageDealer>(path);
        return d ? d->Source().Value() : -1;
    }
    float Cooldown(const std::string& path) {
        auto* s = hero->gameObject()->transform()->Find(path);
        auto* skill = s ? s->gameObject()->GetInterface<Skills::BaseSkill>() : nullptr;
        return skill ? skill->Cooldown() : -1;
    }
    // Reads from the status template, not from a status active on the hero, so nothing has to be
    // cast or applied first.
    float StatusValue(const std::string& path) {
        auto* s = OnTemplate<Status::AttributeStatus>(path);
        return s ? s->Value() : -1;
    }

    TestWorld world;
    Character::Actor* hero = nullptr;
    BaseLevelUpgrader* upgrader = nullptr;
};

// A row: the skill id it serves, what it writes and the value written at level index 0 and 9.
struct Row {
    int skill;
    // Used only in the failure message, to tell apart rows that share a skill id.
    const char* what;
    std::function<float(HeroKit&)> read;
    // Only the two ends of a table are compared; a wrong entry between them would pass.
    float atFirst, atLast;
};

// All levels are set before any value is read, so a row that overwrites another row's target is
// caught, which reading after each call would miss. Several rows may share a skill id; its level
// is then set again, and the result must not change.
void CheckRows(const char* templatePath, const std::vector<Row>& rows) {
    HeroKit kit(templatePath);
    ASSERT_NE(kit.hero, nullptr) << templatePath;
    ASSERT_NE(kit.upgrader, nullptr) << templatePath;
    // Spawning may log lines of its own; from here on any line is a failure.
    engine::Log::ClearRecent();
    // The top level first, then the first: the second call must overwrite what the first wrote.
    for (int level : {9, 0}) {
        for (const Row& r : rows) kit.upgrader->SetLevel(r.skill, level);
        for (const Row& r : rows)
            EXPECT_NEAR(r.read(kit), level == 9 ? r.atLast : r.atFirst, 1e-3)
                << templatePath << " skill " << r.skill << " " << r.what << " at level index " << level;
    }
    // Level 0 was the last one set, so each id must report it. This needs at least one row for
    // every id in the caller's list, as an id without a row would never get a level.
    for (int id = 0; id < BaseLevelUpgrader::kSkillCount; ++id) EXPECT_EQ(kit.upgrader->LevelOf(id), 0);
    for (const auto& line : engine::Log::Recent()) ADD_FAILURE() << templatePath << " logged: " << line;
}

// The damage rows grow by the same factor between the ends: 116 * 5.5 = 638, 136 * 5.5 = 748 and
// 156 * 5.5 = 858. Both forms of the crossed swords have their own dealer and must get the same
// values.
TEST(HeroKitUpgraders, GinjiSlashesAndPassivesFollowTheirLevel) {
    CheckRows(
        "units/heroes/Hero_Ginji",
        {{0, "katana damage", [](HeroKit& k) { return k.Damage("Katana/Strike"); }, 116, 638},
         {1, "sword slice damage", [](HeroKit& k) { return k.Damage("SwordSlice/Strike"); }, 136, 748},
         {2, "crossed swords damage", [](HeroKit& k) { return k.Damage("CrossedSwords/Plain/Blast"); }, 156,
          858},
         {2, "awakened crossed swords damage",
          [](HeroKit& k) { return k.Damage("CrossedSwords/Awakened/Blast"); }, 156, 858},
         {3, "near-death attack bonus",
          [](HeroKit& k) { return k.At<Skills::BuffOnAttack>("NearDeath")->BuffData().Value(); }, 0.05f,
          0.23f},
         {4, "seconds a kill takes off",
          [](HeroKit& k) { return k.At<Skills::ReduceCooldownOnKill>("AfterShock")->CooldownReduction(); },
          0.5f, 2.3f},
         {5, "rampage duration",
          [](HeroKit& k) { return k.At<Skills::StackableBuffOnKill>("Rampage")->ActiveDuration(); }, 5,
          9.5f}});
}

TEST(HeroKitUpgraders, ZodLeapBlastCursedBloodAndBloodBuffsFollowTheirLevel) {
    // Builds a reader for one of the thresholds. The index is captured by value because the reader
    // runs later, inside CheckRows, after this call has returned.
    auto threshold = [](int k) {
        return [k](HeroKit& kit) {
            return kit.At<Skills::BuffOnHealthThreshold>("BloodRage")
                ->BuffThresholds()[static_cast<size_t>(k)]
                .ModData()
                .Value();
        };
    };
    // The same kind of reader for the modifiers of the allies' buff, where index 0 is speed and
    // index 1 is health.
    auto allies = [](int k) {
        return [k](HeroKit& kit) {
            return kit.At<Skills::BuffOnAlliesHealthThreshold>("BloodForBlood")
                ->ModifierData()[static_cast<size_t>(k)]
                .Value();
        };
    };
    // Skill 4 fills three thresholds from tables that differ, since the first starts at 0.05 and
    // the others at 0.06, so two swapped targets would show. The cooldown rows fall as the level
    // rises: 14 - 4.5 = 9.5.
    CheckRows(
        "units/heroes/Hero_Zod",
        {{0, "leap damage", [](HeroKit& k) { return k.Damage("CannonBall/Blast"); }, 122, 671},
         {1, "explosion damage", [](HeroKit& k) { return k.Damage("Cannon/Shoot"); }, 142, 781},
         {2, "cursed blood cooldown", [](HeroKit& k) { return k.Cooldown("BombingRun/Plain"); }, 14, 9.5f},
         {2, "awakened cursed blood cooldown", [](HeroKit& k) { return k.Cooldown("BombingRun/Awakened"); },
          14, 9.5f},
         {3, "draw-life heal share",
          [](HeroKit& k) {
              // The heal share is small, 0.02 rising to 0.038, but still well apart for the 1e-3
              // tolerance of the comparison.
              return k.OnTemplate<Status::Healing>("status/Status_ZodDrawLife")->HealthPercentage();
          },
          0.02f, 0.038f},
         {4, "blood rage damage", threshold(0), 0.05f, 0.23f},
         {4, "blood rage attack speed", threshold(1), 0.06f, 0.24f},
         {4, "blood rage magic resist", threshold(2), 0.06f, 0.24f},
         {5, "blood for blood speed", allies(0), 0.07f, 0.25f},
         {5, "blood for blood health", allies(1), 0.07f, 0.25f}});
}

TEST(HeroKitUpgraders, BradSongsClocksAndChancesFollowTheirLevel) {
    // Skill 1 writes two separate status templates with equal values, so each needs its own row to
    // show that neither was left out. Skill 2 likewise has to shorten both forms of the war axe.
    CheckRows(
        "units/heroes/Hero_Brad",
        {{0, "wind song damage", [](HeroKit& k) { return k.Damage("BattleAxe/Strike"); }, 128, 704},
         {1, "magic damage bonus", [](HeroKit& k) { return k.StatusValue("status/Status_BradMagicDamage"); },
          0.06f, 0.24f},
         {1, "magic resist bonus", [](HeroKit& k) { return k.StatusValue("status/Status_BradMagicResist"); },
          0.06f, 0.24f},
         {2, "war axe cooldown", [](HeroKit& k) { return k.Cooldown("WarAxe/Plain"); }, 14, 9.5f},
         {2, "awakened war axe cooldown", [](HeroKit& k) { return k.Cooldown("WarAxe/Awakened"); }, 14, 9.5f},
         {3, "quick step speed", [](HeroKit& k) { return k.StatusValue("status/Status_BradQuickStep"); },
          0.05f, 0.23f},
         {4, "panic chance",
          [](HeroKit& k) { return k.At<Damage::BaseDamageEffect>("ImmortalSong")->Chance(); }, 0.06f, 0.24f},
         {5, "reset chance",
          [](HeroKit& k) {
              // Read from the template because this status is not part of the hero's own objects.
              return k.OnTemplate<Status::ResetCooldownChance>("status/Status_BradAlarmCall")->Chance();
          },
          0.07f, 0.25f}});
}

TEST(HeroKitUpgraders, DireDiceLuckSkillsFollowTheirLevel) {
    // The bonuses and the factor rise with the level while the cooldown falls, from 12 to 7.5. The
    // magic trick row is a multiplier on damage, so 1.2 means a fifth more, not 120 percent more.
    CheckRows(
        "units/heroes/Hero_DireDice",
        {{0, "risky dice damage", [](HeroKit& k) { return k.Damage("RiskyDice"); }, 134, 737},
         {1, "lucky coin damage", [](HeroKit& k) { return k.Damage("LuckyCoin"); }, 154, 847},
         {2, "poor joker bonus", [](HeroKit& k) { return k.StatusValue("status/Status_DiceLuck"); }, 0.1f,
          0.28f},
         {3, "magic trick factor",
          [](HeroKit& k) { return k.At<Skills::MagicTrick>("MagicTrick")->DamageMultiplier(); }, 1.2f, 2.1f},
         {4, "luck stealer cooldown", [](HeroKit& k) { return k.Cooldown("LuckStealer"); }, 12, 7.5f},
         {5, "critical magic chance",
          [](HeroKit& k) { return k.At<Damage::BaseDamageEffect>("CriticalMagic")->Chance(); }, 0.07f,
          0.25f}});
}

TEST(HeroKitUpgraders, ZenaShotsTrapsAndTurretFollowTheirLevel) {
    // Reads one of the turret's two task weights. A list of any other length gives -1, which fails
    // the row instead of indexing past the end.
    auto weight = [](int k) {
        return [k](HeroKit& kit) {
            auto* runner = kit.OnTemplate<Tasks::RandomTaskRunner>("units/minions/ZenaTurret");
            return runner->Weights().size() == 2 ? runner->Weights()[static_cast<size_t>(k)] : -1.0f;
        };
    };
    // The two weights of skill 4 must add up to 1 at both ends: 0.9 + 0.1 and 0.45 + 0.55. Skills
    // 2 and 5 both write to the Turret child but to different components, the share of attack and
    // the cooldown.
    CheckRows(
        "units/heroes/Hero_Zena",
        {{0, "multi shot damage", [](HeroKit& k) { return k.Damage("MultiShot/Plain/Shoot"); }, 140, 770},
         {0, "awakened multi shot damage", [](HeroKit& k) { return k.Damage("MultiShot/Awakened/Shoot"); },
          140, 770},
         {1, "trap damage",
          [](HeroKit& k) {
              // The trap's damage belongs to the mine's own template, so the dealer is looked for
              // there and not under the hero.
              return k.OnTemplate<Damage::DamageDealer>("units/minions/ZenaMine")->Source().Value();
          },
          160, 880},
         {2, "turret share of attack",
          [](HeroKit& k) {
              return k.At<Attributes::MinionAttributePercentage>("Turret")->Modifiers()[0].Percentage;
          },
          0.4f, 0.94f},
         {3, "turret chance",
          [](HeroKit& k) { return k.At<Skills::SpiritAssault>("SpiritAssault")->Chance(); }, 0.3f, 0.75f},
         {4, "single shot weight", weight(0), 0.9f, 0.45f},
         {4, "multi shot weight", weight(1), 0.1f, 0.55f},
         {5, "turret cooldown", [](HeroKit& k) { return k.Cooldown("Turret"); }, 16, 11.5f}});
}

TEST(HeroKitUpgraders, KritcatStealsTricksAndShieldFollowTheirLevel) {
    // Shared by two rows of skill 0, which read the gain per stack and the duration from the same
    // effect.
    auto steal = [](HeroKit& k) {
        return k.OnTemplate<Damage::StealthAttributeEffect>("status/Status_KritcatSteal");
    };
    // Skill 0 writes three values in one call: a damage on the hero and two fields on the steal
    // template. Skills 0 and 4 both set a gain per stack on an effect of the same type, and their
    // different ends, 0.1 to 0.19 and 0.06 to 0.24, would expose a mix-up.
    CheckRows(
        "units/heroes/Hero_Kritcat",
        {{0, "brigand damage", [](HeroKit& k) { return k.Damage("Brigand"); }, 146, 803},
         {0, "armour stolen per stack", [=](HeroKit& k) { return steal(k)->PercentageGainPerStack(); }, 0.1f,
          0.19f},
         {0, "steal duration", [=](HeroKit& k) { return steal(k)->Duration(); }, 5, 9.5f},
         {1, "trick damage", [](HeroKit& k) { return k.Damage("Trick/Plain/Strike"); }, 166, 913},
         {1, "awakened trick damage", [](HeroKit& k) { return k.Damage("Trick/Awakened/Strike"); }, 166, 913},
         {2, "greedy bag damage", [](HeroKit& k) { return k.Damage("GreedyBag/Blast"); }, 186, 1023},
         {3, "bonus per crowd",
          [](HeroKit& k) { return k.At<Skills::BuffByEnemyNumber>("LamPhat")->ModData().Value(); }, 0.05f,
          0.23f},
         {4, "two-finger steal",
          [](HeroKit& k) {
              // This effect sits on the hero's own TwoFinger child, unlike the steal of skill 0,
              // which is read from a status template.
              return k.At<Damage::StealthAttributeEffect>("TwoFinger")->PercentageGainPerStack();
          },
          0.06f, 0.24f},
         {5, "shield share of health",
          [](HeroKit& k) {
              return k.OnTemplate<Status::DamageProtectionShield>("status/Status_KritcatNeverDeath")
                  ->ShieldPercentage();
          },
          0.2f, 0.47f}});
}

// The table holds the seconds a level takes off; a set-up run twice (or a level changed) must leave one
// reduction, not add a second one or lengthen the cooldown.
TEST(HeroKitUpgraders, BradMemoryClocksShortenTheirCooldownOnceHoweverOftenSet) {
    HeroKit kit("units/heroes/Hero_Brad");
    ASSERT_NE(kit.upgrader, nullptr);
    // Read before any level is set, so 14 is the cooldown the template starts with.
    const float base = kit.Cooldown("WarAxe/Plain");
    ASSERT_FLOAT_EQ(base, 14);
    struct Step {
        int level;
        float cooldown;
    };
    // Index 9 takes off 4.5 seconds and running it again must not take off 9, which would leave 5.
    // Index 3 then takes off 1.5 for 12.5, and index 0 takes off nothing, so the full 14 comes
    // back.
    for (const Step& s : {Step{9, 9.5f}, Step{9, 9.5f}, Step{3, 12.5f}, Step{0, 14}}) {
        kit.upgrader->SetLevel(2, s.level);
        EXPECT_FLOAT_EQ(kit.Cooldown("WarAxe/Plain"), s.cooldown) << s.level;
        EXPECT_FLOAT_EQ(kit.Cooldown("WarAxe/Awakened"), s.cooldown) << s.level;
    }
}

TEST(HeroKitUpgraders, ZenaTurretWeightsSplitTheMultiShotChance) {
    HeroKit kit("units/heroes/Hero_Zena");
    // The chance table is a member of the concrete upgrader, so the base pointer has to be cast. A
    // null pointer or another type gives null, and the assertion stops the test.
    auto* zena = dynamic_cast<Skills::ZenaSkillUpgrader*>(kit.upgrader);
    ASSERT_NE(zena, nullptr);
    // The test puts in its own entry, so the result can be worked out here without knowing the
    // template's table. 30 is a percentage: the multi shot gets 30 / 100 = 0.3 and the single shot
    // the remaining 0.7.
    zena->TurretMultiShotChances[4] = 30;
    zena->SetLevel(4, 4);
    auto* runner = kit.OnTemplate<Tasks::RandomTaskRunner>("units/minions/ZenaTurret");
    // Both weights are indexed below, so the length has to be asserted first.
    ASSERT_EQ(runner->Weights().size(), 2u);
    EXPECT_FLOAT_EQ(runner->Weights()[0], 0.7f);
    EXPECT_FLOAT_EQ(runner->Weights()[1], 0.3f);
}

// Gives every list field of a component ten entries (tables of zeros, target lists of unset entries).
class TenEntries : public engine::FieldSkipper {
public:
    // Resizing is enough, because new entries are zeros or unset references. With empty tables the
    // lookup of level 0 would fail first and the row would log a bounds message instead of
    // reaching its unset target.
    void List(const char*, const engine::ListAccess& l) override { l.resize(10); }
};

// A template that left every target unset: each row says what is missing, writes nothing and the
// upgrader goes on to the next call.
TEST(HeroKitUpgraders, UnsetTargetsAreReportedRowByRow) {
    // A bare world is enough: the upgraders are added to an empty object, so no template fills in
    // their targets.
    TestWorld world;
    engine::GameObject* hero = world.Create("Hero");
    std::vector<BaseLevelUpgrader*> upgraders{hero->AddComponent<Skills::HeroSamuraiUpgrader>(),
                                              hero->AddComponent<Skills::HeroKamadierUpgrader>(),
                                              hero->AddComponent<Skills::HeroBradUpgrader>(),
                                              hero->AddComponent<Skills::HeroMagicianUpgrader>(),
                                              hero->AddComponent<Skills::ZenaSkillUpgrader>(),
                                              hero->AddComponent<Skills::KritcatSkillUpgrader>()};
    for (BaseLevelUpgrader* u : upgraders) {
        TenEntries fill;
        // Walks the upgrader's fields with the visitor, which fills the lists and leaves single
        // targets unset.
        u->Fields(fill);
        for (int id = 0; id < BaseLevelUpgrader::kSkillCount; ++id) {
            // Cleared for each skill, so an earlier skill's message can't stand in for one that
            // stays silent.
            engine::Log::ClearRecent();
            u->SetLevel(id, 0);
            // The loop below would pass on an empty log, so this check is what requires each skill
            // to report something.
            EXPECT_FALSE(engine::Log::Recent().empty()) << "skill " << id;
            for (const auto& line : engine::Log::Recent())
                EXPECT_NE(line.find("is not set on the template"), std::string::npos) << line;
            // The level is recorded even though nothing could be written, unlike a call with an id
            // out of range, which leaves no level behind.
            EXPECT_EQ(u->LevelOf(id), 0);
        }
    }
}

}  // namespace
