// The hero summon's rules with a scripted uniform draw: the weights a draw starts from, the cards, the
// pity counter and souls of seeded draws, the tutorial draws, prices and the free draw's period, and
// the chance table's totals and percentages.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/summon/SummonRules.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"

namespace {

using summon::Card;

// Feeds SummonRules a scripted source of uniform numbers and a clock of its own, so a chosen card
// or waiting time can be asked for exactly. A test sets the pity counter, week and hero levels in
// the profile, fills the script, draws, and then reads the profile and the HeroInfo records.
// Rules() builds a new object per call, yet the results carry over, because they are written to
// the shared profile and records. Cards are pairs of quality (0 to 2) and hero id.
class SummonRulesTest : public testing::Test {
protected:
    void SetUp() override {
        GameManager& p = GameManager::Get();
        // The tests index these lists directly by hero id and talent, so they need their full size
        // first.
        p.levelHero.assign(18, 0);
        p.levelTalentSupport.assign(13, 0);
        p.Tutorial = 30;
        p.totalGem = 100000;
        // One record for each of the 18 heroes. A drawn card writes its quality and souls there,
        // and Hero() dereferences the lookup without a check.
        for (int id = 0; id < 18; ++id)
            DataController::Get().ListHeroInfo.push_back(
                HeroInfo::Create(id, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0},
                                 {0, 0, 0}, {0, 0, 0}, 0));
        clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0));
        // An offset other than zero keeps local time and UTC apart, so a mix-up of the two would
        // change the countdown.
        clock.SetUtcOffset(std::chrono::hours(2));
    }

    // Rules whose uniform draws come from the script, in order (0 once it runs out).
    summon::SummonRules Rules() {
        // The lambda captures this and takes from the fixture's script. The rules must therefore
        // not outlive the fixture, and two rules objects in one test share what is left of the
        // script.
        return summon::SummonRules(GameManager::Get(), DataController::Get(), clock, [this] {
            if (script.empty()) return 0.0f;
            const float u = script.front();
            script.pop_front();
            return u;
        });
    }
    // The draw that lands in the middle of a position's range among the given weights.
    static float At(const std::array<float, summon::kPositions>& w, int position) {
        // Aims at the middle of the range, so float rounding cannot tip the draw into a neighbour.
        // With weights 10, 20 and 10, position 1 gives (10 + 20 / 2) / 40 = 0.5.
        float total = 0, before = 0;
        for (int i = 0; i < summon::kPositions; ++i) {
            total += w[static_cast<size_t>(i)];
            if (i < position) before += w[static_cast<size_t>(i)];
        }
        return (before + w[static_cast<size_t>(position)] / 2) / total;
    }
    // The id must have a record from SetUp, so 0 to 17.
    HeroInfo& Hero(int id) { return *DataController::Get().GetHeroByID(id); }

    TestWorld world;
    // Handed to the rules by Rules(), so a test moves their time by advancing this object.
    services::Clock clock;
    std::deque<float> script;
};

TEST_F(SummonRulesTest, TheStartWeightsFollowTheWeekTheOwnedHeroesAndThePityGates) {
    // Positions 0 to 11 are one-star, 12 to 18 two-star and 19 to 23 three-star. The pairs 9 and
    // 10, and 30 and 31, sit on either side of the gates: two-star cards open at a counter of 10,
    // three-star ones at 31. Positions 6, 11 and 21 to 23 open with the owned rare heroes.
    struct Case {
        int counter, week;
        bool ownsRare;
        std::vector<int> open;  // positions with a weight
        float threeStar;        // the weight of position 19
    } cases[] = {
        {0, 0, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}, 0},
        {9, 0, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}, 0},
        {10, 0, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}, 0},
        {30, 1, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}, 0},
        {31, 0, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 4},
        {31, 1, false, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 8},
        {31,
         0,
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         4},
    };
    for (const Case& c : cases) {
        GameManager& p = GameManager::Get();
        p.countSummon = c.counter;
        p.typeEventWeek = c.week;
        // The rounds share one profile, so the levels are written back to 0 as well as set to 1.
        for (int h : {7, 13, 14, 16, 17}) p.levelHero[static_cast<size_t>(h)] = c.ownsRare ? 1 : 0;
        const auto w = Rules().StartWeights();
        std::vector<int> open;
        for (int i = 0; i < summon::kPositions; ++i)
            if (w[static_cast<size_t>(i)] > 0) open.push_back(i);
        EXPECT_EQ(open, c.open) << "counter " << c.counter << " week " << c.week;
        // The week changes the size of a weight and not which positions are open: position 19 goes
        // from 4 to 8.
        EXPECT_EQ(w[19], c.threeStar) << "counter " << c.counter << " week " << c.week;
    }
}

