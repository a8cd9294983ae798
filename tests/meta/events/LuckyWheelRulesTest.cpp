// The lucky wheel's spin: the refusals that spend nothing, the table's bounds, the three pities in their
// order, the prizes credited at the request, and the stop angle inside the drawn segment, by seed.
#include <memory>

#include "engine/Random.h"
#include "game/data/ItemController.h"
#include "meta/events/EventFixture.h"
#include "meta/events/LuckyWheelRules.h"

namespace {

using events::LuckyWheelRules;

// The fixture starts with an empty bag, 100 tickets and all three pity counters at zero, so a test
// sets just the counter it is about. The wheel is built once and reads the live profile and bag,
// so changes made between spins take effect at once. Its draws come from a seeded source, which
// makes each run repeatable.
class LuckyWheelRulesTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        data().ItemBags.clear();
        gm().totalSlotBag = 40;
        gm().totalTicket = 100;
        gm().countLuckyWheelRedItem = gm().countLuckyWheelGem = gm().countLuckyWheelSoulBlackPearl = 0;
    }
    // Only the colour and the worn mark are set, which is enough for the slot count: -1 takes a
    // slot, while 2 is worn and takes none.
    void AddItem(int colour, int isUse) {
        auto item = std::make_shared<ItemController>();
        item->colour = colour;
        item->isUse = isUse;
        data().ItemBags.push_back(item);
    }
    int Spin() {
        // hadRed is both read and written: the spin that grants the red item sets it to true,
        // which keeps the red pity from firing again.
        auto spin = wheel.SpinOnce(hadRed, 5);
        return spin ? spin->segment : -1;
    }
    engine::RandomSource random{7};
    LuckyWheelRules wheel{gm(), data(), random};
    bool hadRed = false;
};

TEST_F(LuckyWheelRulesTest, TheTableDrawFollowsItsBounds) {
    struct Case {
        float r;
        // Each bound opens its segment: 183.4 is 0 and 183.5 is 1. Segment 10 is missing from the
        // table because it is reached through the red pity; the draws from 999.5 up go to 11.
        int segment;
    } cases[] = {{0, 0},      {183.4f, 0}, {183.5f, 1}, {233.5f, 2},  {383.4f, 2}, {383.5f, 3},
                 {463.5f, 4}, {658.4f, 4}, {658.5f, 5}, {668.5f, 6},  {768.5f, 7}, {918.4f, 7},
                 {918.5f, 8}, {948.5f, 9}, {999.4f, 9}, {999.5f, 11}, {1000, 11}};
    for (const Case& c : cases) EXPECT_EQ(LuckyWheelRules::TableSegment(c.r), c.segment) << "r " << c.r;
}

TEST_F(LuckyWheelRulesTest, AFullBagOrNoTicketRefusesAndSpendsNothing) {
    for (int i = 0; i < 39; ++i) AddItem(0, -1);
    for (int i = 0; i < 5; ++i) AddItem(0, 2);  // worn items take no slot
    // 44 items pass in a bag of 40 slots, because the 5 worn ones are not counted and 39 remain.
    // The next unworn item is the 40th and fills the bag.
    EXPECT_EQ(wheel.Check(), LuckyWheelRules::Refusal::None);
    AddItem(0, -1);
    EXPECT_EQ(wheel.Check(), LuckyWheelRules::Refusal::BagFull);
    EXPECT_FALSE(wheel.SpinOnce(hadRed, 5));
    EXPECT_EQ(gm().totalTicket, 100);
    EXPECT_EQ(gm().countLuckyWheelGem, 0);

    data().ItemBags.clear();
    gm().totalTicket = 0;
    EXPECT_EQ(wheel.Check(), LuckyWheelRules::Refusal::NoTicket);
    EXPECT_FALSE(wheel.SpinOnce(hadRed, 5));
    EXPECT_EQ(gm().countLuckyWheelRedItem, 0);
    EXPECT_TRUE(probe->heard.empty());
}

