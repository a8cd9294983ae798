// The events hub's wheels and trades: the super wheel's weights, prizes and pities, the snowman wheel's
// bounds and event points, the limited event's recipes, the snowman exchange, the boss-event keys and the
// gift-code record.
#include <gtest/gtest.h>

#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/ScriptedRolls.h"
#include "meta/events/EventFixture.h"
#include "meta/events/ExchangeRules.h"
#include "meta/events/GiftCode.h"
#include "meta/events/SuperWheelRules.h"
#include "meta/events/WheelEventRules.h"

namespace {

using events::SuperWheelRules;
using events::WheelEventRules;

// The fixture gives each trade test an empty purse and 40 bag slots, so the tests can compare
// currencies with plain totals. A test fills the scripted draws, builds the rules on the same
// profile and reads back both the returned result and the profile. The order in which draws are
// queued has to match the order in which the rules consume them.
class EventTradeTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        gm().totalSlotBag = 40;
        gm().totalCoin = gm().totalStone = gm().totalGem = gm().totalTicket = 0;
    }
    ScriptedRolls rolls;
    // The roller keeps using the rolls declared just above it. Members are initialised in
    // declaration order, so rolls must stay first.
    SetDataItemsInGame roller{rolls};
};

// The draw u that lands in the middle of a segment's band.
float MidOf(const std::array<float, SuperWheelRules::kSegments>& w, int segment) {
    // Aiming at the middle of a band keeps float rounding away from its edges. With the full
    // weights, segment 5 has 2020 before it and a weight of 50, so u is (2020 + 25) / 2100, about
    // 0.974. A segment of weight 0 has no band to aim at.
    float total = 0, before = 0;
    for (int i = 0; i < SuperWheelRules::kSegments; ++i) {
        if (i < segment) before += w[static_cast<size_t>(i)];
        total += w[static_cast<size_t>(i)];
    }
    return (before + w[static_cast<size_t>(segment)] / 2) / total;
}

TEST_F(EventTradeTest, SuperWheelWeightsShareOutOf2100UntilThePetIsOwned) {
    auto w = SuperWheelRules::Weights(gm());
    float total = 0;
    for (float x : w) total += x;
    EXPECT_FLOAT_EQ(total, 2100);
    EXPECT_FLOAT_EQ(w[7], 10);
    // The band edges of the cumulative weights: 1000, 1500, 1700, 1820, 2020, 2070, 2090, 2100.
    struct Case {
        // Each u is written as a position out of 2100, so it can be read against the edges above:
        // 1600 lies between 1500 and 1700, hence segment 2. The last case, u = 1, equals the total
        // itself and must still land in the final segment.
        float u;
        int segment;
    } cases[] = {{0.f, 0},
                 {999.f / 2100, 0},
                 {1001.f / 2100, 1},
                 {1499.f / 2100, 1},
                 {1600.f / 2100, 2},
                 {1800.f / 2100, 3},
                 {2000.f / 2100, 4},
                 {2050.f / 2100, 5},
                 {2080.f / 2100, 6},
                 {2095.f / 2100, 7},
                 {1.f, 7}};
    for (const Case& c : cases) EXPECT_EQ(SuperWheelRules::SegmentOf(w, c.u), c.segment) << c.u * 2100;
    // Owning the pet takes its 10 out of the total, leaving 2090. The draw u = 1 is the risky one:
    // a fallback to the last segment would hand out the pet again, so it has to end in a segment
    // that still has weight.
    gm().levelPet[8] = 1;
    w = SuperWheelRules::Weights(gm());
    EXPECT_FLOAT_EQ(w[7], 0);
    for (float u : {0.999f, 1.f})
        EXPECT_NE(SuperWheelRules::SegmentOf(w, u), 7) << "an owned pet never comes out";
    EXPECT_EQ(SuperWheelRules::SegmentOf(w, 2089.f / 2090), 6) << "the other seven share 2090";
}

