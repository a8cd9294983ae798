// The chaos gate's back end (Endless.php) on either storage engine: a player's record answers only to its
// owner's session, a key opens a run and a run needs one, only a better run replaces the best and an
// impossible one is refused, the refresh comes once a day and its rank reward is paid once, and the top
// list shows other players' runs without their keys or rewards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>

#include "RankedClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace {

using backend::testing::RankedClient;
using backend::testing::RankedReply;

// One day in seconds, the unit of the fixture's clock. The longest run a player may post is no
// longer than this either, as 86401 seconds is refused below.
constexpr std::int64_t kDay = 86400;
// Three slots in two parallel lists: hero 4 at level 12 in the first, -1 for an empty slot in the
// others. The tests compare the stored formation with this exact text, so the server has to give
// it back unchanged, spacing and key order included.
const std::string kTeam = R"({"ravudeBattle":[4,-1,-1],"levelRavudeBattle":[12,-1,-1]})";

class EndlessEndpointsTest : public backend::testing::RankedServerTest {
protected:
    // The action is chosen by the name of a field without a value, and the player's own id always
    // goes with it. The fields in more follow these two.
    static RankedReply Call(const RankedClient& p, const char* op, RankedClient::Form more = {}) {
        RankedClient::Form form = {{op, ""}, {"userID", p.User()}};
        form.insert(form.end(), more.begin(), more.end());
        return p.Post("/Endless.php", form);
    }
    // The default country is in capitals on purpose: the tests expect "vn" back, which shows that
    // the server lowers it.
    static RankedReply Create(const RankedClient& p, const std::string& name,
                              const std::string& country = "VN") {
        return Call(p, "CreateUserDataEndless",
                    {{"userName", name},
                     {"roundClear", "0"},
                     {"timeClear", "0"},
                     {"formation", kTeam},
                     {"country", country},
                     {"timeZone", "Asia/Ho_Chi_Minh"}});
    }
    // Posts a run without spending a key, so the caller decides whether one is open. The answer is
    // "1" when an open run was taken, even if it does not beat the best, and "0" when no run is
    // open.
    static RankedReply Run(const RankedClient& p, int rounds, int seconds, const std::string& team = kTeam) {
        return Call(p, "SetUserDataEndless",
                    {{"userName", p.User()},
                     {"roundClear", std::to_string(rounds)},
                     {"timeClear", std::to_string(seconds)},
                     {"formation", team}});
    }
    // A key spent and the run posted.
    static void Play(const RankedClient& p, int rounds, int seconds) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so later failures
        // in that test may stem from here.
        ASSERT_EQ(Call(p, "DecreaseEnergy").body, "1");
        ASSERT_EQ(Run(p, rounds, seconds).body, "1");
    }
    // A player without a record is answered "-1", which becomes a null value here. Any other body
    // has to be JSON, since parse throws on the rest.
    static nlohmann::json Record(const RankedClient& p) {
        const RankedReply reply =
            p.Get("/Endless.php?GetUserDataEndless&userID=" + RankedClient::Encode(p.User()));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.body == "-1" ? nlohmann::json() : nlohmann::json::parse(reply.body);
    }
    // The rank as the server's plain text: "1" is the best, "-1" means the player has no run to
    // rank.
    static std::string RankOf(const RankedClient& p) {
        return p.Get("/Endless.php?GetUserRankEndless&userID=" + RankedClient::Encode(p.User())).body;
    }
    // Moves the fixture's clock instead of waiting. A whole day is added, so the time of day stays
    // the same and the date goes up by one.
    void NextDay() { now += kDay; }
};

TEST_P(EndlessEndpointsTest, ANewPlayerRegistersOnceAndARenameKeepsTheBestRun) {
    const RankedClient ana = Player("test_ana");
    EXPECT_EQ(Record(ana), nlohmann::json());
    EXPECT_EQ(Create(ana, "user_1234").body, "1");
    nlohmann::json record = Record(ana);
    EXPECT_EQ(record["userName"], "user_1234");
    // Registration itself gives the first key, which is why Play works right after Create without
    // a refresh.
    EXPECT_EQ(record["goldKey"], 1);
    EXPECT_EQ(record["isRefresh"], 0);
    EXPECT_EQ(record["isReward"], 0);
    EXPECT_EQ(record["country"], "vn");
    EXPECT_EQ(record["timeZone"], "Asia/Ho_Chi_Minh");
    EXPECT_EQ(record["formation"], kTeam);
    Play(ana, 30, 400);
    // The lobby registers again once a "user_" name is replaced: the name changes, nothing else.
    EXPECT_EQ(Create(ana, "Anabel", "de").body, "1");
    record = Record(ana);
    EXPECT_EQ(record["userName"], "Anabel");
    EXPECT_EQ(record["roundClear"], 30);
    EXPECT_EQ(record["timeClear"], 400);
    // Play spent the one key, so 0 shows that registering again hands out no new one. The country
    // sent the second time was "de", and the first one stays.
    EXPECT_EQ(record["goldKey"], 0);
    EXPECT_EQ(record["country"], "vn");
}