TEST_F(SummonRulesTest, SeededDrawsGiveTheirCardsCounterAndSouls) {
    GameManager& p = GameManager::Get();
    // Hero 3 owned at one star, hero 0 owned at three stars.
    p.levelHero[3] = 1;
    // Level and quality are separate values: the level makes the hero owned, and quality 2 means
    // three stars.
    p.levelHero[0] = 5;
    Hero(0).quality = 2;
    // Past 30, so two-star and three-star positions are open from the first card.
    p.countSummon = 40;
    auto rules = Rules();
    auto w = rules.StartWeights();
    // Ten cards: one-star hero 0 (owned: 2 souls), two-star hero 3 (raises its quality: no souls), one-star
    // hero 1 (new), three-star hero 9 at k = 3 (counter 9 - 3), then one-star heroes.
    std::array<float, summon::kPositions> afterTwo = w;
    // In a ten draw the two-star positions close after the first two-star card. The total shrinks
    // with them, so later draws must be aimed with the reduced weights or they would land
    // elsewhere.
    for (int i = 12; i <= 18; ++i) afterTwo[static_cast<size_t>(i)] = 0;
    std::array<float, summon::kPositions> afterThree = afterTwo;
    // The same closing happens to the three-star positions, from the fifth card on.
    for (int i = 19; i <= 23; ++i) afterThree[static_cast<size_t>(i)] = 0;
    script = {At(w, 0),          At(w, 12),         At(afterTwo, 1),   At(afterTwo, 19),  At(afterThree, 1),
              At(afterThree, 2), At(afterThree, 0), At(afterThree, 5), At(afterThree, 4), At(afterThree, 1)};
    const summon::DrawResult r = rules.DrawTen();
    ASSERT_TRUE(r.drawn);
    const std::vector<Card> want = {{0, 0}, {1, 3}, {0, 1}, {2, 9}, {0, 1},
                                    {0, 2}, {0, 0}, {0, 5}, {0, 4}, {0, 1}};
    EXPECT_EQ(r.cards, want);
    // From 40 the first cards move the counter up, but the three-star card at k = 3 sets it to 6
    // whatever it was, so the starting value leaves no trace in the result.
    EXPECT_EQ(p.countSummon, 6 + 6);  // 9 - 3, then six one-star cards
    // Hero 0 comes as the first and the seventh card, with 2 souls each time.
    EXPECT_EQ(Hero(0).soul, 2 + 2);
    // A card of higher quality than the hero's lifts the quality and pays no souls, which is why
    // the next check expects 0.
    EXPECT_EQ(Hero(3).quality, 1);
    EXPECT_EQ(Hero(3).soul, 0);
    EXPECT_EQ(Hero(1).soul, 2 + 2);  // new at the third card, souls for the fifth and tenth
    EXPECT_EQ(p.levelHero[1], 1);
    EXPECT_EQ(Hero(9).quality, 2);
    EXPECT_EQ(p.levelHero[9], 1);
    // The snapshot is needed because levelHero[1] is already 1 when the draw returns.
    EXPECT_EQ(r.levelsBefore[1], 0);  // the reveal tells the new hero from the snapshot
    // Ten cards cost 1350, less than ten single draws at 150, which would take 1500.
    EXPECT_EQ(p.totalGem, 100000 - 1350);
    EXPECT_EQ(p.progressSpendGemEvent, 1350);
    // Counts cards and not purchases: one ten draw adds 10.
    EXPECT_EQ(p.progressSummonEvent, 10);
}