TEST_F(EventTradeTest, SuperWheelArtifactLevelsFollowTheirWeights) {
    struct Case {
        float u;
        // The draws sit a little to either side of each change of level, for example 0.42 gives 5
        // and 0.44 gives 6, so the test pins the bounds to within 0.02 without resting on exact
        // float equality.
        int level;
    } cases[] = {{0.f, 5}, {0.42f, 5}, {0.44f, 6}, {0.92f, 6}, {0.94f, 7}, {0.97f, 7}, {0.99f, 8}, {1.f, 8}};
    for (const Case& c : cases) EXPECT_EQ(SuperWheelRules::ArtifactLevelOf(c.u), c.level) << c.u;
}

TEST_F(EventTradeTest, ASuperSpinPaysItsSegmentAndRaisesTheLuckyWheelsPities) {
    struct Case {
        int segment;
        // These draws pick the prize's details: material 4 for segment 1, item level 3 for segment
        // 5, hero 11 for segment 6. The other segments pay fixed prizes and queue nothing more.
        std::vector<int> ints;  // after the stop-angle draw
    } cases[] = {{0, {}}, {1, {4}}, {2, {}}, {3, {}}, {4, {}}, {5, {3}}, {6, {11}}, {7, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("segment " + std::to_string(c.segment));
        GameManager& p = gm();
        p.totalTicketSuper = 2;
        // The profile is shared by all eight spins and keeps earlier prizes, so most checks
        // compare against these snapshots instead of absolute totals.
        const int stones = p.totalStone, raid = p.totalTicketRaid, pearls = p.totalBlackPearl,
                  cond1 = p.MaterialCondition[1], bag = static_cast<int>(data().ItemBags.size()),
                  red = p.countLuckyWheelRedItem, count = p.countList;
        // Weights are read again for each spin, because MidOf must use the same ones as the spin
        // itself. The pet's segment can be aimed at here because the pet is not owned until that
        // case pays it.
        const auto w = SuperWheelRules::Weights(p);
        rolls.units = {MidOf(w, c.segment)};
        // The artifact's level is a second fractional draw, taken after the segment's; 0.5 falls
        // in the band of level 6.
        if (c.segment == 6) rolls.units.push_back(0.5f);  // artifact level 6
        rolls.ints = {7};
        rolls.ints.insert(rolls.ints.end(), c.ints.begin(), c.ints.end());
        SuperWheelRules rules(p, rolls, roller);
        const auto spin = rules.SpinOnce(5);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->segment, c.segment);
        // Segments are 45 degrees apart, five full turns are added, and the first whole-number
        // draw, 7, is subtracted. Segment 3 therefore stops at 135 + 1800 - 7 = 1928.
        EXPECT_FLOAT_EQ(spin->stopAngle, 45.f * c.segment + 5 * 360 - 7);
        EXPECT_EQ(p.totalTicketSuper, 1);
        // The super wheel raises the lucky wheel's red-item counter, so spins on either wheel
        // bring that pity closer.
        EXPECT_EQ(p.countLuckyWheelRedItem, red + 1);
        EXPECT_EQ(p.totalStone - stones, c.segment == 0 ? 200 : 0);
        EXPECT_EQ(p.totalTicketRaid - raid, c.segment == 2 ? 10 : 0);
        EXPECT_EQ(p.MaterialCondition[1] - cond1, c.segment == 3 ? 1 : 0);
        EXPECT_EQ(p.totalBlackPearl - pearls, c.segment == 4 ? 30 : 0);
        if (c.segment == 1) {
            EXPECT_EQ(spin->material, 4);
            EXPECT_EQ(p.MaterialUpgrade[4], 2);
            // The two units of material 4 also count toward the ingot event. An absolute 2 works
            // because no other segment in this table moves that progress.
            EXPECT_EQ(p.progressCollectIngotEvent, 2);
        }
        const bool item = c.segment == 5 || c.segment == 6;
        EXPECT_EQ(static_cast<int>(data().ItemBags.size()) - bag, item ? 1 : 0);
        // countList moves together with the bag: an item prize raises it by one, and a prize that
        // is not an item leaves it alone.
        EXPECT_EQ(p.countList - count, item ? 1 : 0);
        if (c.segment == 5) {
            ASSERT_TRUE(spin->item);
            EXPECT_EQ(spin->item->type, 1);
            EXPECT_EQ(spin->item->colour, 3);
            EXPECT_EQ(spin->item->levelID, 3);
        }
        if (c.segment == 6) {
            ASSERT_TRUE(spin->item);
            EXPECT_EQ(spin->item->type, 2);
            EXPECT_EQ(spin->item->colour, 4);
            EXPECT_EQ(spin->item->heroID, 11);
            EXPECT_EQ(spin->item->levelItem, 6);
        }
        if (c.segment == 7) {
            EXPECT_EQ(p.levelPet[8], 1);
        }
    }
    // Each of the eight spins reports once, so a second report from the same spin would show up
    // here as a larger size.
    EXPECT_EQ(probe->heard.size(), 8u);
    EXPECT_EQ(probe->heard.front(), std::make_pair(1013, 1));
}

