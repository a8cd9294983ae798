/*
 * Checks how an attribute turns a base value and a list of modifiers into its final value, and how
 * attribute and modifier stay linked. Adding or removing a modifier, or writing its value,
 * recalculates the result at once, while a new limit waits for the next recalculation. Modifiers
 * are shared objects that point back to one attribute at a time, so several tests follow that link
 * through adding, moving, copying and destruction. Sources are plain addresses, used only to tell
 * which modifiers belong together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/attributes/AttributeModifier.h"

using BrackwynGames::Attributes::Attribute;
using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;

namespace {

// Describes one modifier of a table row; Make turns it into the real object.
struct Mod {
    float value;
    AttributeModType type;
    int order;  // 0: the type's default order
};
struct Case {
    const char* name;
    float base;
    std::vector<Mod> mods;
    float expected;
};

constexpr auto Flat = AttributeModType::Flat;
constexpr auto Add = AttributeModType::PercentAdd;
constexpr auto Mult = AttributeModType::PercentMult;

// An order of 0 selects the constructor without an order, so a table row cannot ask for an
// explicit order of 0.
std::shared_ptr<AttributeModifier> Make(const Mod& m) {
    return m.order ? std::make_shared<AttributeModifier>(m.value, m.type, m.order)
                   : std::make_shared<AttributeModifier>(m.value, m.type);
}

TEST(Attribute, FinalValueFollowsTheModifierKindsInOrder) {
    // Modifiers apply by ascending order, and neighbouring PercentAdd entries are summed into one
    // factor. The second row gives (100 + 10) * (1 + 0.1 + 0.2) * 1.5 = 214.5. A Flat in between
    // closes the run: 100 * 1.1 + 10 = 120, then 120 * 1.2 = 144. The end of the list closes it
    // too: (10 + 5) * 2 = 30.
    const Case cases[] = {
        {"no modifiers", 0, {}, 0},
        {"flat, one PercentAdd run, PercentMult",
         100,
         {{10, Flat, 0}, {0.1f, Add, 0}, {0.2f, Add, 0}, {0.5f, Mult, 0}},
         214.5f},
        {"PercentAdd run is one factor (130, not 132)", 100, {{0.1f, Add, 0}, {0.2f, Add, 0}}, 130},
        {"added out of order: sorted by order", 100, {{0.5f, Mult, 0}, {0.2f, Add, 0}, {10, Flat, 0}}, 198},
        {"a Flat between two PercentAdd splits the run",
         100,
         {{0.1f, Add, 200}, {10, Flat, 250}, {0.2f, Add, 260}},
         144},
        {"a run summing to -1 zeroes; later Flat still adds",
         50,
         {{-0.4f, Add, 0}, {-0.6f, Add, 0}, {7, Flat, 400}},
         7},
        {"PercentAdd as the last entry is applied", 10, {{5, Flat, 0}, {1, Add, 0}}, 30},
        {"PercentMult compounds", 100, {{0.1f, Mult, 0}, {0.1f, Mult, 0}}, 121},
        {"an unknown kind contributes nothing",
         100,
         {{50, static_cast<AttributeModType>(150), 0}, {0.5f, Add, 0}},
         150},
        {"rounded to 4 decimals", 1.23456f, {}, 1.2346f},
        {"negative result clamps at the minimum 0", 10, {{-20, Flat, 0}}, 0},
    };
    for (const Case& c : cases) {
        // A fresh attribute per row keeps modifiers of one case out of the next. The modifiers go
        // in one by one in table order, so sorting is left to AddModifier.
        Attribute a;
        a.SetBaseValue(c.base);
        for (const Mod& m : c.mods) a.AddModifier(Make(m));
        EXPECT_FLOAT_EQ(a.Value(), c.expected) << c.name;
    }
}

// 312.5 goes down to 312 and 937.5 up to 938, which rounding halves away from zero would not give.
// The negative input stays negative because the minimum of 0 belongs to the attribute, not to the
// rounding. 3e17 must come back unchanged: scaled by 10000 it no longer fits a 64-bit integer.
TEST(Attribute, RoundingIsToFourDecimalsWithHalvesToEven) {
    // 0.03125 and 0.09375 scale to exact halves (312.5, 937.5).
    struct R {
        float in;
        float out;
    } rounds[] = {
        {1.23456f, 1.2346f}, {0.03125f, 0.0312f}, {0.09375f, 0.0938f}, {-2.71828f, -2.7183f}, {3e17f, 3e17f}};
    for (const R& r : rounds) EXPECT_FLOAT_EQ(Attribute::RoundTo4Decimals(r.in), r.out) << r.in;
}

TEST(Attribute, EqualOrdersKeepTheOrderTheyWereAddedIn) {
    // Two Flat-ordered PercentAdd modifiers around a Flat one of the same order: insertion order decides
    // whether the Flat splits them.
    Attribute a;
    a.SetBaseValue(100);
    // The sum is 100 * 1.5 = 150, plus 10 is 160, times 1.5 is 240. If the sort moved the Flat to
    // the end, the two percentages would merge and give 100 * 2 + 10 = 210.
    a.AddModifier(std::make_shared<AttributeModifier>(0.5f, Add, 100));
    a.AddModifier(std::make_shared<AttributeModifier>(10.0f, Flat, 100));
    a.AddModifier(std::make_shared<AttributeModifier>(0.5f, Add, 100));
    EXPECT_FLOAT_EQ(a.Value(), (100 * 1.5f + 10) * 1.5f);
    // Writing i + 1 on the left keeps the unsigned count from wrapping around, as count - 1 would
    // for an empty list.
    for (size_t i = 0; i + 1 < a.ModifierCount(); ++i)
        EXPECT_LE(a.GetModifier(i)->Order, a.GetModifier(i + 1)->Order);
}

TEST(Attribute, NewAttributeAndBaseValueWrites) {
    Attribute a;
    EXPECT_EQ(a.Value(), 0);
    EXPECT_EQ(a.MinValue(), 0);
    EXPECT_EQ(a.MaxValue(), std::numeric_limits<float>::max());
    a.SetBaseValue(5);
    a.SetBaseValue(8);
    // The last values are those from before the latest effective write: 5, replaced by 8. Writing
    // 8 again must not overwrite them, or both would become 8.
    EXPECT_EQ(a.LastBaseValue(), 5);
    EXPECT_EQ(a.LastValue(), 5);
    a.SetBaseValue(8);  // same value: no recalculation, the last values stay
    EXPECT_EQ(a.LastBaseValue(), 5);
    EXPECT_EQ(a.LastValue(), 5);
    a.SetBaseValue(-3);  // below the minimum: stored as the minimum
    EXPECT_EQ(a.BaseValue(), 0);
    a.SetConstraintMin(10);
    a.SetConstraintMax(2);  // minimum above maximum: anything below the minimum is the minimum
    a.SetBaseValue(1);
    EXPECT_EQ(a.BaseValue(), 10);
    EXPECT_EQ(a.Value(), 2);  // the final value 10 is not below the minimum, so the maximum applies
}

TEST(Attribute, ALimitTakesEffectAtTheNextRecalculation) {
    Attribute a;
    a.SetBaseValue(50);
    a.SetConstraintMax(20);
    EXPECT_EQ(a.Value(), 50);                          // nothing recalculated yet
    // The attribute's own address serves as a source that no modifier carries. The result tells
    // whether something was removed, not whether the value changed.
    EXPECT_FALSE(a.RemoveAllModifiersFromSource(&a));  // recalculates although nothing matched
    EXPECT_EQ(a.Value(), 20);
}

// With all three modifiers the value is (10 + 5 + 1) * (1 + 1) = 32. Taking out sourceA leaves (10
// + 1) * 2 = 22, the one without a source 10 * 2 = 20, and the last removal the bare base of 10.
TEST(Attribute, RemovalIsByIdentityAndBySource) {
    Attribute a;
    a.SetBaseValue(10);
    // Only the addresses matter; the integers' equal contents must not make the two sources the
    // same.
    int sourceA = 0, sourceB = 0;
    auto m1 = std::make_shared<AttributeModifier>(5.0f, Flat, &sourceA);
    auto twin = std::make_shared<AttributeModifier>(5.0f, Flat, &sourceA);
    auto m2 = std::make_shared<AttributeModifier>(1.0f, Add, &sourceB);
    auto plain = std::make_shared<AttributeModifier>(1.0f, Flat);
    a.AddModifier(m1);
    a.AddModifier(m2);
    a.AddModifier(plain);
    EXPECT_FLOAT_EQ(a.Value(), 32);
    EXPECT_FALSE(a.RemoveModifier(twin.get()));  // equal values, another object
    EXPECT_EQ(a.CountModifiersFromSource(&sourceA), 1);
    EXPECT_TRUE(a.RemoveAllModifiersFromSource(&sourceA));
    // Removal also clears the modifier's link, so a later write to it no longer reaches this
    // attribute.
    EXPECT_EQ(m1->Attribute(), nullptr);
    EXPECT_FLOAT_EQ(a.Value(), 22);
    EXPECT_TRUE(a.RemoveAllModifiersFromSource(nullptr));  // those added without a source
    EXPECT_FLOAT_EQ(a.Value(), 20);
    EXPECT_TRUE(a.RemoveModifier(m2.get()));
    EXPECT_FLOAT_EQ(a.Value(), 10);
}

TEST(Attribute, TheSameModifierAddedTwiceCountsTwice) {
    Attribute a;
    a.SetBaseValue(10);
    auto m = std::make_shared<AttributeModifier>(5.0f, Flat);
    a.AddModifier(m);
    a.AddModifier(m);
    EXPECT_FLOAT_EQ(a.Value(), 20);
    // Removal takes out one entry, not all entries of that object. The link has to survive while
    // another entry is held, or the write below would leave the value at 15.
    EXPECT_TRUE(a.RemoveModifier(m.get()));
    EXPECT_FLOAT_EQ(a.Value(), 15);
    m->SetValue(1);  // still held once: recalculates its attribute
    EXPECT_FLOAT_EQ(a.Value(), 11);
}

TEST(Attribute, AModifierValueWriteRecalculatesItsAttributeAndALinkMovesWithTheModifier) {
    Attribute first, second;
    first.SetBaseValue(1);
    second.SetBaseValue(2);
    auto m = std::make_shared<AttributeModifier>(1.0f, Flat);
    first.AddModifier(m);
    // The modifier is now in both lists but links to the attribute it joined last, so its value
    // write recalculates only that one.
    second.AddModifier(m);
    EXPECT_EQ(m->Attribute(), &second);
    m->SetValue(10);
    EXPECT_FLOAT_EQ(second.Value(), 12);
    EXPECT_FLOAT_EQ(first.Value(), 2);  // not linked any more: recalculated only by its own changes
}

// The link is a plain pointer back to the attribute, so it must follow a move and be cleared on
// destruction; otherwise the final SetValue would reach a destroyed object.
TEST(Attribute, AModifierOutlivingItsAttributeIsUnlinked) {
    auto m = std::make_shared<AttributeModifier>(1.0f, Flat);
    {
        Attribute a;
        a.AddModifier(m);
        std::vector<Attribute> moved;
        moved.push_back(std::move(a));  // the link follows the attribute
        EXPECT_EQ(m->Attribute(), &moved[0]);
        // A copy gets modifier objects of its own, linked to the copy, while the original modifier
        // stays with the attribute it was in.
        Attribute copy = moved[0];
        EXPECT_EQ(m->Attribute(), &moved[0]);
        EXPECT_EQ(copy.GetModifier(0)->Attribute(), &copy);
    }
    EXPECT_EQ(m->Attribute(), nullptr);
    m->SetValue(3);  // no attribute left to recalculate
}

TEST(AttributeModifier, DefaultOrdersAndTypeNames) {
    EXPECT_EQ(AttributeModifier(1, Flat).Order, 100);
    EXPECT_EQ(AttributeModifier(1, Add).Order, 200);
    // Giving a source leaves the default order in place; giving an integer, as below, replaces it.
    EXPECT_EQ(AttributeModifier(1, Mult, static_cast<const void*>(nullptr)).Order, 300);
    EXPECT_EQ(AttributeModifier(1, Mult, 7).Order, 7);
    EXPECT_EQ(AttributeModifier::StringToType("PercentAdd"), Add);
    EXPECT_EQ(AttributeModifier::StringToType("PercentMult"), Mult);
    // Names are matched with their case, and unknown text becomes Flat instead of being reported
    // as an error.
    EXPECT_EQ(AttributeModifier::StringToType("percentadd"), Flat);
    EXPECT_EQ(AttributeModifier::StringToType("anything"), Flat);
}

TEST(AttributeKey, TwentyNineDistinctKeys) {
    // Adding or dropping a key means updating this count as well.
    EXPECT_EQ(std::size(AttributeKey::All), 29u);
    EXPECT_STREQ(AttributeKey::DAMAGE, "attack");
    EXPECT_STREQ(AttributeKey::DODGE_CHANCE, "evasion");
    EXPECT_STREQ(AttributeKey::ATTACK_SPEED, "attack speed");
    EXPECT_STREQ(AttributeKey::TIMESCALE_ATTACK, "scale_atk");
    // Compares the texts, not the pointers, so two constants spelled alike are caught. Starting k
    // at i + 1 visits each pair once and never compares a key with itself.
    for (size_t i = 0; i < std::size(AttributeKey::All); ++i)
        for (size_t k = i + 1; k < std::size(AttributeKey::All); ++k)
            EXPECT_STRNE(AttributeKey::All[i], AttributeKey::All[k]);
}

}  // namespace