TEST_P(EndlessEndpointsTest, EveryRecordAnswersOnlyToItsOwnersSession) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    ASSERT_EQ(Create(ana, "Anabel").body, "1");
    // Five actions with three sessions each make fifteen refused calls, all naming ana's record.
    for (const char* op :
         {"UserRefresh", "UserGetReward", "DecreaseEnergy", "SetUserDataEndless", "CreateUserDataEndless"}) {
        // 401 is for a session the server does not know, 403 for a real one that belongs to
        // somebody else. The strings are spelled out as std::string so that all three tuples have
        // one type, which the list in the loop needs.
        for (const auto& [what, token, status] : {std::tuple{"no session", std::string(), 401},
                                                  std::tuple{"a made-up session", std::string("abc"), 401},
                                                  std::tuple{"another player's session", bo.Token(), 403}}) {
            SCOPED_TRACE(std::string(op) + ", " + what);
            // The forms carry no rounds, team or name. The expected status is still 401 or 403 and
            // not 400, so the session has to be checked before the other fields.
            const RankedReply reply = ana.PostAs("/Endless.php", {{op, ""}, {"userID", ana.User()}}, token);
            EXPECT_EQ(reply.status, status) << reply.body;
        }
    }
    for (const char* query : {"GetUserDataEndless", "GetUserRankEndless"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(ana.GetAs(std::string("/Endless.php?") + query + "&userID=test_ana", bo.Token()).status,
                  403);
        EXPECT_EQ(ana.GetAs(std::string("/Endless.php?") + query + "&userID=test_ana", "").status, 401);
    }
    // The top list names no player, so there is no 403 case for it, but it still needs a session.
    EXPECT_EQ(ana.GetAs("/Endless.php?GetTopRankEndless", "").status, 401);
    // Nothing of the refused calls happened.
    EXPECT_EQ(Record(ana)["goldKey"], 1);
}

TEST_P(EndlessEndpointsTest, AKeyOpensOneRunAndOnlyABetterRunReplacesTheBest) {
    const RankedClient ana = Player("test_ana");
    EXPECT_EQ(Call(ana, "DecreaseEnergy").body, "0") << "no record, no key";
    ASSERT_EQ(Create(ana, "Anabel").body, "1");
    EXPECT_EQ(Run(ana, 10, 100).body, "0") << "a run no key opened";
    EXPECT_EQ(Call(ana, "DecreaseEnergy").body, "1");
    EXPECT_EQ(Call(ana, "DecreaseEnergy").body, "0") << "the one key is spent";
    EXPECT_EQ(Run(ana, 40, 600).body, "1");
    EXPECT_EQ(Run(ana, 50, 600).body, "0") << "the run was posted already";

    // The rows build on each other and must stay in this order: the best starts at 40 rounds in
    // 600 seconds, and each row's best is what the next one has to beat. More rounds win whatever
    // the time, so 50 in 900 replaces 40 in 500; with equal rounds the shorter time wins.
    struct Case {
        const char* what;
        int rounds, seconds, bestRounds, bestSeconds;
    } cases[] = {
        {"fewer rounds", 35, 300, 40, 600},
        {"as many rounds, slower", 40, 700, 40, 600},
        {"as many rounds, faster", 40, 500, 40, 500},
        {"more rounds", 50, 900, 50, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextDay();
        // The key of the day before is spent, and only the refresh brings one back. Without it
        // DecreaseEnergy would answer "0" and Play would fail.
        ASSERT_EQ(Call(ana, "UserRefresh").body, "1");
        Play(ana, c.rounds, c.seconds);
        const nlohmann::json record = Record(ana);
        EXPECT_EQ(record["roundClear"], c.bestRounds);
        EXPECT_EQ(record["timeClear"], c.bestSeconds);
    }
}

TEST_P(EndlessEndpointsTest, ARunOrTeamNoGameSendsIsRefusedAndKeepsTheRunOpen) {
    const RankedClient ana = Player("test_ana");
    ASSERT_EQ(Create(ana, "Anabel").body, "1");
    ASSERT_EQ(Call(ana, "DecreaseEnergy").body, "1");
    // Each row spoils one thing in a run of 10 rounds, 120 seconds and a valid team. The numbers
    // are text because one row sends something that is no number, which Run with its int
    // parameters could not post.
    struct Case {
        const char* what;
        std::string rounds, seconds, team;
    } cases[] = {
        {"more rounds than seconds", "500", "120", kTeam},
        {"a negative round count", "-1", "120", kTeam},
        {"a run longer than a day", "10", "86401", kTeam},
        {"rounds that are no number", "10 OR 1=1", "120", kTeam},
        {"an empty team", "10", "120", R"({"ravudeBattle":[-1,-1,-1],"levelRavudeBattle":[-1,-1,-1]})"},
        {"a hero twice", "10", "120", R"({"ravudeBattle":[4,4,-1],"levelRavudeBattle":[12,12,-1]})"},
        {"a hero the game lacks", "10", "120",
         R"({"ravudeBattle":[18,-1,-1],"levelRavudeBattle":[1,-1,-1]})"},
        {"a hero without a level", "10", "120",
         R"({"ravudeBattle":[4,-1,-1],"levelRavudeBattle":[0,-1,-1]})"},
        {"two slots", "10", "120", R"({"ravudeBattle":[4,-1],"levelRavudeBattle":[12,-1]})"},
        {"no team record", "10", "120", "[4,-1,-1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RankedReply reply = Call(ana, "SetUserDataEndless",
                                       {{"userName", "Anabel"},
                                        {"roundClear", c.rounds},
                                        {"timeClear", c.seconds},
                                        {"formation", c.team}});
        // A malformed run gets status 400, unlike a well-formed run without a key, which is
        // answered "0".
        EXPECT_EQ(reply.status, 400) << reply.body;
    }
    EXPECT_EQ(Record(ana)["roundClear"], 0);
    // No second key was spent, so this passes only if the ten refusals left the first run open. It
    // is also the upper bound: 120 seconds allow 120 rounds and the one the team fell in, 121 in
    // all.
    EXPECT_EQ(Run(ana, 121, 120).body, "1") << "the fallen round counts too";
    EXPECT_EQ(Record(ana)["roundClear"], 121);
}

TEST_P(EndlessEndpointsTest, TheRefreshComesOnceADayAndItsRankRewardIsPaidOnce) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    const RankedClient cy = Player("test_cy");
    for (const RankedClient* p : {&ana, &bo, &cy}) ASSERT_EQ(Create(*p, p->User()).body, "1");
    Play(ana, 20, 300);
    Play(bo, 20, 250);
    // The day of registration counts as refreshed, so a new player cannot get a second key on it.
    EXPECT_EQ(Call(ana, "UserRefresh").body, "0") << "registered today";
    EXPECT_EQ(Call(ana, "UserGetReward").body, "-1") << "no reward yet";
    NextDay();
    // isRefresh is 1 while a refresh is due and goes back to 0 once it is taken.
    EXPECT_EQ(Record(ana)["isRefresh"], 1);
    EXPECT_EQ(Call(ana, "UserRefresh").body, "1");
    EXPECT_EQ(Call(ana, "UserRefresh").body, "0");
    EXPECT_EQ(Call(cy, "UserRefresh").body, "1");
    const nlohmann::json record = Record(ana);
    EXPECT_EQ(record["isRefresh"], 0);
    // The run brought the key count to 0 and the refresh brought it back to 1.
    EXPECT_EQ(record["goldKey"], 1);
    EXPECT_EQ(record["isReward"], 1);
    // Both have 20 rounds, bo in 250 seconds and ana in 300. The refresh is what sets the reward,
    // and bo counts in ana's rank without having refreshed.
    EXPECT_EQ(record["rankReward"], 2) << "bo ran as many rounds faster";
    EXPECT_EQ(Record(cy)["isReward"], 0) << "no run, no rank";
    // The answer is the rank that was rewarded, and taking it clears isReward, so the next call
    // finds nothing and answers "-1".
    EXPECT_EQ(Call(ana, "UserGetReward").body, "2");
    EXPECT_EQ(Call(ana, "UserGetReward").body, "-1");
    EXPECT_EQ(Call(cy, "UserGetReward").body, "-1");
    EXPECT_EQ(Record(ana)["isReward"], 0);
}

