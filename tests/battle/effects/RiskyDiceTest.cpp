// The risky die: the face drawn by weight, the blast of its damage times the face's multiplier two
// seconds after it was placed, and the chain to a living ally when the blast fells its carrier.
#include <gtest/gtest.h>

#include <vector>

#include "LabField.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/RiskyDiceStatus.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/util/MathUtils.h"

namespace effectstest {
namespace {

using Framework::Status::AwakeRiskyDiceStatus;
using Framework::Status::DamageOvertime;
using Framework::Status::RiskyDiceStatus;

TEST(RiskyDice, FacesAreDrawnByWeightWithBoundariesGoingToTheLowerFace) {
    const std::vector<float> weights(RiskyDiceStatus::IndexChances.begin(),
                                     RiskyDiceStatus::IndexChances.end());
    struct Case {
        float u;
        int face;
    };
    for (Case c : {Case{0, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.5f, 1}, Case{0.74f, 2}, Case{0.8f, 3},
                   Case{0.9f, 4}, Case{0.96f, 5}, Case{1, 5}}) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(BrackwynGames::Util::MathUtils::IndexByChance(weights, c.u), c.face);
    }
    float expected = 0;
    for (size_t i = 0; i < 6; ++i)
        expected += RiskyDiceStatus::IndexChances[i] / 100 * RiskyDiceStatus::IndexDamageMuls[i];
    EXPECT_NEAR(expected, 1.365f, 1e-5f);
}

struct DiceField : LabField {
    Actor* carrier = Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* ally = Spawn("units/heroes/Lancer", {0, -0.5f, 0});
    DiceField() { Seconds(0.2f); }
    RiskyDiceStatus* Throw(Actor* at, float damage) {
        auto* die = dynamic_cast<RiskyDiceStatus*>(Give(at, "status/Status_RiskyDice"));
        if (die) die->DamageDealer()->Source().SetValue(damage);  // as the dice skill's copy does
        return die;
    }
};

TEST(RiskyDice, TheBlastIsTheDamageTimesTheRolledFaceAfterTwoSeconds) {
    DiceField f;
    RiskyDiceStatus* die = f.Throw(f.carrier, 100);
    ASSERT_NE(die, nullptr);
    const float mul = RiskyDiceStatus::IndexDamageMuls[static_cast<size_t>(die->ResultIndex())];
    f.Seconds(1.9f);
    EXPECT_TRUE(die->Rolled());
    EXPECT_FLOAT_EQ(LabField::Hp(f.carrier), 1000);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(LabField::Hp(f.carrier), 1000 - 100 * mul);
}

TEST(RiskyDice, ADieStoppedBeforeItLandsExplodesUnmultiplied) {
    DiceField f;
    RiskyDiceStatus* die = f.Throw(f.carrier, 100);
    ASSERT_NE(die, nullptr);
    f.Seconds(0.5f);
    f.carrier->StatusEngine()->ClearStatus(die, true);
    EXPECT_FLOAT_EQ(LabField::Hp(f.carrier), 900);
    f.Seconds(1);  // the roll that was in the air never lands on anything
    EXPECT_FLOAT_EQ(LabField::Hp(f.carrier), 900);
}

TEST(RiskyDice, AFellingBlastPassesTheDieOnToALivingAllyWithItsMultiplier) {
    DiceField f;
    f.carrier->Health()->SetCurrentHealth(50);
    RiskyDiceStatus* die = f.Throw(f.carrier, 100);
    ASSERT_NE(die, nullptr);
    const float rolled = 100 * RiskyDiceStatus::IndexDamageMuls[static_cast<size_t>(die->ResultIndex())];
    f.Seconds(2.05f);
    EXPECT_EQ(LabField::Hp(f.carrier), 0);
    auto* passed = f.ally->StatusEngine()->GetStatus<RiskyDiceStatus>();
    ASSERT_NE(passed, nullptr);
    const float next = passed->DamageDealer()->Source().Value();
    f.Seconds(1.9f);
    const float face = RiskyDiceStatus::IndexDamageMuls[static_cast<size_t>(passed->ResultIndex())];
    f.Seconds(0.15f);
    EXPECT_NEAR(1000 - LabField::Hp(f.ally), next * face, 1e-3f);
    EXPECT_GE(next + 1e-3f, rolled * 1.5f);  // this die's rolled value times 1.5, times its own face
}

TEST(RiskyDice, AnAwakenedDieLeavesEmbersBurningForAShareOfItsCastersAttack) {
    LabField f;
    Actor* caster = f.Spawn("units/monsters/Slime", {4, 1, 0});
    f.Seconds(0.2f);
    // The surface comes by chance (one in two): fell carriers one after another until one is left.
    Actor* carrier = nullptr;
    for (int i = 0; i < 12 && AwakeRiskyDiceStatus::CardCount(caster->gameObject()) == 0; ++i) {
        carrier = f.Spawn("units/heroes/Knight", {-4 + 0.7f * static_cast<float>(i), -0.8f, 0});
        f.world.Frame();
        carrier->Health()->SetCurrentHealth(10);
        auto* die = dynamic_cast<RiskyDiceStatus*>(f.Give(carrier, "status/Status_AwakeRiskyDice", caster));
        ASSERT_NE(die, nullptr);
        die->DamageDealer()->Source().SetValue(100);
        f.Seconds(2.1f);
    }
    ASSERT_EQ(AwakeRiskyDiceStatus::CardCount(caster->gameObject()), 1);
    const float perSecond = caster->Attribute()->GetAttributeValue("attack") * 0.3f;
    caster->gameObject()->SetActive(false);  // out of the fight, so only the embers hurt
    // A hero stepping onto the embers burns at the caster's attack times the die's share, each second.
    Actor* walker = f.Spawn("units/heroes/Lancer", carrier->CachedTransform()->position());
    f.Seconds(0.3f);
    auto* burn = walker->StatusEngine()->GetStatus<DamageOvertime>();
    ASSERT_NE(burn, nullptr);
    ASSERT_GT(perSecond, 0);
    EXPECT_FLOAT_EQ(burn->Damage(), perSecond);
    const float hp = LabField::Hp(walker);
    f.Seconds(2);
    EXPECT_NEAR(hp - LabField::Hp(walker), 2 * perSecond, 1e-3f);
    // Only the placed copy burns harder: the shared status template is as it was.
    EXPECT_FLOAT_EQ(f.world.Template("traps/statuses/DiceBurn")->GetComponent<DamageOvertime>()->Damage(), 0);
}

}  // namespace
}  // namespace effectstest