TEST_F(EventTradeTest, ASuperSpinIsRefusedWithoutATicketOrBagRoom) {
    GameManager& p = gm();
    p.totalTicketSuper = 0;
    EXPECT_EQ(SuperWheelRules(p, rolls, roller).Check(), SuperWheelRules::Refusal::NoTicket);
    EXPECT_FALSE(SuperWheelRules(p, rolls, roller).SpinOnce(5));
    p.totalTicketSuper = 1;
    // Making the slot count equal to the number of items fills the bag whatever it holds. The
    // items are then marked -1, not worn, because worn items take no slot. The ticket was given
    // back first, so the missing room is the one reason left to refuse.
    p.totalSlotBag = static_cast<int>(data().ItemBags.size());
    for (auto& item : data().ItemBags) item->isUse = -1;
    EXPECT_EQ(SuperWheelRules(p, rolls, roller).Check(), SuperWheelRules::Refusal::BagFull);
    EXPECT_FALSE(SuperWheelRules(p, rolls, roller).SpinOnce(5));
    EXPECT_EQ(p.totalTicketSuper, 1);
    EXPECT_EQ(p.countLuckyWheelGem, 0);
}

TEST_F(EventTradeTest, ASuperItemMissingFromTheCatalogueGivesNothingAndSaysSo) {
    // An empty catalogue makes the item lookup fail after the segment is drawn. The spin still
    // returns a result, flagged missingItem, and neither the bag nor countList may change, or an
    // id would be used up for nothing.
    data().Items.clear();
    gm().totalTicketSuper = 1;
    rolls.units = {MidOf(SuperWheelRules::Weights(gm()), 6), 0.f};
    const auto spin = SuperWheelRules(gm(), rolls, roller).SpinOnce(5);
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->missingItem);
    EXPECT_FALSE(spin->item);
    EXPECT_TRUE(data().ItemBags.empty());
    EXPECT_EQ(gm().countList, 0);
}

TEST_F(EventTradeTest, SnowmanWheelBoundsPickTheSegments) {
    struct Case {
        float r;
        // A bound belongs to the segment it opens: 199.99 is still 0, but 200 is 1. The draw runs
        // from 0 to 1000 inclusive, and the top sliver from 999.5 gives 11, so no draw in the
        // table yields 10.
        int segment;
    } cases[] = {{0, 0},      {199.99f, 0}, {200, 1},    {379.9f, 1},  {380, 2},    {507.4f, 2},
                 {507.5f, 3}, {567.5f, 4},  {687.5f, 5}, {807.5f, 6},  {927.5f, 7}, {947.5f, 8},
                 {997.4f, 8}, {997.5f, 9},  {999.4f, 9}, {999.5f, 11}, {1000, 11}};
    for (const Case& c : cases) EXPECT_EQ(WheelEventRules::SegmentOf(c.r), c.segment) << c.r;
}

