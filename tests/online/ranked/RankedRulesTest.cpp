// The chaos gate's and the world boss's numbers: the coins of a run, the rank rewards, the run, countdown
// and fight texts, the health and season figures, the boss of the day, the start's checks in order, the
// picker's medal lock and its stale choice, the fight's reward, the reward tables the boards list, and the
// chaos-gate shop's roll, purchase and paid refresh.
#include <gtest/gtest.h>

#include <string>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemsRefresh.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "online/ranked/ChaosGateRules.h"
#include "online/ranked/RankRewardBoard.h"
#include "online/ranked/WorldBossRules.h"
#include "support/TestWorld.h"

namespace {

// The pairs sit on both sides of the places where the pay changes: round 9 pays 4 and round 10
// pays 8, round 25 pays 18 and round 26 pays 20. The rounds 0 and 2 show that an early end pays
// nothing.
TEST(RankedChaosGateNumbers, CoinsOfARunFollowTheRoundsItReached) {
    const std::pair<int, int> cases[] = {{9, 4},   {10, 8}, {13, 10}, {25, 18},
                                         {26, 20}, {2, 0},  {0, 0},   {36, 28}};
    // The round count goes into the failure message, because the coins alone would not tell which
    // run was wrong.
    for (const auto& [rounds, coins] : cases) EXPECT_EQ(chaos_gate::CoinsOfRun(rounds), coins) << rounds;
}

// A rank below 1 means no rank and pays nothing. Every later band is probed at its first rank, and
// where it has an end at its last rank too, so an edge moved by one shows: rank 10 pays 15 coins
// and 2 gems, rank 11 pays 13 coins and no gems.
TEST(RankedChaosGateNumbers, EveryRankPaysItsRowOfTheTable) {
    struct Case {
        int rank, coins, gems;
    } cases[] = {{0, 0, 0},   {-4, 0, 0},  {1, 30, 20}, {2, 25, 10}, {3, 20, 5},   {4, 15, 2},
                 {10, 15, 2}, {11, 13, 0}, {50, 13, 0}, {51, 11, 0}, {100, 11, 0}, {101, 9, 0},
                 {200, 9, 0}, {201, 7, 0}, {500, 7, 0}, {501, 5, 0}, {1000, 5, 0}, {1001, 3, 0}};
    for (const Case& c : cases) {
        const chaos_gate::RankReward r = chaos_gate::RewardOfRank(c.rank);
        EXPECT_EQ(r.coins, c.coins) << c.rank;
        EXPECT_EQ(r.gems, c.gems) << c.rank;
    }
}

// The board lists the table that pays: each band's first and last rank pay exactly what its row shows.
TEST(RankedChaosGateNumbers, TheRewardBoardListsTheBandsThatPay) {
    // These bands feed the reward view while RewardOfRank does the paying. The loop compares the
    // two, so a change to only one of them fails here.
    const std::vector<ranked::RankBand> bands = chaos_gate::RankBands();
    ASSERT_EQ(bands.size(), 10u);
    // The first rank the coming band must start at. Bands have to follow each other without a gap,
    // so after the band 4 to 10 the next one starts at 11.
    int next = 1;
    for (const ranked::RankBand& band : bands) {
        EXPECT_EQ(band.from, next);
        // A band whose last rank is 0 is open. It is probed at its first rank and 5000 further on,
        // which for the band from 1001 is rank 6001.
        for (int rank : {band.from, band.to == 0 ? band.from + 5000 : band.to}) {
            const chaos_gate::RankReward paid = chaos_gate::RewardOfRank(rank);
            // Coins come first and gems second, and the comparison minds that order. A rank that
            // earns no gems has no gem entry at all, rather than one with a count of 0.
            std::vector<std::pair<int, int>> shown = {{chaos_gate::kChaosCoinCode, paid.coins}};
            if (paid.gems > 0) shown.emplace_back(chaos_gate::kGemCode, paid.gems);
            EXPECT_EQ(band.rewards, shown) << rank;
        }
        // After an open band this gives 1 again, so any band that followed it would fail the check
        // of its first rank.
        next = band.to + 1;
    }
    EXPECT_EQ(bands.back().to, 0) << "the last band has no end";
    // The text rests on the two ranks alone, which is why the rewards are left empty: equal ranks
    // give one number, different ones a range, and a last rank of 0 a plus sign.
    const std::pair<ranked::RankBand, const char*> texts[] = {
        {{1, 1, {}}, "1"}, {{4, 10, {}}, "4 - 10"}, {{1001, 0, {}}, "1001+"}};
    for (const auto& [band, text] : texts) EXPECT_EQ(ranked::BandRanks(band), text);
}

// Each refused table breaks one rule, and the reason must name that rule. An open band is written
// by leaving "to" out; a written 0 is refused as an end before the start, although the parsed band
// holds 0 for "no end".
TEST(RankedRewardTables, ATableReadsOnlyWithBandsFromOneOnWithoutGapOrOverlap) {
    struct Case {
        const char* what;
        const char* text;
        const char* refusal;  // part of the reason; empty: read
    } cases[] = {
        {"read", R"({"bands": [{"from": 1, "to": 3, "rewards": [[1, 300], [15, 60]]},
                     {"from": 4, "rewards": [[15, 5]]}]})",
         ""},
        {"not JSON", "{bands", "non-empty list"},
        {"no bands", R"({"bands": []})", "non-empty list"},
        {"starts at 2", R"({"bands": [{"from": 2, "rewards": [[1, 1]]}]})", "must be 1"},
        {"a gap",
         R"({"bands": [{"from": 1, "to": 3, "rewards": [[1, 1]]}, {"from": 5, "rewards": [[1, 1]]}]})",
         "must be 4"},
        {"an overlap",
         R"({"bands": [{"from": 1, "to": 3, "rewards": [[1, 1]]}, {"from": 3, "rewards": [[1, 1]]}]})",
         "must be 4"},
        {"ends before it starts", R"({"bands": [{"from": 1, "to": 0, "rewards": [[1, 1]]}]})", "\"to\""},
        {"an open band before another",
         R"({"bands": [{"from": 1, "rewards": [[1, 1]]}, {"from": 2, "rewards": [[1, 1]]}]})",
         "no last rank"},
        {"pays nothing", R"({"bands": [{"from": 1, "rewards": []}]})", "non-empty list of [code, count]"},
        {"a count of 0", R"({"bands": [{"from": 1, "rewards": [[1, 0]]}]})", "count 1 or more"},
        {"a negative code", R"({"bands": [{"from": 1, "rewards": [[-1, 5]]}]})", "code 0 or more"},
        {"a fraction", R"({"bands": [{"from": 1.5, "rewards": [[1, 5]]}]})", "must be 1"},
    };
    // The error text is made anew for each case, so a reason left from an earlier table cannot
    // satisfy a later one.
    for (const Case& c : cases) {
        std::string error;
        const auto bands = ranked::ParseRankBands(c.text, error);
        // An empty refusal marks the one table that must be read; its first character is then the
        // closing zero.
        if (*c.refusal == 0) {
            ASSERT_TRUE(bands) << c.what << ": " << error;
            ASSERT_EQ(bands->size(), 2u);
            EXPECT_EQ((*bands)[0].to, 3);
            EXPECT_EQ((*bands)[0].rewards, (std::vector<std::pair<int, int>>{{1, 300}, {15, 60}}));
            EXPECT_EQ((*bands)[1].from, 4);
            // The second band had no "to" in the text and comes out with 0, the value BandRanks
            // shows as a plus sign.
            EXPECT_EQ((*bands)[1].to, 0);
        } else {
            EXPECT_FALSE(bands) << c.what;
            // Only a part of the reason is looked for, so the wording around it may change without
            // touching the table of cases.
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        }
    }
}