TEST_P(EndlessEndpointsTest, TheTopListAndRanksFollowTheBestRunsAndHideOtherPlayersKeys) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    const RankedClient cy = Player("test_cy");
    const RankedClient dee = Player("test_dee");
    for (const RankedClient* p : {&ana, &bo, &cy, &dee}) ASSERT_EQ(Create(*p, p->User()).body, "1");
    // The runs are posted out of order: bo leads with 35 rounds despite the longest time, then cy
    // with 20 in 200 seconds, then ana with 20 in 300.
    Play(ana, 20, 300);
    Play(bo, 35, 900);
    Play(cy, 20, 200);
    EXPECT_EQ(RankOf(bo), "1");
    EXPECT_EQ(RankOf(cy), "2");
    EXPECT_EQ(RankOf(ana), "3");
    EXPECT_EQ(RankOf(dee), "-1") << "no run";
    const RankedReply top = dee.Get("/Endless.php?GetTopRankEndless");
    ASSERT_EQ(top.status, 200) << top.body;
    const nlohmann::json rows = nlohmann::json::parse(top.body)["topRank"];
    // Four are registered but dee has no run, so three rows come back. This has to be an ASSERT,
    // because the rows are read by index below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["userName"], "test_bo");
    EXPECT_EQ(rows[1]["userName"], "test_cy");
    EXPECT_EQ(rows[2]["userName"], "test_ana");
    EXPECT_EQ(rows[0]["roundClear"], 35);
    EXPECT_EQ(rows[0]["timeClear"], 900);
    EXPECT_EQ(rows[0]["formation"], kTeam);
    EXPECT_EQ(rows[0]["country"], "vn");
    for (const nlohmann::json& row : rows) {
        EXPECT_EQ(row["goldKey"], 0);
        // Create registered a time zone for all of them, so the list must leave it out rather than
        // lack it.
        EXPECT_EQ(row["timeZone"], "");
    }
}

// Runs each test above once per storage engine. The engine's name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, EndlessEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