TEST_F(SummonRulesTest, ThePityCounterDecidesTheRareCards) {
    // A one-star card adds 1 to the counter and a two-star card 3. A three-star card from the
    // normal weights sets it to 9, but the sure one at 300 sets it to 0. The case at 299 uses a
    // draw of 0, so it still gets a one-star card and arrives at 300. Hero ids are not positions:
    // the last open one-star position, 10, gives hero 12.
    struct Case {
        const char* what;
        int counterBefore;
        bool ownsRare;
        float u;
        Card card;
        int counterAfter;
    } cases[] = {
        {"a new player's draw aimed past the one-star range", 0, false, 0.999f, {0, 12}, 1},
        {"a draw starting at 9 gives no two-star card", 9, false, 0.999f, {0, 12}, 10},
        {"from 10 a two-star card adds 3", 10, false, 0.93f, {1, 5}, 13},
        {"a three-star card of a single draw sets 9", 31, false, 0.999f, {2, 6}, 9},
        {"at 299 the card is drawn normally", 299, false, 0.0f, {0, 0}, 300},
        {"at 300 the card is sure: hero 6 with a fifth", 300, false, 0.1f, {2, 6}, 0},
        {"at 300 the card is sure: hero 9 with four fifths", 300, false, 0.9f, {2, 9}, 0},
        {"an owner of heroes 13, 14 and 17 can get them", 300, true, 0.999f, {2, 17}, 0},
    };
    for (const Case& c : cases) {
        GameManager& p = GameManager::Get();
        p.countSummon = c.counterBefore;
        for (int h : {7, 13, 14, 16, 17}) p.levelHero[static_cast<size_t>(h)] = c.ownsRare ? 1 : 0;
        // Replaces the whole script, so a number left unused by one case cannot steer the next.
        script = {c.u};
        const summon::DrawResult r = Rules().DrawOne(false);
        ASSERT_EQ(r.cards.size(), 1u) << c.what;
        EXPECT_EQ(r.cards[0], c.card) << c.what;
        EXPECT_EQ(p.countSummon, c.counterAfter) << c.what;
    }
}

TEST_F(SummonRulesTest, ATenDrawGivesAtMostOneTwoStarAndOneThreeStarFromThePick) {
    GameManager& p = GameManager::Get();
    p.countSummon = 100;
    // The target moves as positions close: first position 20, then 18 once three-star cards are
    // out, then the last open one-star position for the other eight cards.
    script = std::deque<float>(10, 0.999f);  // every draw aims at the last open position
    const summon::DrawResult r = Rules().DrawTen();
    int two = 0, three = 0;
    for (const Card& c : r.cards) {
        if (c.quality == 1) ++two;
        if (c.quality == 2) ++three;
    }
    EXPECT_EQ(three, 1);
    EXPECT_EQ(two, 1);
    // Three-star first (k = 0: counter 9), then the two-star (+3), then eight one-star cards.
    EXPECT_EQ(r.cards[0], (Card{2, 6}));
    EXPECT_EQ(r.cards[1], (Card{1, 15}));
    // The counter ends at 20. The three-star card came first, so its reset wipes out the starting
    // 100.
    EXPECT_EQ(p.countSummon, 9 + 3 + 8);
}

TEST_F(SummonRulesTest, ACardGivesQualitySoulsOrANewHeroWithTheTalentsPoints) {
    // The souls depend on the card's quality and not on the hero's: 2, 10 or 50 for qualities 0, 1
    // and 2. A new hero gets no souls but takes the card's quality, with 0, 2, 3 or 5 points for
    // talent levels 0 to 3.
    struct Case {
        const char* what;
        int level, quality, talent11, cardQuality;
        int wantQuality, wantSoul, wantPoints, wantLevel;
    } cases[] = {
        {"an owned hero of the same quality", 3, 0, 0, 0, 0, 2, 0, 3},
        {"an owned hero of a higher quality", 3, 2, 0, 1, 2, 10, 0, 3},
        {"an owned hero at three stars", 3, 2, 0, 2, 2, 50, 0, 3},
        {"an owned hero raised in quality", 3, 0, 0, 2, 2, 0, 0, 3},
        {"a new hero, talent 0", 0, 0, 0, 0, 0, 0, 0, 1},
        {"a new hero, talent 1", 0, 0, 1, 0, 0, 0, 2, 1},
        {"a new hero, talent 2", 0, 0, 2, 1, 1, 0, 3, 1},
        {"a new hero, talent 3", 0, 0, 3, 0, 0, 0, 5, 1},
    };
    for (const Case& c : cases) {
        GameManager& p = GameManager::Get();
        p.levelHero[4] = c.level;
        p.levelTalentSupport[11] = c.talent11;
        Hero(4).quality = c.quality;
        // Starts at 3 so that a reset can be seen: a change of quality has to bring it back to 0.
        Hero(4).levelQuality = 3;
        Hero(4).soul = 0;
        Hero(4).pointLevel = 0;
        // Applies the card directly, so no gems, counter or script are involved and just the
        // hero's own changes are compared.
        Rules().ApplyCard(c.cardQuality, 4);
        EXPECT_EQ(Hero(4).quality, c.wantQuality) << c.what;
        EXPECT_EQ(Hero(4).soul, c.wantSoul) << c.what;
        EXPECT_EQ(Hero(4).pointLevel, c.wantPoints) << c.what;
        EXPECT_EQ(p.levelHero[4], c.wantLevel) << c.what;
        if (c.wantQuality != c.quality) {
            EXPECT_EQ(Hero(4).levelQuality, 0) << c.what;
        }
    }
}