// A run time keeps only what is left after whole days: 25 hours and 61 seconds read 1:01:01. The
// countdown keeps all its hours and can read 24:00:29.
TEST(RankedChaosGateNumbers, RunTimesDropWholeDaysAndTheCountdownRunsToNineOhOne) {
    const std::pair<int, const char*> runs[] = {
        {3725, "1:02:05"}, {25 * 3600 + 61, "1:01:01"}, {59, "0:00:59"}, {0, "0:00:00"}};
    for (const auto& [seconds, text] : runs) EXPECT_EQ(chaos_gate::RunTime(seconds), text) << seconds;
    // The clocks count to 21:01:00. From 20:59:30 that is 90 seconds, shown as 0:01:29 after the
    // first tick. At 21:00:30 the count already runs to the next day's reset, 86430 seconds away,
    // hence 24:00:29.
    struct Case {
        int h, m, s;
        const char* afterFirstTick;
    } clocks[] = {
        {20, 59, 30, "0:01:29"}, {21, 0, 30, "24:00:29"}, {0, 0, 0, "21:00:59"}, {23, 30, 0, "21:30:59"}};
    // One second is taken off because the expected texts are those after the first tick, not the
    // ones at the moment of opening.
    for (const Case& c : clocks)
        EXPECT_EQ(chaos_gate::Countdown(chaos_gate::SecondsToReset(c.h, c.m, c.s) - 1), c.afterFirstTick)
            << c.h;
}

