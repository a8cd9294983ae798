// The item stat roller with a scripted source: main stats by type, sub stats and their ranges, the
// colour-2 special and its thresholds, artifact affixes, bad range texts, and the bag items it builds.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "support/TestWorld.h"

namespace {

// Feeds prepared table entries to the stat roller and checks both the stats it leaves in its
// fields and the draws it asked for. The scripted source hands out integers and unit values in
// order and records each integer range requested, so a test can fix the outcome and also prove the
// limits. The order of draws is therefore part of what is tested: a sub stat takes its kind first
// and its value second, and colour 2 adds a second pair and then the special. Later tests swap in
// the engine's random source and check bounds instead of exact values.
std::shared_ptr<ItemController> Entry(int type, int colour, const std::string& range = "5-12") {
    auto e = std::make_shared<ItemController>();
    e->ItemID = 900;
    e->type = type;
    e->colour = colour;
    e->levelID = 3;
    e->heroID = 2;
    e->requied = 7;
    e->nameImage = "w3";
    // Fractions are chosen so that cutting shows: attack 3.9 must become 3 and armor 12.7 must
    // become 12, where rounding would give 4 and 13.
    e->ATK = 3.9f;
    e->Armor = 12.7f;
    e->HP = 40.5f;
    e->Crit = 5.6f;
    e->CritDamage = 8.5f;
    e->AtkSpeed = 2.5f;
    e->AntiMagic = 6.5f;
    e->Speed = 1.5f;
    e->Dodge = 9;
    e->priceSell = 55;
    // All eight sub stats get the same range, so the expected draw does not depend on which kind
    // is picked.
    for (auto* s : {&e->stringsubATK, &e->stringsubHP, &e->stringsubArmor, &e->stringsubAtkSpeed,
                    &e->stringsubSpeed, &e->stringsubAntiMagic, &e->stringsubDodge, &e->stringsubCrit})
        *s = range;
    return e;
}

// Maps the kind numbers used by SubFollowType to the roller's fields. Attack and armor are
// converted to float so that all eight can be compared and summed alike; anything outside 0 to 6
// reads crit.
float SubOf(const SetDataItemsInGame& r, int kind) {
    switch (kind) {
        case 0:
            return static_cast<float>(r.subATK);
        case 1:
            return r.subHP;
        case 2:
            return static_cast<float>(r.subArmor);
        case 3:
            return r.subAtkSpeed;
        case 4:
            return r.subSpeed;
        case 5:
            return r.subAntiMagic;
        case 6:
            return r.subDodge;
        default:
            return r.subCrit;
    }
}

// Comparing this sum with the one expected value shows that no other sub stat was filled.
float SubTotal(const SetDataItemsInGame& r) {
    float t = 0;
    for (int k = 0; k < 8; ++k) t += SubOf(r, k);
    return t;
}

class ItemRollerTest : public testing::Test {
protected:
    TestWorld world;  // a fresh game context: the built-in profile, empty record lists
    // Must stay above the roller, which is constructed from it: members are initialised in the
    // order they are declared.
    ScriptedRolls rolls;
    SetDataItemsInGame roller{rolls};
};

// Main stats copied per type: attack and armor cut to integers, crit cut to a whole real, dodge never.
TEST_F(ItemRollerTest, MainStatsByType) {
    struct Case {
        int type;
        int atk, armor;
        float hp, crit, critDamage, atkSpeed, antiMagic, speed;
    };
    // Type 2, the artifact, has no row, as it takes no main stats and has its own test. Type 1
    // directly follows type 0 on the same roller, so its zeros also show that earlier values are
    // cleared.
    const Case cases[] = {
        {0, 3, 12, 40.5f, 5, 0, 2.5f, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 12, 0, 0, 0, 0, 0, 0},        {4, 3, 0, 0, 0, 8.5f, 0, 0, 0},
        {5, 0, 12, 0, 0, 0, 2.5f, 0, 0},     {6, 0, 0, 40.5f, 0, 0, 0, 6.5f, 0},
        {7, 0, 12, 40.5f, 0, 0, 0, 0, 0},    {8, 0, 12, 0, 0, 0, 0, 0, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        roller.RandomStatItem(Entry(c.type, 0));
        EXPECT_EQ(roller.ATK, c.atk);
        EXPECT_EQ(roller.Armor, c.armor);
        EXPECT_FLOAT_EQ(roller.HP, c.hp);
        EXPECT_FLOAT_EQ(roller.Crit, c.crit);
        EXPECT_FLOAT_EQ(roller.CritDamage, c.critDamage);
        EXPECT_FLOAT_EQ(roller.AtkSpeed, c.atkSpeed);
        EXPECT_FLOAT_EQ(roller.AntiMagic, c.antiMagic);
        EXPECT_FLOAT_EQ(roller.Speed, c.speed);
        EXPECT_FLOAT_EQ(roller.Dodge, 0);
        EXPECT_EQ(roller.idSpecial, 0);
        EXPECT_EQ(roller.percentSpecial, 0);
    }
}

// One sub stat for colours 0 and 1, of the type's kinds, drawn from its range text.
TEST_F(ItemRollerTest, OneSubStatFromTheTypesKinds) {
    for (int type : {0, 3, 4, 5, 6, 7, 8}) {
        const auto& kinds = SetDataItemsInGame::SubFollowType[static_cast<size_t>(type)];
        for (size_t pos = 0; pos < kinds.size(); ++pos) {
            SCOPED_TRACE(testing::Message() << "type " << type << " position " << pos);
            rolls.asked.clear();
            // The first number picks the position within the type's kinds and the second is the
            // value, 9, which lies inside 5 to 12.
            rolls.ints = {static_cast<int>(pos), 9};
            roller.RandomStatItem(Entry(type, 1));
            EXPECT_EQ(roller.idSubStat, kinds[pos]);
            EXPECT_FLOAT_EQ(SubOf(roller, kinds[pos]), 9);
            EXPECT_FLOAT_EQ(SubTotal(roller), 9) << "exactly one sub stat";
            ASSERT_EQ(rolls.asked.size(), 2u);
            // Both ends of a draw are included, so the last position asked for is the size less
            // one.
            EXPECT_EQ(rolls.asked[0], std::make_pair(0, static_cast<int>(kinds.size()) - 1));
            EXPECT_EQ(rolls.asked[1], std::make_pair(5, 12));
        }
    }
}

TEST_F(ItemRollerTest, RangeTexts) {
    struct Case {
        const char* text;
        std::pair<int, int> asked;
    };
    // Equal ends still make a draw, and reversed ends are swapped: 12-5 asks for 5 to 12.
    for (const Case& c : {Case{"7-7", {7, 7}}, Case{"0-3", {0, 3}}, Case{"12-5", {5, 12}}}) {
        SCOPED_TRACE(c.text);
        rolls.asked.clear();
        roller.RandomStatItem(Entry(3, 0, c.text));
        ASSERT_EQ(rolls.asked.size(), 2u);
        EXPECT_EQ(rolls.asked[1], c.asked);
    }
    // A text that does not parse rolls 0 and says so in the log.
    for (const char* bad : {"", "abc", "5", "5-x"}) {
        SCOPED_TRACE(bad);
        // Emptied for each text, so the message found below belongs to this one and not to the one
        // before.
        engine::Log::ClearRecent();
        rolls.asked.clear();
        // The 99 must stay unused; a value drawn in spite of the bad text would show up in the
        // sum.
        rolls.ints = {0, 99};
        roller.RandomStatItem(Entry(3, 0, bad));
        EXPECT_FLOAT_EQ(SubTotal(roller), 0);
        EXPECT_EQ(rolls.asked.size(), 1u) << "no value draw for a bad range";
        ASSERT_FALSE(engine::Log::Recent().empty());
        EXPECT_NE(engine::Log::Recent().back().find("not min-max"), std::string::npos);
    }
}

// Colour 2: a second, different sub stat, then the special by threshold and its value range.
TEST_F(ItemRollerTest, ColourTwoSpecials) {
    // One draw picks the special by bands that differ per type, and range is what its value is
    // then drawn from.
    struct Case {
        int type;
        float r;  // the special draw on a 0 to 100 scale
        int special;
        std::pair<int, int> range;
    };
    // A threshold belongs to the band above it: for type 0, 39.99 gives special 0 and 40 gives 3.
    // A draw of 100 lies past the last band and falls back to special 0 with 2 to 10. The same
    // special can have different ranges: special 1 is 5 to 10 on type 3 but 10 to 20 on type 7.
    const Case cases[] = {
        {0, 39.99f, 0, {2, 10}}, {0, 40, 3, {6, 12}},      {0, 79.9f, 12, {5, 10}}, {0, 100, 0, {2, 10}},
        {0, 80, 14, {20, 25}},   {3, 10, 1, {5, 10}},      {7, 10, 1, {10, 20}},    {8, 10, 1, {4, 9}},
        {3, 30, 2, {3, 8}},      {7, 30, 2, {10, 20}},     {5, 30, 3, {6, 12}},     {3, 50, 7, {7, 12}},
        {7, 50, 7, {10, 20}},    {8, 70, 7, {4, 8}},       {4, 27, 11, {2, 10}},    {4, 10, 5, {10, 20}},
        {6, 30, 4, {3, 5}},      {6, 99.5f, 13, {10, 20}}, {3, 70, 9, {5, 20}},     {3, 90, 10, {10, 25}},
        {5, 90, 15, {1, 3}},     {7, 100, 0, {2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " r " << c.r);
        rolls.asked.clear();
        // In order: first kind, its value, second kind, its value, then the special's value.
        rolls.ints = {0, 6, 0, 8, 0};
        rolls.units = {c.r / 100};
        roller.RandomStatItem(Entry(c.type, 2));
        const auto& kinds = SetDataItemsInGame::SubFollowType[static_cast<size_t>(c.type)];
        EXPECT_EQ(roller.idSubStat, kinds[0]);
        EXPECT_EQ(roller.idSubStat2, kinds[1]) << "the first of the kinds left";
        EXPECT_FLOAT_EQ(SubOf(roller, kinds[0]), 6);
        EXPECT_FLOAT_EQ(SubOf(roller, kinds[1]), 8);
        EXPECT_EQ(roller.idSpecial, c.special);
        ASSERT_EQ(rolls.asked.size(), 5u);
        // The kind already taken is removed before the second draw. Type 0 has three kinds, so the
        // first draw is 0 to 2 and the second 0 to 1.
        EXPECT_EQ(rolls.asked[2], std::make_pair(0, static_cast<int>(kinds.size()) - 2));
        EXPECT_EQ(rolls.asked[4], c.range);
    }
}

// A colour-1 roll after a colour-2 roll on the same roller keeps nothing of it.
TEST_F(ItemRollerTest, EachRollStartsClean) {
    rolls.ints = {0, 6, 0, 8, 4};
    // 0.1 is 10 on the 0 to 100 scale, which is special 0 for type 0. The id would read 0 either
    // way, so it is percentSpecial, drawn as 4, that proves there was something to clear.
    rolls.units = {0.1f};
    roller.RandomStatItem(Entry(0, 2));
    ASSERT_NE(roller.percentSpecial, 0);
    rolls.ints = {1, 7};
    roller.RandomStatItem(Entry(0, 1));
    EXPECT_EQ(roller.idSubStat, 3);
    // Values left over from the first roll would make this 6 + 8 + 7 = 21.
    EXPECT_FLOAT_EQ(SubTotal(roller), 7);
    EXPECT_EQ(roller.idSpecial, 0);
    EXPECT_EQ(roller.percentSpecial, 0);
}

TEST_F(ItemRollerTest, ArtifactAffixes) {
    // Affix weights sum 2370 and tiers 690: a draw at the start takes the first, near the end the last.
    rolls.units = {0, 0, 0.9999f, 0.9999f, 0.5f, 0.2f, 0, 0.99f, 0.9999f, 0};
    // The unit draws alternate affix and tier, slot by slot: 0.5 then 0.2 give the third slot
    // affix 9 with the tier 50 to 100. These numbers are the values drawn inside the five tiers.
    rolls.ints = {150, 5, 60, 420, 2};
    roller.RandomStatItem(Entry(2, 4));
    // The same affix may come up more than once, here 1 and 18, and the sixth slot stays 0.
    EXPECT_EQ(roller.idArtifact, (std::vector<int>{1, 18, 9, 1, 18, 0}));
    EXPECT_EQ(roller.attributeArtifact, (std::vector<int>{150, 5, 60, 420, 2, 0}));
    const std::vector<std::pair<int, int>> asked = {{100, 200}, {5, 5}, {50, 100}, {400, 450}, {1, 2}};
    EXPECT_EQ(rolls.asked, asked);
    EXPECT_EQ(roller.ATK, 0);
    EXPECT_FLOAT_EQ(roller.HP, 0);
    EXPECT_FLOAT_EQ(SubTotal(roller), 0);
    EXPECT_EQ(roller.idSpecial, 0);

    rolls.asked.clear();
    // Affix ids run from 1 to 18; the ids just outside return 0 without using up a draw.
    EXPECT_EQ(roller.RandomAttributeArtifact(0), 0);
    EXPECT_EQ(roller.RandomAttributeArtifact(19), 0);
    EXPECT_TRUE(rolls.asked.empty());
}

// With the engine's source the rolls stay inside the type's kinds and ranges.
TEST_F(ItemRollerTest, EngineSourceStaysInRange) {
    // A fixed seed makes the 200 rolls the same on each run, so a failure can be repeated.
    engine::RandomSource source(7);
    EngineRollSource engineRolls(source);
    SetDataItemsInGame live(engineRolls);
    for (int n = 0; n < 200; ++n) {
        // A range that starts at 0 lets a rolled sub stat be 0, hence the inclusive lower bound
        // below.
        live.RandomStatItem(Entry(0, 2, "0-3"));
        EXPECT_NE(live.idSubStat, live.idSubStat2);
        for (int k : {live.idSubStat, live.idSubStat2}) {
            EXPECT_TRUE(k == 0 || k == 3 || k == 7);
            EXPECT_GE(SubOf(live, k), 0);
            EXPECT_LE(SubOf(live, k), 3);
        }
        EXPECT_TRUE(live.idSpecial == 0 || live.idSpecial == 3 || live.idSpecial == 12 ||
                    live.idSpecial == 14);
        live.RandomStatItem(Entry(2, 4));
        for (size_t s = 0; s < 5; ++s) {
            EXPECT_GE(live.idArtifact[s], 1);
            EXPECT_LE(live.idArtifact[s], 18);
            // The values have no common upper limit, since every affix has its own tiers, so just
            // the lower end is checked.
            EXPECT_GE(live.attributeArtifact[s], 1);
        }
        EXPECT_EQ(live.idArtifact[5], 0);
    }
}

// The inclusive draw holds at the ends of int (b + 1 would overflow at INT_MAX) and draws what
// Range(a, b + 1) drew inside them, so seeded runs replay unchanged.
TEST(EngineRollSourceTest, InclusiveDrawAtTheEndsOfInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b;
    };
    // The cases cover the top, the bottom and the full width of int, pairs of neighbours at either
    // end, and a single value.
    for (const Case& c :
         {Case{0, kMax}, Case{kMax - 1, kMax}, Case{kMin, kMax}, Case{kMin, kMin + 1}, Case{kMax, kMax}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        engine::RandomSource source(3);
        EngineRollSource draws(source);
        bool sawA = false, sawB = false;
        for (int n = 0; n < 200; ++n) {
            const int v = draws.Int(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            sawA |= v == c.a;
            sawB |= v == c.b;
        }
        // Widened first because the full range does not fit in an int. The ends are demanded only
        // for spans of one or two values, where 200 draws are ample; in a wide range they would
        // hardly ever come up.
        if (static_cast<int64_t>(c.b) - c.a <= 1) {
            EXPECT_TRUE(sawA && sawB) << "both ends are drawn";
        }
    }
    // Two sources with the same seed run side by side. One draw too many or too few on either side
    // would put all later values out of step, so this checks the number of draws as well as the
    // values.
    engine::RandomSource a(11), b(11);
    EngineRollSource draws(a);
    for (int n = 0; n < 100; ++n) ASSERT_EQ(draws.Int(-5, n), b.Range(-5, n + 1));

    // The roller itself on such a range text.
    TestWorld world;
    engine::RandomSource source(5);
    EngineRollSource engineRolls(source);
    SetDataItemsInGame live(engineRolls);
    for (int n = 0; n < 50; ++n) {
        // The upper end is the largest int; a limit that wrapped around could yield a negative
        // stat.
        live.RandomStatItem(Entry(3, 0, "0-2147483647"));
        EXPECT_GE(SubTotal(live), 0);
    }
}

TEST_F(ItemRollerTest, BagItemsTakeTheNextIdsAndPlaces) {
    // The next free id, taken by the first item and raised by one per item. The item put in the
    // bag below holds place 0, so the new ones get places 1 and 2.
    GameManager::Get().countList = 41;
    DataController::Get().ItemBags.push_back(std::make_shared<ItemController>());
    // Five artifact slots use two unit draws each; zeros pick affix 1 every time.
    rolls.units = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto first = roller.CreateItem(Entry(2, 4));
    rolls.ints = {0, 9};
    auto second = roller.CreateItem(Entry(3, 0));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ItemID, 41);
    EXPECT_EQ(second->ItemID, 42);
    EXPECT_EQ(GameManager::Get().countList, 43);
    EXPECT_EQ(first->posList, 1);
    EXPECT_EQ(second->posList, 2);
    ASSERT_EQ(DataController::Get().ItemBags.size(), 3u);
    EXPECT_EQ(DataController::Get().ItemBags[2], second);
    EXPECT_EQ(first->idArtifact, (std::vector<int>{1, 1, 1, 1, 1, 0})) << "the roller's lists are not shared";

    // The table entry gives type, level, hero and price but not its id 900, which is replaced by
    // 42. The main stats are the roller's cut values, and the range texts become "0" because the
    // rolled value, 9 in subHP, is now stored instead.
    const ItemController& b = *second;
    EXPECT_EQ(b.type, 3);
    EXPECT_EQ(b.levelID, 3);
    EXPECT_EQ(b.heroID, 2);
    EXPECT_EQ(b.requied, 7);
    EXPECT_EQ(b.nameImage, "w3");
    EXPECT_EQ(b.levelItem, 0);
    EXPECT_EQ(b.isUse, -1);
    EXPECT_EQ(b.priceSell, 55);
    EXPECT_FLOAT_EQ(b.ATK, 3);
    EXPECT_FLOAT_EQ(b.Armor, 12);
    EXPECT_FLOAT_EQ(b.subHP, 9);
    EXPECT_EQ(b.stringsubHP, "0");
    EXPECT_EQ(b.idMaterial, "0");
    EXPECT_FLOAT_EQ(b.numberFailed, 0);

    // A missing entry creates nothing and uses up no id, so the counter stays at 43.
    EXPECT_EQ(roller.CreateItem(nullptr), nullptr);
    EXPECT_EQ(GameManager::Get().countList, 43);
}

}  // namespace