TEST_F(EventTradeTest, SnowmanWheelPointsTurnIntoLeavesOncePerPrize) {
    struct Case {
        // Reaching 300 points costs 300 and pays 3 leaves, at most once per spin. From 550 the
        // prize of 300 makes 850, and one conversion leaves 550, although that would be enough for
        // another.
        int before, segment, after, leaves;
    } cases[] = {
        {290, 3, 70, 3},                     // +80: 370, then 70
        {0, 9, 0, 3},                        // +300: 300, then 0
        {299, 2, 19, 3},                     // +20: 319, then 19
        {100, 7, 280, 0},                    // +180
        {0, 2, 20, 0},    {550, 9, 550, 3},  // 850: one conversion only
    };
    // One draw inside each segment's band, indexed by segment and on the 0 to 1000 scale; the spin
    // takes a fraction, hence the division by 1000 below. Entry 10 is filler, since no case asks
    // for that segment.
    const float rOf[] = {100, 300, 450, 530, 600, 700, 850, 940, 960, 998, 0, 999.7f};
    for (const Case& c : cases) {
        gm().pointEvent = c.before;
        gm().totalLeafSpecial = 0;
        gm().numberSnowman = 1;
        rolls.units = {rOf[c.segment] / 1000.f};
        const auto spin = WheelEventRules(gm(), rolls).SpinOnce(5);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->segment, c.segment);
        EXPECT_EQ(gm().pointEvent, c.after) << c.before << " + segment " << c.segment;
        EXPECT_EQ(gm().totalLeafSpecial, c.leaves);
        EXPECT_EQ(spin->converted, c.leaves > 0);
        EXPECT_EQ(gm().numberSnowman, 0);
    }
}

TEST_F(EventTradeTest, SnowmanWheelPrizesAndTheHeroSegment) {
    struct Case {
        int segment;
        // The two lists run in parallel: each code is a reward and the count at the same index is
        // its amount, so {2} with {50} pays 50 stones.
        std::vector<int> codes, counts;
    } cases[] = {{0, {0}, {2000}}, {1, {2}, {50}},  {4, {150}, {5}},
                 {5, {151}, {5}},  {6, {152}, {5}}, {8, {15}, {4}}};
    const float rOf[] = {100, 300, 0, 0, 600, 700, 850, 0, 960};
    for (const Case& c : cases) {
        gm().numberSnowman = 1;
        rolls.units = {rOf[c.segment] / 1000.f};
        const auto spin = WheelEventRules(gm(), rolls).SpinOnce(5);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->codes, c.codes) << c.segment;
        EXPECT_EQ(spin->counts, c.counts) << c.segment;
    }
    EXPECT_EQ(gm().totalCoin, 2000);
    // Codes 150, 151 and 152 land in fragment slots 0, 1 and 2. Exact totals hold here because
    // each prize is paid once.
    EXPECT_EQ(gm().MaterialFragment, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(gm().totalBlackPearl, 4);

    // The segment that shows Genling gives her, and her souls once she is owned.
    auto genling = data().GetHeroByID(WheelEventRules::kHero);
    ASSERT_TRUE(genling);
    // The hero starts unowned, so the first spin grants her at level 1 and the second pays souls.
    // The soul total must rise by one kHeroSouls over both spins, which also proves that the
    // granting spin adds none.
    gm().levelHero[12] = 0;
    const int souls = genling->soul;
    for (int spin = 0; spin < 2; ++spin) {
        gm().numberSnowman = 1;
        rolls.units = {1.f};
        const auto s = WheelEventRules(gm(), rolls).SpinOnce(5);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->segment, 11);
        EXPECT_EQ(s->heroGranted, spin == 0);
    }
    EXPECT_EQ(gm().levelHero[12], 1);
    EXPECT_EQ(genling->soul - souls, WheelEventRules::kHeroSouls);

    gm().numberSnowman = 0;
    EXPECT_FALSE(WheelEventRules(gm(), rolls).SpinOnce(5)) << "no snowman, no spin";
}