// The whole body has to be a positive number. A leading space, a trailing letter, a decimal point
// or an HTML page all count as failure, so an error page is not taken for a stored result.
TEST(RankedReplies, OnlyOneOrAPositiveWholeNumberCountsAsSuccess) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"7", true},    {"0", false},  {"-1", false}, {"ok", false},
        {"", false}, {"1.0", false}, {" 1", false}, {"1x", false}, {"<html>", false}};
    for (const auto& [body, ok] : cases) EXPECT_EQ(ranked::IsCountedSuccess(body), ok) << body;
    // A rank must be 1 or more. Zero and text both come back as no value, so a caller has to
    // handle the unranked player.
    EXPECT_EQ(ranked::ReadRank("11"), 11);
    EXPECT_EQ(ranked::ReadRank("0"), std::nullopt);
    EXPECT_EQ(ranked::ReadRank("three"), std::nullopt);
}

// The stored team has three places while the game's has four, so the fourth is dropped on writing.
// An empty place is -1 in both lists, which also means no level is looked up for it.
TEST(RankedRecords, TheTeamAndTheRecordsReadAndWriteTheGamesForm) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    gm.ravudeBattle = {4, -1, 9, -1};
    gm.levelHero.assign(18, 0);
    gm.levelHero[4] = 12;
    gm.levelHero[9] = 30;
    EXPECT_EQ(ranked::FormationChaoGate::OfTeam(gm).Json(),
              R"({"ravudeBattle":[4,-1,9],"levelRavudeBattle":[12,-1,30]})");
    // Hero 9 keeps level 30 in the profile but has left the team, so its place and its level both
    // become -1. The levels follow the team and not the heroes owned.
    gm.ravudeBattle = {4, -1, -1, -1};
    EXPECT_EQ(ranked::FormationChaoGate::OfTeam(gm).Json(),
              R"({"ravudeBattle":[4,-1,-1],"levelRavudeBattle":[12,-1,-1]})");
    // Reading asks for exactly three places in the lists; the form with two is refused as a whole
    // and not filled up.
    const auto read =
        ranked::FormationChaoGate::Parse(R"({"ravudeBattle":[2,-1,7],"levelRavudeBattle":[30,-1,28]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ravudeBattle, (std::array<int, 3>{2, -1, 7}));
    EXPECT_FALSE(ranked::FormationChaoGate::Parse(R"({"ravudeBattle":[2,-1],"levelRavudeBattle":[30,-1]})"));

    // Keys the record does not know, such as "extra", are passed over.
    const auto record = ranked::ParseChaoGateRecord(R"({"userID":"u","goldKey":1,"isReward":1,"extra":5})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->goldKey, 1);
    EXPECT_EQ(record->isReward, 1);
    EXPECT_EQ(record->roundClear, 0) << "a key the reply lacks keeps its default";
    EXPECT_FALSE(ranked::ParseTopRank("0"));

    // The bosses come as JSON text inside a JSON string, so the reply is parsed twice: first the
    // outer object, then the text held by its "dataBoss" key.
    const auto config = ranked::ParseServerWorldBoss(
        R"({"dataBoss":"{\"dataBoss\":[{\"maxHP\":1000,\"currentHP\":246.9},{\"maxHP\":5,\"currentHP\":0}]}","timeEndSeason":3000,"timeStartSeason":7000,"isOpen":1,"AndroidVersion":"1.1.0"})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->dataBoss.size(), 2u);
    // Health may have a fraction, so it must stay a double from the reply to the bar.
    EXPECT_DOUBLE_EQ(config->dataBoss[0].currentHP, 246.9);
    // A player's avatar and team level are packed into the "standardData" string in the same way,
    // and the parser lifts them into the row.
    const auto ranking = ranked::ParseRankWorldBoss(
        R"({"rank":[{"userID":"a","userName":"Ana","damage":1500000,"standardData":"{\"avatarID\":4,\"levelTeam\":31}"}]})");
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->size(), 1u);
    EXPECT_EQ((*ranking)[0].damage, 1'500'000);
    EXPECT_EQ((*ranking)[0].avatarID, 4);
    EXPECT_EQ((*ranking)[0].levelTeam, 31);
}