TEST_F(LuckyWheelRulesTest, ThePitiesFireInOrderAndADueOneWaitsForTheNextSpin) {
    struct Case {
        bool hadRed;
        int red, gem, soul;  // the counters before the spin
        int segment;
        // A spin raises the counters first and then looks for a due pity. In the first case red
        // goes from 49 to 50 and fires, returning to 0, while gem goes from 29 to 30 and stays
        // there, still due. In the second, hadRed blocks the red pity, so red stays at 50 and gem
        // fires.
        int redAfter, gemAfter;
    } cases[] = {
        {false, 49, 29, 0, 10, 0, 30},   // red and gem both due: red now, the gem waits
        {true, 49, 29, 0, 1, 50, 0},     // a red item in the bag: no red pity, the gem pity fires
        {true, 70, 10, 29, -2, 71, 11},  // the soul pity: 9, 8 or 5 (-2 stands for that)
    };
    for (const Case& c : cases) {
        hadRed = c.hadRed;
        gm().countLuckyWheelRedItem = c.red;
        gm().countLuckyWheelGem = c.gem;
        gm().countLuckyWheelSoulBlackPearl = c.soul;
        const int segment = Spin();
        if (c.segment == -2) {
            EXPECT_TRUE(segment == 9 || segment == 8 || segment == 5) << segment;
        } else {
            EXPECT_EQ(segment, c.segment);
        }
        EXPECT_EQ(gm().countLuckyWheelRedItem, c.redAfter);
        EXPECT_EQ(gm().countLuckyWheelGem, c.gemAfter);
    }
    // After the red pity, the gem counter (30) fires on the next spin; the red pity cannot fire again.
    hadRed = false;
    gm().countLuckyWheelRedItem = 49;
    gm().countLuckyWheelGem = 29;
    gm().countLuckyWheelSoulBlackPearl = 0;
    EXPECT_EQ(Spin(), 10);
    EXPECT_TRUE(hadRed);
    // The gem counter rises from 30 to 31 on this spin and still fires, so the pity must test for
    // at least 30, not exactly 30.
    EXPECT_EQ(Spin(), 1);
    gm().countLuckyWheelRedItem = 80;
    EXPECT_NE(Spin(), 10);
}

TEST_F(LuckyWheelRulesTest, ASpinSpendsATicketRaisesTheCountersAndCreditsAtOnce) {
    hadRed = true;
    const int tickets = gm().totalTicket;
    auto spin = wheel.SpinOnce(hadRed, 5);
    ASSERT_TRUE(spin);
    EXPECT_EQ(gm().totalTicket, tickets - 1);
    EXPECT_EQ(gm().countLuckyWheelRedItem, 1);
    EXPECT_EQ(probe->heard, (std::vector<std::pair<int, int>>{{1013, 1}}));

    // The red item of the pity: a red piece of type 1 enters the bag with the next item id, unrolled.
    hadRed = false;
    gm().countLuckyWheelRedItem = 49;
    // The id is read before the spin, since the new item takes the current countList and the spin
    // then raises it by one.
    const int next = gm().countList;
    spin = wheel.SpinOnce(hadRed, 5);
    ASSERT_TRUE(spin);
    ASSERT_EQ(spin->segment, 10);
    ASSERT_TRUE(spin->redItem);
    EXPECT_EQ(data().ItemBags.back(), spin->redItem);
    EXPECT_EQ(spin->redItem->type, 1);
    EXPECT_EQ(spin->redItem->colour, 3);
    EXPECT_EQ(spin->redItem->ItemID, next);
    EXPECT_EQ(spin->redItem->HP, 0);
    EXPECT_EQ(gm().countList, next + 1);
    EXPECT_TRUE(LuckyWheelRules::BagHasRedItem(data()));
}