TEST_F(EventTradeTest, RecipesTakeTheirCostsAndDrawTheirTables) {
    struct Case {
        int recipe;
        float r;
        // Row -1 means the draw went past the recipe's table and yields an item instead. That
        // begins at 99 for recipe 0 and at 99.5 for recipes 1 and 2; as on the wheel, a bound
        // belongs to the row it opens.
        int row;
    } cases[] = {{0, 0, 0},     {0, 24.9f, 0}, {0, 25, 1},    {0, 98.99f, 3}, {0, 99, -1},
                 {1, 30.9f, 0}, {1, 31, 1},    {1, 99.4f, 4}, {1, 99.5f, -1}, {2, 22.3f, 0},
                 {2, 76.5f, 3}, {2, 95.6f, 6}, {2, 99.4f, 6}, {2, 99.5f, -1}, {2, 100, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(exchange::RecipeRow(c.recipe, c.r), c.row) << c.recipe << " " << c.r;

    // Exactly the cost runs and leaves nothing; one short refuses and keeps every count.
    gm().numberItemEvent = {2, 3, 2};
    rolls.units = {0.3f};  // recipe 0, r 30: energy
    rolls.ints = {3};
    const int energy = gm().totalEnergy;
    exchange::Trade t = exchange::Exchange(gm(), rolls, roller, 0);
    EXPECT_EQ(t.refusal, exchange::Refusal::None);
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(gm().totalEnergy - energy, 3);
    EXPECT_EQ(t.codes, (std::vector<int>{5}));
    // The third item is one short while the others are plentiful. Nothing may be taken before
    // every cost has been checked, or a refused trade would already have eaten the first two.
    gm().numberItemEvent = {100, 100, 1};
    t = exchange::Exchange(gm(), rolls, roller, 0);
    EXPECT_EQ(t.refusal, exchange::Refusal::NotEnough);
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{100, 100, 1}));

    // Recipe 2's ingots count toward the ingot event.
    gm().numberItemEvent = {15, 15, 15};
    rolls.units = {0.8f};  // r 80: upgrade material 4
    rolls.ints = {2};
    t = exchange::Exchange(gm(), rolls, roller, 2);
    EXPECT_EQ(gm().MaterialUpgrade[4], 2);
    EXPECT_EQ(gm().progressCollectIngotEvent, 2);
}

TEST_F(EventTradeTest, ARecipesItemIsAColourTwoPieceInTheBag) {
    struct Case {
        int recipe, typeDraw, levelDraw, type, levelID, hero;
    } cases[] = {{0, 2, 0, 0, 2, 0},  {0, 5, 1, 5, 4, -1}, {1, 2, 0, 0, 4, 0},
                 {1, 8, 0, 8, 7, -1}, {2, 2, 0, 0, 5, 0},  {2, 3, 1, 3, 10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("recipe " + std::to_string(c.recipe) + " type " + std::to_string(c.type));
        gm().numberItemEvent = {15, 15, 15};
        // A draw of 1 becomes r = 100, beyond the last row of each recipe, which forces the item
        // branch.
        rolls.units = {1.f};
        rolls.ints = {c.typeDraw};
        // A piece of type 0 takes no level draw, so its script holds a single number. For recipe
        // 0, the draws 5 and 1 give type 5 with levelID 4, while the type draw 2 gives type 0 with
        // levelID 2.
        if (c.type != 0) rolls.ints.push_back(c.levelDraw);
        const size_t bag = data().ItemBags.size();
        const exchange::Trade t = exchange::Exchange(gm(), rolls, roller, c.recipe);
        ASSERT_EQ(t.refusal, exchange::Refusal::None);
        ASSERT_TRUE(t.item);
        EXPECT_EQ(data().ItemBags.size(), bag + 1);
        EXPECT_EQ(t.item->type, c.type);
        EXPECT_EQ(t.item->levelID, c.levelID);
        EXPECT_EQ(t.item->colour, 2);
        EXPECT_EQ(t.item->isUse, -1);
    }
}

TEST_F(EventTradeTest, ARecipeNeedsABagSlotAndGivesItsCostBackForAMissingItem) {
    gm().numberItemEvent = {2, 3, 2};
    // With no slot at all the trade is refused up front, and the event items stay as they were
    // even though the cost is covered.
    gm().totalSlotBag = 0;
    EXPECT_EQ(exchange::Exchange(gm(), rolls, roller, 0).refusal, exchange::Refusal::BagFull);
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{2, 3, 2}));
    gm().totalSlotBag = 10;
    // With room in the bag but no catalogue, the failure comes after the draws, so the whole cost
    // has to be returned. The player holds exactly the cost, which makes a partial refund visible
    // in the final counts.
    data().Items.clear();
    rolls.units = {1.f};
    rolls.ints = {4, 0};
    const exchange::Trade t = exchange::Exchange(gm(), rolls, roller, 0);
    EXPECT_EQ(t.refusal, exchange::Refusal::MissingCatalogue);
    EXPECT_STRNE(exchange::MessageKey(t.refusal), "");
    EXPECT_EQ(gm().numberItemEvent, (std::vector<int>{2, 3, 2}));
    EXPECT_TRUE(data().ItemBags.empty());
}