TEST(RankedWorldBossNumbers, HealthAndSeasonFiguresNeverDivideByZero) {
    struct Case {
        double max, current, fill;
        const char* text;
    } cases[] = {{1000, 246.9, 0.25, "25%"}, {3, 2, 0.67, "67%"},     {100, 29, 0.29, "29%"},
                 {1000, 0, 0, "0%"},         {1000, -5, 0, "0%"},     {0, 10, 0, "0%"},
                 {1000, 125, 0.12, "12%"},   {1000, 135, 0.14, "14%"}};
    for (const Case& c : cases) {
        // The text is made from the rounded fill. The 29% case matters here: 0.29 times 100 falls
        // just under 29 in a double, so cutting off the fraction would print 28%.
        const double fill = world_boss::HealthFill({c.max, c.current});
        EXPECT_DOUBLE_EQ(fill, c.fill) << c.max << " " << c.current;
        EXPECT_EQ(world_boss::PercentText(fill), c.text);
    }
    // The second figure's share of both together: 3000 / (7000 + 3000) = 0.3. With both at 0 the
    // answer is 0 and no division takes place.
    EXPECT_DOUBLE_EQ(world_boss::SeasonFill(7000, 3000), 0.3);
    EXPECT_DOUBLE_EQ(world_boss::SeasonFill(0, 0), 0);
    // The time is in minutes: 3000 is two days (2880) and 120 minutes, so 2 hours and 0 minutes
    // are left over.
    const world_boss::SeasonLeft left = world_boss::SeasonTime(3000);
    EXPECT_EQ(left.days, 2);
    EXPECT_EQ(left.hours, 2);
    EXPECT_EQ(left.minutes, 0);
    EXPECT_EQ(world_boss::SeasonTime(1500).hours, 1);
}

// Weekdays count from Sunday as 0, while idDay counts from Monday as 0, so Sunday is 6. The
// preselected boss is idDay modulo 3, and on days other than Sunday it is the only one open.
TEST(RankedWorldBossNumbers, EachWeekdayOpensItsBosses) {
    struct Case {
        int weekday, idDay, preselected;
        std::array<bool, 3> open;
    } cases[] = {{0, 6, 0, {true, true, true}},   {1, 0, 0, {true, false, false}},
                 {2, 1, 1, {false, true, false}}, {3, 2, 2, {false, false, true}},
                 {4, 3, 0, {true, false, false}}, {5, 4, 1, {false, true, false}},
                 {6, 5, 2, {false, false, true}}};
    for (const Case& c : cases) {
        // FoughtToday takes the idDay that DayOf returns. Handing it the weekday would shift the
        // plan by a day.
        const world_boss::Day day = world_boss::DayOf(c.weekday);
        EXPECT_EQ(day.idDay, c.idDay) << c.weekday;
        EXPECT_EQ(day.boss, c.preselected) << c.weekday;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(world_boss::FoughtToday(b, day.idDay), c.open[static_cast<std::size_t>(b)]);
    }
}

// Cases that break two rules at once fix the order: the key is checked before the hero. The fallen
// boss is tried with a key and a fitting hero, so only its health can refuse the start. A boss
// beyond the list is refused as one without a key.
TEST(RankedWorldBossFight, TheStartChecksKeyHeroAndBossInOrderAndSpendsOnlyItsKey) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    ranked::ServerWorldBoss config;
    config.dataBoss = {{100, 50}, {100, 0}, {100, 100}};
    struct Case {
        const char* what;
        std::vector<int> keys;
        int hero, boss;
        const char* refusal;
    } cases[] = {
        {"no key and no hero: the key first", {0, 1, 1}, -1, 0, "UIText/txt_dialog_noti_notEnoughChaoKey"},
        {"no hero", {1, 1, 1}, -1, 0, "Notification/DontHaveVorrinBattle"},
        {"a hero of another medal", {1, 1, 1}, 0, 0, "Notification/DontHaveVorrinBattle"},
        {"a fallen boss", {1, 1, 1}, 0, 1, "Notification/bossDead"},
        {"a boss out of range", {1, 1, 1}, 1, 3, "UIText/txt_dialog_noti_notEnoughChaoKey"},
        {"all passes", {1, 1, 1}, 5, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A start that passes changes the keys and indexLoading, so each case sets them anew.
        gm.key_worldBoss = c.keys;
        gm.idHrOtherMode = c.hero;
        gm.indexLoading = 0;
        // Asking for the refusal must change nothing: Start runs straight after it on the same
        // profile and still needs the key.
        EXPECT_EQ(world_boss::StartRefusal(gm, c.boss, config), c.refusal);
        const bool started = world_boss::Start(gm, c.boss, config);
        EXPECT_EQ(started, std::string(c.refusal).empty());
        if (started) {
            // Only the chosen boss's key goes: for boss 2, {1, 1, 1} becomes {1, 1, 0}.
            EXPECT_EQ(gm.key_worldBoss, (std::vector<int>{1, 1, 0}));
            EXPECT_EQ(gm.idWorldBoss, c.boss);
            EXPECT_EQ(gm.indexLoading, 7);
        } else {
            // A refused start leaves keys and loading as they were, so the player loses nothing by
            // trying.
            EXPECT_EQ(gm.key_worldBoss, c.keys);
            EXPECT_EQ(gm.indexLoading, 0);
        }
    }
}

