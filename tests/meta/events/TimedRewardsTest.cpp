// The timed rewards: the daily collect's points, rows and bundles, the video gift's cool-down, the
// milestone events with their texts and count-downs, and the production facilities over time; a clock
// moved forward or back pays nothing early.
#include "engine/Random.h"
#include "meta/events/DailyCollect.h"
#include "meta/events/EventFixture.h"
#include "meta/events/EventTime.h"
#include "meta/events/FacilityRules.h"
#include "meta/events/MilestoneRules.h"

namespace {

using events::DailyCollect;
using events::Facility;
using events::FacilityRules;
using events::Milestone;
using events::MilestoneRules;

// Adds nothing to EventFixture. The tests write the save fields directly and check payouts as the
// difference from a balance read just before, so they do not depend on what the fixture starts
// with.
class TimedRewardsTest : public EventFixture {};

TEST_F(TimedRewardsTest, CountDownTexts) {
    // hourDigits is a least width, not a cap: 90061 seconds are 25 h 1 min 1 s and print
    // "25:01:01" at width 1. Hours do not roll over into days, and a negative span prints as zero
    // at the full width.
    struct Case {
        int64_t seconds;
        int hourDigits;
        const char* text;
    } cases[] = {{14400, 1, "4:00:00"}, {59, 1, "0:00:59"},       {90061, 1, "25:01:01"},
                 {0, 2, "00:00:00"},    {604799, 3, "167:59:59"}, {2591999, 3, "719:59:59"},
                 {-5, 3, "000:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(events::ClockText(c.seconds, c.hourDigits), c.text);
    // Minutes are padded to two digits: 199 = 3 * 60 + 19.
    EXPECT_EQ(events::MinutesText(199), "03:19");
    EXPECT_EQ(events::MinutesText(299), "04:59");
}

TEST_F(TimedRewardsTest, StampsAreReadInUtcAndAStampAheadCountsAsNoTimeElapsed) {
    EXPECT_EQ(events::SecondsSince(StampAgo(3600), clock()), 3600);
    // StampAgo takes seconds before now, so a negative argument makes a stamp in the future. The
    // elapsed time is held at 0 there instead of going negative.
    EXPECT_EQ(events::SecondsSince(StampAgo(-86400 * 365), clock()), 0) << "a stamp a year ahead";
    EXPECT_EQ(events::SecondsSince("", clock()), std::nullopt);
    // Text that is no stamp gives nullopt rather than 0, so a caller can tell it from a stamp with
    // no time elapsed.
    EXPECT_EQ(events::SecondsSince("nonsense", clock()), std::nullopt);
    const std::string stamp = StampAgo(600);
    // The stamp is written before the offset changes. Reading it as local time would move the span
    // by five hours, 18000 seconds.
    clock().SetUtcOffset(std::chrono::hours(-5));  // the device travels: the span stays what it was
    EXPECT_EQ(events::SecondsSince(stamp, clock()), 600);
    // The time left stays between 0 and the period: a stamp 100 seconds ahead leaves the whole
    // 14400, and one 20000 seconds old leaves 0, not -5600.
    EXPECT_EQ(events::SecondsLeft(StampAgo(-100), 14400, clock()), 14400);
    EXPECT_EQ(events::SecondsLeft(StampAgo(20000), 14400, clock()), 0);
}

TEST_F(TimedRewardsTest, CollectPointsOpenWithPlayTimeAndPayTheirBundleOnce) {
    gm().dailyCollect.assign(6, 0);
    // Point 0 opens at exactly 300 seconds of play, point 2 at 1800 (1000 played leaves 800,
    // "00:13:20") and point 5 at 7200. At 299.9 the text already reads zero while the point is
    // still closed, so the state has to come from the played time and not from the text.
    struct Case {
        float played;
        int point;
        DailyCollect::Point state;
        const char* left;
    } cases[] = {{299.9f, 0, DailyCollect::Point::Closed, "00:00:00"},
                 {300, 0, DailyCollect::Point::Open, "00:00:00"},
                 {0, 5, DailyCollect::Point::Closed, "02:00:00"},
                 {1000, 2, DailyCollect::Point::Closed, "00:13:20"},
                 {22000, 5, DailyCollect::Point::Open, "00:00:00"}};
    for (const Case& c : cases) {
        gm().countDailyCollect = c.played;
        EXPECT_EQ(DailyCollect::StateOf(gm(), c.point), c.state) << c.played << " point " << c.point;
        EXPECT_EQ(DailyCollect::TimeLeftText(gm(), c.point), c.left);
    }

    // Past the 1800 seconds of point 2 but short of point 3, so one setting covers both an open
    // and a closed point.
    gm().countDailyCollect = 2000;
    const int coins = gm().totalCoin, stones = gm().totalStone, energy = gm().totalEnergy,
              gems = gm().totalGem;
    // Collect credits the balances itself and returns what it paid, here one entry for each of the
    // four currencies. A refused collect returns an empty optional.
    auto bundle = DailyCollect::Collect(gm(), 2);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(gm().totalCoin - coins, 200);
    EXPECT_EQ(gm().totalStone - stones, 10);
    EXPECT_EQ(gm().totalEnergy - energy, 2);
    EXPECT_EQ(gm().totalGem - gems, 5);
    EXPECT_EQ(bundle->size(), 4u);
    EXPECT_EQ(DailyCollect::StateOf(gm(), 2), DailyCollect::Point::Collected);
    EXPECT_FALSE(DailyCollect::Collect(gm(), 2)) << "a second video report pays nothing";
    EXPECT_FALSE(DailyCollect::Collect(gm(), 3)) << "not open yet";
    // dailyCollect holds points 0 to 5, so 6 is one past the end and has to be refused before it
    // is used as an index.
    EXPECT_FALSE(DailyCollect::Collect(gm(), 6));
    // Checked again after the three refusals, so a call that returned nothing but still paid would
    // be caught.
    EXPECT_EQ(gm().totalCoin - coins, 200);

    // Point 5 needs 7200 seconds. Points 3 and 4 are still uncollected here, so the points can be
    // taken in any order once they are open.
    gm().countDailyCollect = 8000;
    const int tickets = gm().totalTicket, raid = gm().totalTicketRaid, ingots = gm().MaterialUpgrade[2];
    ASSERT_TRUE(DailyCollect::Collect(gm(), 5));
    EXPECT_EQ(gm().totalTicket - tickets, 2);
    EXPECT_EQ(gm().totalTicketRaid - raid, 1);
    EXPECT_EQ(gm().MaterialUpgrade[2] - ingots, 2);
}

TEST_F(TimedRewardsTest, CollectedRowsGoLastInDescendingOrder) {
    // places[i] is the place of point i's row, not the point shown at place i. In the third case
    // points 0, 1, 3 and 5 take places 0 to 3, then the collected ones follow from the highest
    // down: point 4 at place 4, point 2 at place 5.
    struct Case {
        std::vector<int> collected;
        std::array<int, 6> places;
    } cases[] = {{{0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}},
                 {{2, 2, 0, 0, 0, 0}, {5, 4, 0, 1, 2, 3}},  // rows read 2, 3, 4, 5, 1, 0
                 {{0, 0, 2, 0, 2, 0}, {0, 1, 5, 2, 4, 3}},
                 {{2, 2, 2, 2, 2, 2}, {5, 4, 3, 2, 1, 0}}};
    for (const Case& c : cases) {
        gm().dailyCollect = c.collected;
        EXPECT_EQ(DailyCollect::RowPlaces(gm()), c.places);
    }
}

TEST_F(TimedRewardsTest, TheVideoGiftCoolsDownFor299SecondsAndPaysItsKind) {
    // A fixed seed keeps the run repeatable; the first gift is expected to be coins whatever the
    // seed draws.
    engine::RandomSource random(3);
    events::VideoGift gift;
    EXPECT_TRUE(gift.Offered(clock())) << "offered at once in a new run";
    const int coins = gm().totalCoin;
    auto paid = gift.Pay(gm(), random, clock());
    ASSERT_TRUE(paid);
    EXPECT_EQ(*paid, (events::Reward{0, 200})) << "coins until the first gift is paid";
    EXPECT_EQ(gm().totalCoin - coins, 200);
    // Pay checks the cool-down itself, so a caller that skips Offered still cannot be paid twice.
    EXPECT_FALSE(gift.Pay(gm(), random, clock())) << "cooling down";
    clock().Advance(std::chrono::seconds(100));
    EXPECT_EQ(events::MinutesText(gift.SecondsLeft(clock())), "03:19");
    // 100 + 199 seconds make exactly 299: the gift is offered at the bound, not one second after
    // it.
    clock().Advance(std::chrono::seconds(199));
    EXPECT_TRUE(gift.Offered(clock()));
    // The clock now stands 3301 seconds before the payment. Without holding the elapsed time at 0
    // the wait would grow to 3600 seconds.
    clock().Advance(std::chrono::seconds(-3600));
    EXPECT_FALSE(gift.Offered(clock())) << "a clock moved back waits the whole cool-down";
    EXPECT_EQ(gift.SecondsLeft(clock()), 299);

    // Only for kind 6 does this test vary the second argument: it picks the material, giving
    // reward ids 200 to 204 with four of each.
    for (int material = 0; material < 5; ++material)
        EXPECT_EQ(DailyCollect::GiftOf(6, material), (events::Reward{200 + material, 4}));
    EXPECT_EQ(DailyCollect::GiftOf(7, 0), (events::Reward{5, 5}));
    EXPECT_EQ(DailyCollect::GiftOf(3, 0), (events::Reward{100, 1}));
}

TEST_F(TimedRewardsTest, MilestonesShowTheirProgressAndPayOnceReached) {
    // The text holds the progress at the threshold: 25 summons read "10/10" on milestone 0, but
    // "25/30" on milestone 1, whose threshold is 30.
    struct Case {
        Milestone event;
        int progress, milestone;
        const char* text;
        bool ready;
    } cases[] = {
        {Milestone::Summon, 10, 0, "10/10", true},      {Milestone::Summon, 7, 0, "7/10", false},
        {Milestone::Summon, 25, 0, "10/10", true},      {Milestone::Summon, 25, 1, "25/30", false},
        {Milestone::Ingot, 10, 0, "10/50", false},      {Milestone::SpendGem, 30000, 3, "30000/30000", true},
        {Milestone::MissionSpecial, 5, 0, "5/5", true}, {Milestone::MissionSpecial, 24, 3, "24/25", false}};
    for (const Case& c : cases) {
        // No milestone is marked as taken, so ready depends on the progress alone.
        gm().BonusSummonEvent.assign(4, 0);
        gm().BonusCollectIngotEvent.assign(4, 0);
        gm().BonusSpendGemEvent.assign(4, 0);
        gm().BonusMissionSpecialEvent.assign(4, 0);
        // All four counters get the same value, so the case's event alone decides which one is
        // read.
        gm().progressSummonEvent = gm().progressCollectIngotEvent = gm().progressSpendGemEvent =
            gm().progressMissionSpecialEvent = c.progress;
        const events::MilestoneView v = MilestoneRules::ViewOf(gm(), c.event, c.milestone);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.ready, c.ready) << c.text;
        // The bar is full once ready and otherwise the plain share, such as 7/10 = 0.7. The casts
        // matter, as an integer division would give 0.
        EXPECT_FLOAT_EQ(v.fill,
                        c.ready ? 1.f : static_cast<float>(c.progress) / static_cast<float>(v.threshold));
    }
    // Relies on the last case of the table, which left every counter at 24, below the first ingot
    // threshold of 50. Reordering the cases changes what is checked here.
    EXPECT_FALSE(MilestoneRules::AnyReady(gm(), Milestone::Ingot)) << "ingots 24 reach no milestone";

    gm().progressCollectIngotEvent = 120;
    const int coins = gm().totalCoin, leaves = gm().totalLeafSpecial, condition = gm().MaterialCondition[1];
    // 120 ingots reach milestone 1 at 100 but not milestone 2. Milestone 0 is still untaken, so
    // the milestones need not be collected in order.
    auto paid = MilestoneRules::Collect(gm(), Milestone::Ingot, 1);
    ASSERT_TRUE(paid);
    EXPECT_EQ(gm().totalCoin - coins, 40000);
    EXPECT_EQ(gm().MaterialCondition[1] - condition, 1);
    EXPECT_EQ(gm().totalLeafSpecial - leaves, 1);
    EXPECT_EQ(gm().BonusCollectIngotEvent[1], 1);
    // A taken milestone keeps its text held at the threshold, 100 of the 120 collected.
    const events::MilestoneView taken = MilestoneRules::ViewOf(gm(), Milestone::Ingot, 1);
    EXPECT_TRUE(taken.taken);
    EXPECT_EQ(taken.text, "100/100");
    EXPECT_FALSE(MilestoneRules::Collect(gm(), Milestone::Ingot, 1)) << "taken";
    EXPECT_FALSE(MilestoneRules::Collect(gm(), Milestone::Ingot, 2)) << "not reached: the button was hidden";
    EXPECT_EQ(gm().totalCoin - coins, 40000);
    // The refused calls must leave their flags alone: a flag set for milestone 2 would lose its
    // reward once it is reached.
    EXPECT_EQ(gm().BonusCollectIngotEvent, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(TimedRewardsTest, TheGiftHeroPaysOnceWhileItsFlagIsSet) {
    gm().BonusHeroSummonEvent = 1;
    const int gems = gm().totalGem, pearls = gm().totalBlackPearl, leaves = gm().totalLeafSpecial;
    // The flag is set only once above, so the first call has to use it up for the second to be
    // refused. The balances are read after both calls and so show a single payment.
    ASSERT_TRUE(MilestoneRules::CollectGiftHero(gm()));
    EXPECT_FALSE(MilestoneRules::CollectGiftHero(gm()));
    EXPECT_EQ(gm().totalGem - gems, 300);
    EXPECT_EQ(gm().totalBlackPearl - pearls, 100);
    EXPECT_EQ(gm().totalLeafSpecial - leaves, 3);
}

TEST_F(TimedRewardsTest, ThePeriodCountDownsRunFromTheirStamps) {
    // A week is 604800 seconds and a month 30 days, 2592000. A stamp one week old leaves the week
    // at 0 and the month at 2592000 - 604800 = 1987200; a stamp a day ahead leaves both whole.
    struct Case {
        int64_t ago;
        int64_t week, month;
    } cases[] = {{0, 604800, 2592000}, {1, 604799, 2591999}, {604800, 0, 1987200}, {-86400, 604800, 2592000}};
    for (const Case& c : cases) {
        gm()._saveTimeEventWeek = gm()._saveTimeEventMonth = StampAgo(c.ago);
        EXPECT_EQ(MilestoneRules::WeekLeft(gm(), clock()), c.week) << c.ago;
        EXPECT_EQ(MilestoneRules::MonthLeft(gm(), clock()), c.month) << c.ago;
    }
    // A panel made in the very second of the reset shows its first tick at once.
    EXPECT_EQ(MilestoneRules::CountdownText(604800 - 1), "167:59:59");
    EXPECT_EQ(MilestoneRules::CountdownText(2592000 - 1), "719:59:59");
}

TEST_F(TimedRewardsTest, MinesProduceOverTime) {
    FacilityRules mines(gm(), clock());
    // The days count matters only for the soul and gem mines: gold and energy get ready with 0
    // days. Gold runs on a period of 14400 seconds, the soul and gem mines on 86400, so 3600
    // seconds leave the small gem mine 82800.
    struct Case {
        Facility facility;
        int64_t ago;
        int days;
        int64_t left;
        bool ready;
    } cases[] = {
        {Facility::Gold, 0, 0, 14400, false},     {Facility::Gold, 14399, 0, 1, false},
        {Facility::Gold, 14400, 0, 0, true},      {Facility::Energy, 200000, 0, 0, true},
        {Facility::Gold, -7200, 0, 14400, false},  // the stamp lies ahead: no time elapsed
        {Facility::Soul, 90000, 0, 86400, false},  // stopped: not bought
        {Facility::Soul, 90000, 3, 0, true},      {Facility::SmallGem, 3600, 30, 82800, false},
        {Facility::BigGem, 86400, 1, 0, true},
    };
    for (const Case& c : cases) {
        gm()._saveTimeGoldMine = gm()._saveTimeEnergyMine = gm()._saveTimeSoulMine =
            gm()._saveTimeSmallGemMine = gm()._saveTimeBigGemMine = StampAgo(c.ago);
        gm()._saveTimeReceiveSoul = gm()._saveTimeReceiveSmallGemMine = gm()._saveTimeReceiveBigGemMine =
            c.days;
        EXPECT_EQ(mines.SecondsLeft(c.facility), c.left) << static_cast<int>(c.facility) << " " << c.ago;
        EXPECT_EQ(mines.Ready(c.facility), c.ready) << static_cast<int>(c.facility) << " " << c.ago;
    }
}

TEST_F(TimedRewardsTest, ACollectPaysOneAmountAndRestartsThePeriod) {
    FacilityRules mines(gm(), clock());
    // The member pointer names the balance each facility pays into. Both gem mines share totalGem
    // and differ only in the amount.
    struct Case {
        Facility facility;
        int GameManager::*field;
        int gain;
    } cases[] = {{Facility::Gold, &GameManager::totalCoin, 1000},
                 {Facility::Energy, &GameManager::totalEnergy, 4},
                 {Facility::Soul, &GameManager::totalStone, 100},
                 {Facility::SmallGem, &GameManager::totalGem, 40},
                 {Facility::BigGem, &GameManager::totalGem, 100}};
    for (const Case& c : cases) {
        gm()._saveTimeGoldMine = gm()._saveTimeEnergyMine = gm()._saveTimeSoulMine =
            gm()._saveTimeSmallGemMine = gm()._saveTimeBigGemMine =
                StampAgo(10 * 86400);  // ready for many periods
        // Two days, so that one is left after the collect and the mine is still running when the
        // second tap is refused.
        gm()._saveTimeReceiveSoul = gm()._saveTimeReceiveSmallGemMine = gm()._saveTimeReceiveBigGemMine = 2;
        const int before = gm().*c.field;
        // Drops what earlier rounds reported, so the check below sees this collect alone.
        probe->heard.clear();
        ASSERT_TRUE(mines.Collect(c.facility));
        EXPECT_EQ(gm().*c.field - before, c.gain) << "one amount however long it stood ready";
        EXPECT_FALSE(mines.Ready(c.facility));
        EXPECT_FALSE(mines.Collect(c.facility)) << "a second tap pays nothing";
        EXPECT_EQ(gm().*c.field - before, c.gain);
        // The clock has not moved since the collect, so the whole period must be left. The surplus
        // of the ten days is dropped, not carried over.
        EXPECT_EQ(mines.SecondsLeft(c.facility), FacilityRules::InfoOf(c.facility).period);
        // One report for the two calls: the refused tap sends none.
        EXPECT_EQ(probe->heard, (std::vector<std::pair<int, int>>{{1007, 1}}));
        // Gold and energy run without a days count, so there is none to check.
        if (c.facility != Facility::Gold && c.facility != Facility::Energy) {
            EXPECT_EQ(mines.DaysLeft(c.facility), 1);
        }
    }
    // The last day: the mine stops.
    gm()._saveTimeSoulMine = StampAgo(86400);
    gm()._saveTimeReceiveSoul = 1;
    ASSERT_TRUE(mines.Collect(Facility::Soul));
    EXPECT_FALSE(mines.Running(Facility::Soul));
    // The elapsed time alone would make the mine ready many times over; the spent days count has
    // to hold it back.
    clock().Advance(std::chrono::hours(24 * 400));
    EXPECT_FALSE(mines.Ready(Facility::Soul)) << "a stopped mine never gets ready";
}

TEST_F(TimedRewardsTest, TheSoulMineCosts500GemsAndSetsItsDaysBackToSeven) {
    FacilityRules mines(gm(), clock());
    // One gem short of the price. A refusal must leave both the gems and the stones as they were.
    gm().totalGem = 499;
    const int stones = gm().totalStone;
    EXPECT_EQ(mines.BuySoulMine(), FacilityRules::Purchase::NotEnoughGems);
    EXPECT_EQ(gm().totalGem, 499);
    EXPECT_EQ(gm().totalStone, stones);

    // 1200 - 500 = 700. The same 500 also counts towards the gem-spending milestones, and 300
    // stones are paid at the purchase itself, apart from the daily production.
    gm().totalGem = 1200;
    gm().progressSpendGemEvent = 0;
    gm()._saveTimeReceiveSoul = 3;
    EXPECT_EQ(mines.BuySoulMine(), FacilityRules::Purchase::Bought);
    EXPECT_EQ(gm().totalGem, 700);
    EXPECT_EQ(gm().progressSpendGemEvent, 500);
    EXPECT_EQ(gm().totalStone - stones, 300);
    EXPECT_EQ(gm()._saveTimeReceiveSoul, 7) << "set, not added";
    // The purchase leaves a whole day to wait, so the first production cannot be collected at
    // once.
    EXPECT_EQ(mines.SecondsLeft(Facility::Soul), 86400);
}

}  // namespace