TEST_F(EventTradeTest, SnowmanOffersSellAtTheirPricesAndHeroSoulsOnceAWeek) {
    struct Case {
        int offer, snowmen;
        exchange::Refusal refusal;
        // What remains tells the price: offer 13 starts with 250 and leaves 50, so it costs 200.
        // Offer 4 costs 5 and is refused at 4 with nothing taken.
        int left;
        std::vector<int> codes, counts;
    } cases[] = {
        {0, 1000, exchange::Refusal::None, 0, {314}, {10}},
        {4, 4, exchange::Refusal::NotEnough, 4, {}, {}},
        {4, 5, exchange::Refusal::None, 0, {0}, {500}},
        {5, 40, exchange::Refusal::None, 0, {2}, {100}},
        {6, 40, exchange::Refusal::None, 0, {9}, {20}},
        {8, 60, exchange::Refusal::None, 0, {104}, {1}},
        {12, 60, exchange::Refusal::None, 0, {152}, {10}},
        {13, 250, exchange::Refusal::None, 50, {4}, {1}},
        {14, 9999, exchange::Refusal::NoSuchOffer, 9999, {}, {}},
    };
    for (const Case& c : cases) {
        gm().numberSnowman = c.snowmen;
        const exchange::Trade t = exchange::BuySnowmanOffer(gm(), c.offer);
        EXPECT_EQ(t.refusal, c.refusal) << "offer " << c.offer;
        EXPECT_EQ(gm().numberSnowman, c.left) << "offer " << c.offer;
        EXPECT_EQ(t.codes, c.codes) << "offer " << c.offer;
        EXPECT_EQ(t.counts, c.counts) << "offer " << c.offer;
    }
    // The 1 is offer 8's single ingot. The fragments and currencies sold by the other cases must
    // leave this progress alone.
    EXPECT_EQ(gm().progressCollectIngotEvent, 1) << "an ingot offer moves the ingot milestones";

    auto hero14 = data().GetHeroByID(14);
    ASSERT_TRUE(hero14);
    EXPECT_EQ(gm().litmitChangeEvent[0], 1);
    EXPECT_EQ(exchange::SoulOfferLeft(gm(), 0), 0);
    EXPECT_EQ(exchange::SoulOfferLeft(gm(), 1), 1);
    const int souls = hero14->soul;
    // The purse is refilled to the full price, so the refusal can come from the weekly limit
    // alone. Neither the snowmen nor the hero's souls may move.
    gm().numberSnowman = 1000;
    EXPECT_EQ(exchange::BuySnowmanOffer(gm(), 0).refusal, exchange::Refusal::LimitReached)
        << "the weekly limit holds at the tap, not only on the grey button";
    EXPECT_EQ(gm().numberSnowman, 1000);
    EXPECT_EQ(hero14->soul, souls);
}

TEST_F(EventTradeTest, EachSnowmanWeekSellsItsOwnOfferSet) {
    // Both sets sell the coins (4), stones (5), tokens (6) and the condition material (13); each its own
    // two hero-soul offers, ingot and fragments.
    struct Case {
        int week, offer;
        bool sold;
    } cases[] = {
        {0, 0, true}, {0, 1, true},   {0, 2, false}, {0, 3, false},  {0, 4, true},  {0, 7, false},
        {0, 8, true}, {0, 11, false}, {0, 13, true}, {1, 0, false},  {1, 2, true},  {1, 3, true},
        {1, 4, true}, {1, 7, true},   {1, 8, false}, {1, 10, false}, {1, 11, true}, {1, 13, true},
    };
    for (const Case& c : cases) {
        gm().typeBonusChanceWeek = c.week;
        // The purchase counters are cleared and the purse refilled for each case, so a refusal can
        // only come from the week's offer set, not from an earlier purchase or a lack of snowmen.
        gm().litmitChangeEvent.assign(6, 0);
        gm().numberSnowman = 1000;
        EXPECT_EQ(exchange::SnowmanOfferShown(gm(), c.offer), c.sold)
            << "week " << c.week << " offer " << c.offer;
        // Buying goes through the same week check as showing. An offer that is hidden must also be
        // refused when bought directly, with the snowmen kept.
        const exchange::Trade t = exchange::BuySnowmanOffer(gm(), c.offer);
        EXPECT_EQ(t.refusal == exchange::Refusal::None, c.sold) << "week " << c.week << " offer " << c.offer;
        if (!c.sold) {
            EXPECT_EQ(t.refusal, exchange::Refusal::NoSuchOffer);
            EXPECT_EQ(gm().numberSnowman, 1000) << "an offer of the other week costs nothing";
        }
    }
}

