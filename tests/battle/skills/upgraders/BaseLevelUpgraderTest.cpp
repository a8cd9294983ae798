// The upgrader's frame: levels recorded per skill, table entries looked up with their bounds checked, and
// damage tables written as modifier 0 of a dealer's damage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/upgraders/BaseLevelUpgrader.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeModifier.h"

namespace {

using Framework::Skills::BaseLevelUpgrader;
namespace Attr = BrackwynGames::Attributes;

// Skill 0 scales a dealer by a damage table; skill 1 keeps the table entry it was given; skill 2 adds a
// cooldown modifier and an on-hit effect, as the rows that add rather than overwrite do.
class TableUpgrader : public BaseLevelUpgrader {
public:
    // The targets start null, so a row that runs before a test assigns one meets the unset case;
    // skill 2 needs both skill and effect assigned first.
    Framework::Damage::DamageDealer* dealer = nullptr;
    Framework::Skills::BaseSkill* skill = nullptr;
    Framework::Damage::BaseDamageEffect* effect = nullptr;
    std::vector<float> reductions{-1, -2.5f};
    std::vector<float> damages{100, 133.69f, 250};
    std::vector<int> counts{3, 4};
    // No entry of counts is -1, so this value means skill 1 has never passed its bounds check.
    int lastCount = -1;

protected:
    // Entry returns null for a level outside the table, so each row does its writing inside the if
    // and a bad level leaves the target as it was.
    void OnSetUpgrade(int skillId, int level) override {
        switch (skillId) {
            case 0:
                if (const float* d = Entry(damages, level, "damages")) SetDamagePercent(dealer, *d, "dealer");
                break;
            case 1:
                if (const int* c = Entry(counts, level, "counts")) lastCount = *c;
                break;
            case 2:
                if (const float* r = Entry(reductions, level, "reductions")) {
                    // The address of reductions marks the modifier as this row's own, which lets a
                    // later call find it and replace its value instead of stacking another.
                    SetAddedCooldownModifier(skill, *r, &reductions, "skill");
                    AddEffectOnce(dealer, effect, "effect");
                }
                break;
            default:
                break;
        }
    }
};

// Log lines since the last clear that name the hero's object.
size_t LinesAboutHero() {
    size_t n = 0;
    // The comparison adds 0 or 1, so a line counts once even if it holds the text twice.
    for (const auto& line : engine::Log::Recent()) n += line.find("Hero: ") != std::string::npos;
    return n;
}

struct UpgraderWorld {
    UpgraderWorld() {
        engine::GameObject* hero = bw.world.Create("Hero");
        upgrader = hero->AddComponent<TableUpgrader>();
        upgrader->dealer = hero->AddComponent<Framework::Damage::DamageDealer>();
        upgrader->dealer->Source().SetValue(40);
        // The damage rows write into this modifier at index 0. At 0.0 it leaves the damage at 40,
        // and a dealer without it is reported rather than written.
        upgrader->dealer->Source().AddModifier(
            std::make_shared<Attr::AttributeModifier>(0.0f, Attr::AttributeModType::PercentAdd));
    }
    battletest::BattleWorld bw;
    TableUpgrader* upgrader = nullptr;
};

// Entries are whole percentages of the base, not bonuses on top of it: 250 gives 40 * 2.5 = 100,
// where a bonus would give 140.
TEST(BaseLevelUpgrader, DamageEntriesScaleTheBaseDamageByTheirPercent) {
    UpgraderWorld w;
    struct Case {
        int level;
        float damage;
    };
    for (const Case& c : {Case{0, 40}, Case{1, 40 * 1.3369f}, Case{2, 100}}) {
        w.upgrader->SetLevel(0, c.level);
        EXPECT_NEAR(w.upgrader->dealer->Source().Value(), c.damage, 1e-3) << c.level;
        EXPECT_EQ(w.upgrader->LevelOf(0), c.level);
    }
}

// The counts table has two entries, so level 2 is the first index past its end and -1 lies before
// its start.
TEST(BaseLevelUpgrader, OutOfRangeLevelsAndIdsWriteNothingAndSayWhy) {
    UpgraderWorld w;
    // A valid write comes first, so lastCount holds 4 and a stray write by the failing calls would
    // show.
    w.upgrader->SetLevel(1, 1);
    ASSERT_EQ(w.upgrader->lastCount, 4);
    engine::Log::ClearRecent();
    w.upgrader->SetLevel(1, 2);
    w.upgrader->SetLevel(1, -1);
    EXPECT_EQ(w.upgrader->lastCount, 4);
    w.upgrader->SetLevel(0, 9);
    EXPECT_FLOAT_EQ(w.upgrader->dealer->Source().Value(), 40);
    w.upgrader->SetLevel(6, 0);
    w.upgrader->SetLevel(-1, 0);
    EXPECT_EQ(w.upgrader->LevelOf(6), BaseLevelUpgrader::kNoLevel);
    EXPECT_EQ(w.upgrader->LevelOf(2), BaseLevelUpgrader::kNoLevel);
    // One line for each rejected call since the clear: levels 2 and -1 of skill 1, level 9 of
    // skill 0, and ids 6 and -1.
    EXPECT_EQ(LinesAboutHero(), 5u);
}

TEST(BaseLevelUpgrader, ADealerWithoutItsModifierOrNoDealerAtAllIsReportedNotWritten) {
    UpgraderWorld w;
    engine::Log::ClearRecent();
    // The second object is also named Hero, so a line counts whether it names the upgrader's
    // object or the dealer's.
    auto* bare = w.bw.world.Create("Hero")->AddComponent<Framework::Damage::DamageDealer>();
    bare->Source().SetValue(10);
    w.upgrader->dealer = bare;
    w.upgrader->SetLevel(0, 2);
    EXPECT_FLOAT_EQ(bare->Source().Value(), 10);
    w.upgrader->dealer = nullptr;
    w.upgrader->SetLevel(0, 2);
    EXPECT_EQ(LinesAboutHero(), 2u);
}

TEST(BaseLevelUpgrader, RowsThatAddSomethingKeepOneOfItAndReplaceItsValueOnEveryCall) {
    UpgraderWorld w;
    engine::GameObject* holder = w.bw.world.Create("Hero");
    w.upgrader->skill = holder->AddComponent<battletest::TestSkill>();
    w.upgrader->skill->SetCooldown(10);
    w.upgrader->effect = holder->AddComponent<Framework::Damage::StatusDamageEffect>();
    // Another source's modifier on the same cooldown stays untouched.
    auto other = std::make_shared<Attr::AttributeModifier>(-1.0f, Attr::AttributeModType::Flat, 100, nullptr);
    w.upgrader->skill->AddCooldownModifier(other);
    struct Case {
        int level;
        float cooldown;
    };
    // With the other source's -1, level 0 gives 10 - 1 - 1 = 8 and level 1 gives 10 - 1 - 2.5 =
    // 6.5. Level 0 runs twice in a row because a stacked modifier would show there as 7.
    for (const Case& c : {Case{0, 8}, Case{0, 8}, Case{1, 6.5f}, Case{0, 8}}) {
        w.upgrader->SetLevel(2, c.level);
        EXPECT_FLOAT_EQ(w.upgrader->skill->Cooldown(), c.cooldown) << c.level;
        // Two modifiers are the other source's and the upgrader's single one.
        EXPECT_EQ(w.upgrader->skill->CooldownAttribute().ModifierCount(), 2u);
        EXPECT_EQ(w.upgrader->dealer->DamageEffects().size(), 1u);
    }
}

}  // namespace