TEST_F(SummonRulesTest, TheFeaturedHeroOfASummonWeekMarksItsBonus) {
    GameManager& p = GameManager::Get();
    p.idHeroSummonEvent = 6;
    // The first round makes hero 6 owned, so the second, in week 1, also shows that a repeated
    // featured hero still marks the bonus. The expected mark happens to equal the week number.
    for (int week : {0, 1}) {
        p.typeEventWeek = week;
        // Cleared in each round, so a mark cannot carry over.
        p.BonusHeroSummonEvent = 0;
        Rules().ApplyCard(2, 6);
        EXPECT_EQ(p.BonusHeroSummonEvent, week) << "week " << week;
    }
}

TEST_F(SummonRulesTest, TheTutorialDrawsGiveTheirHeroesAndCountNothing) {
    GameManager& p = GameManager::Get();
    p.Tutorial = 21;
    p.countSummon = 50;
    summon::DrawResult r = Rules().DrawOne(true);
    // The script is empty, and a normal draw of 0 would give hero 0. Hero 2 therefore comes from
    // the tutorial step itself.
    EXPECT_EQ(r.cards, std::vector<Card>{(Card{0, 2})});
    EXPECT_EQ(p.Tutorial, 22);
    EXPECT_EQ(p.countSummon, 50);
    // The free draw at step 21 leaves the event progress at 0, while the single draw at step 24
    // below counts 1. Neither moves the pity counter.
    EXPECT_EQ(p.progressSummonEvent, 0);

    p.Tutorial = 24;
    r = Rules().DrawOne(false);
    EXPECT_EQ(r.cards, std::vector<Card>{(Card{1, 5})});
    EXPECT_EQ(p.Tutorial, 25);
    EXPECT_EQ(p.countSummon, 50);
    EXPECT_EQ(p.progressSummonEvent, 1);

    // A ten draw at step 24 is a normal draw.
    p.Tutorial = 24;
    r = Rules().DrawTen();
    EXPECT_EQ(r.cards.size(), 10u);
    // The step stays at 24, so the tutorial's single draw is still to come after a ten draw.
    EXPECT_EQ(p.Tutorial, 24);
}

TEST_F(SummonRulesTest, PricesRefuseShortGemsAndTheFreeDrawRestartsItsPeriod) {
    GameManager& p = GameManager::Get();
    // Each price is tried one gem short and exact: 150 for a single draw, 1350 for ten. A refusal
    // must leave gems, cards and the spend counter untouched and carry the notice.
    struct Case {
        int gems;
        bool ten, drawn;
        int gemsAfter;
    } cases[] = {
        {149, false, false, 149}, {150, false, true, 0}, {1349, true, false, 1349}, {1350, true, true, 0}};
    for (const Case& c : cases) {
        p.totalGem = c.gems;
        p.progressSpendGemEvent = 0;
        const summon::DrawResult r = c.ten ? Rules().DrawTen() : Rules().DrawOne(false);
        EXPECT_EQ(r.drawn, c.drawn) << c.gems;
        EXPECT_EQ(r.notice, c.drawn ? 0 : summon::kNotEnoughGemNotice) << c.gems;
        EXPECT_EQ(p.totalGem, c.gemsAfter) << c.gems;
        EXPECT_EQ(r.cards.empty(), !c.drawn) << c.gems;
        // The paying cases hold exactly the price, so the gems they started with are also the
        // amount spent.
        EXPECT_EQ(p.progressSpendGemEvent, c.drawn ? c.gems : 0) << c.gems;
    }

    // The free draw spends nothing and starts 48 hours from now.
    p.totalGem = 10;
    p.progressSpendGemEvent = 0;
    p.progressSummonEvent = 0;
    p._saveTimeSummon = services::TimeStamp::NowText(clock);
    // Exactly 48 hours, the first moment at which the free draw is ready.
    clock.Advance(std::chrono::seconds(172800));
    auto rules = Rules();
    EXPECT_TRUE(rules.FreeReady());
    const summon::DrawResult r = rules.DrawOne(true);
    EXPECT_TRUE(r.drawn);
    // With 10 gems a paid draw would be refused, so a successful one proves that the free path was
    // taken.
    EXPECT_EQ(p.totalGem, 10);
    EXPECT_EQ(p.progressSpendGemEvent, 0);
    EXPECT_EQ(p.progressSummonEvent, 1);
    // The draw writes a new stamp, and the full period starts over at the time of the draw.
    EXPECT_EQ(rules.SecondsToFree(), 172800);
    clock.Advance(std::chrono::seconds(1));
    // The same rules object gives a new answer after the clock moves, so the remaining time is
    // worked out on each call and not stored.
    EXPECT_EQ(rules.SecondsToFree(), 172799);
}