// The three lists share out all 18 heroes, each hero in exactly one, so a hero free for one boss
// is locked for the other two.
TEST(RankedWorldBossFight, TheMedalLockFreesEachBossesHeroesAndClearsAStaleChoice) {
    TestWorld world;
    const std::vector<int> freeFor[] = {{1, 3, 4, 6, 9, 11, 15, 17}, {0, 2, 7, 13, 14}, {5, 8, 10, 12, 16}};
    for (int boss = 0; boss < 3; ++boss) {
        std::vector<int> free;
        for (int hero = 0; hero < 18; ++hero)
            if (world_boss::FreeFor(hero, boss)) free.push_back(hero);
        EXPECT_EQ(free, freeFor[boss]) << boss;
    }
    GameManager& gm = GameManager::Get();
    // Hero 7 may fight boss 1 and stays. For boss 0 it is cleared to -1. The result tells whether
    // a choice was removed, so the last call, with none left, answers false.
    gm.idHrOtherMode = 7;
    EXPECT_FALSE(world_boss::ClearStaleChoice(gm, 1));
    EXPECT_EQ(gm.idHrOtherMode, 7);
    EXPECT_TRUE(world_boss::ClearStaleChoice(gm, 0));
    EXPECT_EQ(gm.idHrOtherMode, -1);
    EXPECT_FALSE(world_boss::ClearStaleChoice(gm, 2));
}

// The text names only the boss's own reward; the five pearls are added without being shown in it.
TEST(RankedWorldBossFight, EveryFightPaysItsBossesRewardAndFivePearls) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    struct Case {
        int boss, coins, tokens, stones;
        const char* text;
    } cases[] = {{0, 800, 0, 0, "x800"}, {1, 0, 25, 0, "x25"}, {2, 0, 0, 100, "x100"}};
    for (const Case& c : cases) {
        // All four totals start at 0 in every case, so a reward booked to the wrong one shows up
        // as well.
        gm.totalCoin = gm.totalAncientToken = gm.totalStone = gm.totalBlackPearl = 0;
        EXPECT_EQ(world_boss::PayFight(gm, c.boss).text, c.text);
        EXPECT_EQ(gm.totalCoin, c.coins);
        EXPECT_EQ(gm.totalAncientToken, c.tokens);
        EXPECT_EQ(gm.totalStone, c.stones);
        EXPECT_EQ(gm.totalBlackPearl, 5);
    }
    // The function takes the seconds left and shows the seconds used of a 300 second fight: 225
    // left gives 75 used, "01:15". Anything below 0 counts as 0 left.
    const std::pair<int, const char*> times[] = {{225, "01:15"}, {0, "05:00"}, {300, "00:00"}, {-3, "05:00"}};
    for (const auto& [left, text] : times) EXPECT_EQ(world_boss::FightTime(left), text) << left;
}