TEST_F(EventTradeTest, BossKeysCostFiftyGemsEachAndNoMoreThanThePurseHolds) {
    struct Case {
        int gems, keys;
        bool bought;
        int gemsLeft, keysAfter;
    } cases[] = {{49, 1, false, 49, 0},
                 {100, 2, true, 0, 2},
                 {100, 3, false, 100, 0},
                 {100, 0, false, 100, 0},
                 {120, 2, true, 20, 2}};
    for (const Case& c : cases) {
        gm().totalGem = c.gems;
        gm().key_KillBossEvent = 0;
        gm().progressSpendGemEvent = 0;
        // Whole-number division rounds down: 49 gems afford 0 keys and 120 afford 2. An order for
        // 3 keys with 100 gems is refused whole, not cut down to 2, and an order for 0 keys buys
        // nothing.
        EXPECT_EQ(exchange::AffordableKeys(gm()), c.gems / 50);
        EXPECT_EQ(exchange::BuyKeys(gm(), c.keys), c.bought) << c.gems << " gems, " << c.keys << " keys";
        EXPECT_EQ(gm().totalGem, c.gemsLeft);
        EXPECT_EQ(gm().key_KillBossEvent, c.keysAfter);
        // The gem event counts just what was really spent: 100 of the 120 gems for two keys, and 0
        // for a refused order.
        EXPECT_EQ(gm().progressSpendGemEvent, c.gems - c.gemsLeft);
    }
}

TEST_F(EventTradeTest, TheGiftCodeRecordRoundTripsAndRefusesBadLists) {
    const events::GiftCode record({0, 2, 6}, {100, 200, 5});
    // The exact text is compared, so the field names, their order and the absence of spaces are
    // all part of the record's format.
    EXPECT_EQ(record.ToJson(), R"({"_id":[0,2,6],"_count":[100,200,5]})");
    const auto back = events::GiftCode::FromJson(record.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_TRUE(back->Grant(gm()));
    EXPECT_EQ(gm().totalCoin, 100);
    EXPECT_EQ(gm().totalStone, 200);
    EXPECT_EQ(gm().totalTicket, 5);

    // The constructor accepts lists of unequal length; the check sits in Problem, and Grant
    // refuses the record before paying any entry. Otherwise code 0 would be paid before the
    // missing count for code 1 was noticed.
    const events::GiftCode uneven({0, 1}, {5});
    EXPECT_EQ(uneven._id.size(), 2u) << "the record keeps what it is given";
    EXPECT_FALSE(uneven.Problem().empty());
    EXPECT_FALSE(uneven.Grant(gm()));
    EXPECT_EQ(gm().totalGem, 0) << "nothing of a refused record is granted";

    struct Case {
        const char* text;
    } bad[] = {
        {R"({"_id":[0,1],"_count":[5]})"},  // unequal lengths
        {R"({"_id":[8],"_count":[5]})"},    // a code the reward switch does not know
        {R"({"_id":[0],"_count":[0]})"},    // no count
        {R"({"_id":[0],"_count":[-5]})"},
        {R"({"_id":[1],"_count":[1000001]})"},  // beyond the bound
        {R"({"_id":[1],"_count":[99999999999]})"},
        {R"({"_id":[1.5],"_count":[1]})"},
        {R"({"_id":[1]})"},
        {R"([1,2])"},
        {"not json"},
    };
    for (const Case& c : bad) {
        // A fresh string for each text ensures that the reason was written by this call and not
        // left over from the one before.
        std::string why;
        EXPECT_FALSE(events::GiftCode::FromJson(c.text, &why)) << c.text;
        EXPECT_FALSE(why.empty()) << c.text;
    }
    // The count 1000000 is accepted and 1000001 is refused above, so the bound itself is allowed.
    EXPECT_TRUE(events::GiftCode::FromJson(R"({"_id":[3006,310,231],"_count":[1,1000000,3]})"));
}

}  // namespace