TEST_F(SummonRulesTest, TheFreeCountDownReadsUtcInstantsAndAStampAheadAsNoTimePassed) {
    GameManager& p = GameManager::Get();
    p._saveTimeSummon = services::TimeStamp::NowText(clock);
    // The stamp was written at an offset of +2 hours. Read as plain local time it would now be 7
    // hours off.
    clock.SetUtcOffset(std::chrono::hours(-5));  // the device moved zones: no time passed
    EXPECT_EQ(Rules().SecondsToFree(), 172800);
    clock.Advance(-std::chrono::hours(3));  // the clock set back: the stamp lies ahead
    // The stamp is 3 hours ahead, and the elapsed time counts as 0. Without that floor the wait
    // would grow to 51 hours.
    EXPECT_EQ(Rules().SecondsToFree(), 172800);
    clock.Advance(std::chrono::hours(50));  // 47 hours after the stamp
    // 3 hours back and 50 forward make 47 hours since the stamp, which leaves 1 hour of the 48.
    EXPECT_EQ(Rules().SecondsToFree(), 3600);
    clock.Advance(std::chrono::hours(1));
    EXPECT_EQ(Rules().SecondsToFree(), 0);
}

// Works without the fixture, since Chances reads the profile alone and needs neither clock nor
// script.
TEST(SummonChances, TheTableTotalsAndPercentagesFollowTheWeekAndTheOwnedHeroes) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    p.levelHero.assign(18, 0);
    // A summon week adds 8 to the total without the rare heroes and 20 with them.
    struct Case {
        int week;
        bool ownsRare;
        float total;
    } cases[] = {{0, false, 909}, {1, false, 917}, {0, true, 1021}, {1, true, 1041}};
    for (const Case& c : cases) {
        p.typeEventWeek = c.week;
        for (int h : {7, 13, 14, 16, 17}) p.levelHero[static_cast<size_t>(h)] = c.ownsRare ? 1 : 0;
        const summon::ChanceTable t = summon::Chances(p);
        EXPECT_EQ(t.total, c.total) << c.week << c.ownsRare;
        for (int h : {7, 13, 14, 16, 17}) EXPECT_EQ(t.rows[static_cast<size_t>(h)].shown, c.ownsRare) << h;
    }
    // The last round left week 1 and the rare heroes owned, so both are put back before the
    // percentages are taken from a total of 909.
    p.typeEventWeek = 0;
    for (int h : {7, 13, 14, 16, 17}) p.levelHero[static_cast<size_t>(h)] = 0;
    const summon::ChanceTable t = summon::Chances(p);
    EXPECT_EQ(summon::PercentText(t.rows[0].weight[0], t.total), "10.011%");
    // Up to three decimals with trailing zeros dropped: a weight of 12 out of 909 is 1.3201
    // percent and reads 1.32%.
    EXPECT_EQ(summon::PercentText(t.rows[12].weight[1], t.total), "1.32%");
    EXPECT_EQ(summon::PercentText(t.rows[6].weight[2], t.total), "0.44%");
    // A quality in which the hero cannot be drawn has weight 0 and still gives a text.
    EXPECT_EQ(summon::PercentText(t.rows[11].weight[1], t.total), "0%");
    // A row holds one weight per quality, from one to three stars, so hero 15 can come as a
    // two-star card alone.
    EXPECT_EQ(t.rows[15].weight, (std::array<float, 3>{0, 10, 0}));
    EXPECT_EQ(t.rows[9].weight, (std::array<float, 3>{0, 0, 4}));
    // Hero 13 is not owned here, so its weights are 0 and add nothing to the total, matching its
    // hidden row.
    EXPECT_EQ(t.rows[13].weight, (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