// The script supplies four numbers, and eleven offers come out of four draws; the other seven need
// none. The second call returns false and draws nothing.
TEST(RankedChaosGateShop, APeriodRollsSevenFixedOffersAndDrawsTheRest) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    ScriptedRolls rolls;
    rolls.ints = {1, 4, 7, 8};
    // With this at 0 the first call makes the offers; that call changes what the second one finds.
    gm.checkItemChaoGate = 0;
    EXPECT_TRUE(chaos_gate::PrepareOffers(gm, 11, rolls));
    EXPECT_FALSE(chaos_gate::PrepareOffers(gm, 11, rolls)) << "the period's offers stay";
    const auto& offers = DataController::Get().ListItemChaoGate;
    ASSERT_EQ(offers.size(), 11u);
    struct Row {
        int kind, type, count, price;
    } rows[] = {{0, 2, 3, 40},  {0, 8, 3, 40}, {0, 10, 3, 40}, {0, 11, 3, 40}, {1, 0, 10, 30}, {1, 1, 10, 30},
                {1, 2, 10, 30}, {3, 0, 2, 10}, {3, 3, 1, 15},  {4, 0, 1, 60},  {4, 1, 1, 180}};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        // An offer's id is its position in the list.
        EXPECT_EQ(offers[i]->ItemID, static_cast<int>(i));
        EXPECT_EQ(offers[i]->typeShop, rows[i].kind);
        EXPECT_EQ(offers[i]->type, rows[i].type);
        EXPECT_EQ(offers[i]->numberShop, rows[i].count);
        EXPECT_EQ(offers[i]->valuePrice, rows[i].price);
    }
    // The count covers both PrepareOffers calls. The round brackets build four copies of the pair
    // {1, 8}.
    EXPECT_EQ(rolls.asked, (std::vector<std::pair<int, int>>(4, {1, 8})));
}

// Buy answers 0 when the goods were credited, -1 when the offer is sold out, and a notice number
// when the coins fall short. Refresh prices climb with countRefreshChaoGate and end after the
// third.
TEST(RankedChaosGateShop, APurchaseCreditsItsGoodsOnceAndRefreshesCostMoreEachTime) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
    // The soul offer credits hero 11, so the list has to reach that id.
    for (int id = 0; id < 12; ++id)
        data.ListHeroInfo.push_back(HeroInfo::Create(id, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0},
                                                     {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0));
    gm.MaterialUpgrade.assign(6, 0);
    gm.totalCoinChao = 50;
    gm.progressCollectIngotEvent = 0;
    auto ingot = chaos_gate::OfferOfCell(7, 5);  // upgrade material 4, 15 coins
    EXPECT_EQ(chaos_gate::Buy(gm, *ingot), 0);
    EXPECT_EQ(gm.MaterialUpgrade[4], 1);
    EXPECT_EQ(gm.progressCollectIngotEvent, 1);
    EXPECT_EQ(gm.totalCoinChao, 35);
    // The 35 coins left would pay the 15 again, so this refusal comes from the offer being sold
    // and not from the purse.
    EXPECT_EQ(chaos_gate::Buy(gm, *ingot), -1) << "sold out";
    const int souls = data.GetHeroByID(11)->soul;
    auto soulsOffer = chaos_gate::OfferOfCell(3, 0);
    EXPECT_EQ(chaos_gate::Buy(gm, *soulsOffer), chaos_gate::kNoticeFewCoins) << "40 coins for 35";
    EXPECT_EQ(gm.totalCoinChao, 35);
    // The refused purchase did not mark the offer as sold: with 40 coins the same object can still
    // be bought.
    gm.totalCoinChao = 40;
    EXPECT_EQ(chaos_gate::Buy(gm, *soulsOffer), 0);
    EXPECT_EQ(data.GetHeroByID(11)->soul, souls + 3);

    ScriptedRolls rolls;
    gm.countRefreshChaoGate = 0;
    gm.totalGem = 1000;
    gm.progressSpendGemEvent = 0;
    // The price is read before each refresh, since the refresh itself raises it. The three
    // together cost 50 + 150 + 300 = 500 gems, and the spending event counts the same 500.
    for (int price : {50, 150, 300}) {
        EXPECT_EQ(chaos_gate::RefreshPrice(gm), price);
        EXPECT_TRUE(chaos_gate::Refresh(gm, 8, rolls));
    }
    EXPECT_EQ(gm.totalGem, 500);
    EXPECT_EQ(gm.progressSpendGemEvent, 500);
    EXPECT_EQ(chaos_gate::RefreshPrice(gm), -1);
    // There are 500 gems left, so it is the count that refuses and not the money.
    EXPECT_FALSE(chaos_gate::Refresh(gm, 8, rolls)) << "a fourth is refused";
    gm.countRefreshChaoGate = 0;
    // One gem short of the first price: the refresh is refused and does not use up one of the
    // three.
    gm.totalGem = 49;
    EXPECT_FALSE(chaos_gate::Refresh(gm, 8, rolls));
    EXPECT_EQ(gm.countRefreshChaoGate, 0);
}

}  // namespace