TEST_F(LuckyWheelRulesTest, EverySegmentPaysItsPrizeAndStopsInsideItself) {
    // Many seeded spins cover the table; each prize is checked against the counters it moves.
    hadRed = true;
    gm().totalTicket = 600;
    std::vector<int> seen(12, 0);
    for (int n = 0; n < 600; ++n) {
        // Clearing these two counters before each spin keeps their pities out, and hadRed does the
        // same for the red one, so each result comes from the table draw alone.
        gm().countLuckyWheelGem = gm().countLuckyWheelSoulBlackPearl = 0;
        const int coins = gm().totalCoin, gems = gm().totalGem, stones = gm().totalStone,
                  raid = gm().totalTicketRaid, tokens = gm().totalAncientToken, pearls = gm().totalBlackPearl,
                  condition = gm().MaterialCondition[1], ingots = gm().progressCollectIngotEvent;
        // The material is drawn at random, so the gain is measured on the sum over all slots.
        // Segment 2 pays materials 0 to 2, which leave the ingot event alone; segment 6 pays 3 and
        // up, which count toward it.
        int upgrades = 0;
        for (int m : gm().MaterialUpgrade) upgrades += m;
        auto spin = wheel.SpinOnce(hadRed, 5);
        ASSERT_TRUE(spin);
        ++seen[static_cast<size_t>(spin->segment)];
        int upgradesAfter = 0;
        for (int m : gm().MaterialUpgrade) upgradesAfter += m;
        switch (spin->segment) {
            case 0:
                EXPECT_EQ(gm().totalCoin - coins, 1500);
                break;
            case 1:
                EXPECT_EQ(gm().totalGem - gems, 35);
                break;
            case 2:
                EXPECT_EQ(upgradesAfter - upgrades, 2);
                EXPECT_LE(spin->material, 2);
                EXPECT_EQ(gm().progressCollectIngotEvent, ingots);
                break;
            case 3:
                EXPECT_EQ(gm().totalTicketRaid - raid, 2);
                break;
            case 4:
                EXPECT_EQ(gm().totalAncientToken - tokens, 20);
                break;
            case 5:
                EXPECT_EQ(gm().MaterialCondition[1] - condition, 1);
                break;
            case 6:
                EXPECT_EQ(upgradesAfter - upgrades, 2);
                EXPECT_GE(spin->material, 3);
                EXPECT_EQ(gm().progressCollectIngotEvent - ingots, 2);
                break;
            case 7:
                EXPECT_EQ(gm().totalStone - stones, 50);
                break;
            case 8:
                EXPECT_EQ(gm().totalBlackPearl - pearls, 5);
                break;
            case 9:
                EXPECT_EQ(gm().totalStone - stones, 200);
                break;
            case 11:
                EXPECT_EQ(gm().totalGem - gems, 500);
                break;
            default:
                ADD_FAILURE() << "segment " << spin->segment << " without its pity";
        }
        EXPECT_GE(spin->shortBy, 4);
        EXPECT_LE(spin->shortBy, 13);
        // Twelve segments take 30 degrees each, so stopping 4 to 13 degrees short stays within
        // half a segment of the mark. Segment 3 stops between 90 + 1800 - 13 = 1877 and 1886.
        EXPECT_EQ(spin->stopAngle,
                  30.f * static_cast<float>(spin->segment) + 5 * 360 - static_cast<float>(spin->shortBy));
    }
    // These are wide bands: segment 0 covers about 183.5 of 1000, or some 110 of 600 spins, so
    // more than 40 is a loose floor. Rare segments such as 11 may not turn up at all and are not
    // required.
    for (int s : {0, 2, 4, 7}) EXPECT_GT(seen[static_cast<size_t>(s)], 40) << "segment " << s;
    EXPECT_EQ(seen[10], 0);
}

TEST_F(LuckyWheelRulesTest, ASeedReplaysTheSameSpins) {
    hadRed = true;
    std::vector<std::pair<int, int>> first, second;
    for (int n = 0; n < 20; ++n) {
        auto s = wheel.SpinOnce(hadRed, 5);
        first.emplace_back(s->segment, s->shortBy);
    }
    random.Seed(7);
    // Reseeding alone is not enough. With the counters left at up to 20, a pity could fire in the
    // second run and change its results; from zero, 20 spins stay below the 30 at which they fire.
    gm().countLuckyWheelGem = gm().countLuckyWheelSoulBlackPearl = 0;
    for (int n = 0; n < 20; ++n) {
        auto s = wheel.SpinOnce(hadRed, 5);
        second.emplace_back(s->segment, s->shortBy);
    }
    EXPECT_EQ(first, second);
}

}  // namespace
