// The world boss's back end (WorldBoss.php, and the health the configuration reports) on either storage
// engine: a fight's damage lowers the boss's shared health and ranks the player, a damage no fight can deal
// or a post for another player is refused and changes nothing, the health stops at 0, the ranking carries
// only what its board shows, and two back-end processes taking damage from 50 clients at once end at
// exactly the sum. A fight posted again with its id (its reply lost) counts once.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Database.h"
#include "RankedClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

extern char** environ;

namespace {

using backend::testing::RankedClient;
using backend::testing::RankedReply;

constexpr std::int64_t kFirstBossHealth = 50'000'000;

// One fight's post; with a fight id when one is given, as a game that makes them sends it.
RankedReply Hit(const RankedClient& p, int boss, const std::string& damage, const std::string& fight = "") {
    RankedClient::Form form = {
        {"UpdateUserDamage", ""}, {"userID", p.User()}, {"bossID", std::to_string(boss)}, {"damage", damage}};
    if (!fight.empty()) form.emplace_back("fightID", fight);
    return p.Post("/WorldBoss.php", form);
}

// The bosses' health as the configuration reports it: {maxHP, currentHP} per boss.
std::vector<std::pair<double, double>> Health(const std::string& url) {
    auto reply = httplib::Client(url).Get("/WorldBossController.php?SeverConfig");
    std::vector<std::pair<double, double>> out;
    if (!reply || reply->status != 200) return out;
    const auto bosses =
        nlohmann::json::parse(nlohmann::json::parse(reply->body)["dataBoss"].get<std::string>());
    for (const auto& b : bosses["dataBoss"])
        out.emplace_back(b["maxHP"].get<double>(), b["currentHP"].get<double>());
    return out;
}

class WorldBossEndpointsTest : public backend::testing::RankedServerTest {
protected:
    // The player's cloud copy, as an upload leaves it.
    void CloudCopy(const std::string& user, const std::string& name, const std::string& standard) {
        auto database = backend::Database::Open(scratch->Location());
        backend::Transaction t = database->Begin();
        nlohmann::json record = {{"userID", user},
                                 {"userName", name},
                                 {"standardData", standard},
                                 {"heroInfo", R"({"Items":[{"id":3,"level":90}]})"}};
        t.Prepare("INSERT INTO user_records (user_id, revision, record, updated_at) VALUES (?, 1, ?, 1)")
            .BindText(1, user)
            .BindText(2, record.dump())
            .Run();
        t.Commit();
    }
    nlohmann::json Ranking(const RankedClient& p, int boss) {
        const RankedReply reply = p.Get("/WorldBoss.php?GetRankWorldBoss&bossID=" + std::to_string(boss));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.status == 200 ? nlohmann::json::parse(reply.body)["rank"] : nlohmann::json();
    }
};

TEST_P(WorldBossEndpointsTest, AFightsDamageLowersTheSharedHealthAndRanksThePlayer) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    CloudCopy("test_ana", "Anabel", R"({"avatarID":4,"levelTeam":31,"totalGem":9999,"userName":"Anabel"})");
    CloudCopy("test_bo", "Bodo", R"({"avatarID":2,"levelTeam":12})");
    const auto before = Health(server.Url());
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].first, kFirstBossHealth);
    EXPECT_EQ(before[0].second, kFirstBossHealth);

    EXPECT_EQ(Hit(ana, 0, "1500000").body, "1");
    EXPECT_EQ(Hit(bo, 0, "2000000").body, "1");
    EXPECT_EQ(Hit(ana, 0, "700000").body, "1");
    EXPECT_EQ(Hit(bo, 2, "0").body, "1") << "a fight that dealt nothing still counts";
    const auto after = Health(server.Url());
    EXPECT_EQ(after[0].second, kFirstBossHealth - 4'200'000);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);

    const nlohmann::json rows = Ranking(bo, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["userName"], "Anabel");
    EXPECT_EQ(rows[0]["damage"], 2'200'000);
    EXPECT_EQ(rows[1]["userName"], "Bodo");
    EXPECT_EQ(rows[1]["damage"], 2'000'000);
    // Only what a board shows of another player's profile.
    EXPECT_EQ(nlohmann::json::parse(rows[0]["standardData"].get<std::string>()),
              nlohmann::json({{"avatarID", 4}, {"levelTeam", 31}}));
    EXPECT_EQ(rows[0].size(), 4u) << rows[0].dump();
    EXPECT_TRUE(Ranking(ana, 1).empty());
    ASSERT_EQ(Ranking(ana, 2).size(), 1u);
}

TEST_P(WorldBossEndpointsTest, ADamageNoFightDealsOrAnotherPlayersPostChangesNothing) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    struct Case {
        const char* what;
        std::string user, boss, damage, token;
        int status;
    } cases[] = {
        {"more than a fight can deal", "test_ana", "0", "50000001", ana.Token(), 400},
        {"a negative damage", "test_ana", "0", "-5", ana.Token(), 400},
        {"a fraction", "test_ana", "0", "12.5", ana.Token(), 400},
        {"no number", "test_ana", "0", "1e9", ana.Token(), 400},
        {"a boss that is not there", "test_ana", "3", "100", ana.Token(), 400},
        {"no session", "test_ana", "0", "100", "", 401},
        {"another player's session", "test_ana", "0", "100", bo.Token(), 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RankedReply reply = ana.PostAs(
            "/WorldBoss.php",
            {{"UpdateUserDamage", ""}, {"userID", c.user}, {"bossID", c.boss}, {"damage", c.damage}},
            c.token);
        EXPECT_EQ(reply.status, c.status) << reply.body;
    }
    EXPECT_EQ(Health(server.Url())[0].second, kFirstBossHealth);
    EXPECT_TRUE(Ranking(ana, 0).empty());
    EXPECT_EQ(ana.GetAs("/WorldBoss.php?GetRankWorldBoss&bossID=0", "").status, 401);
    EXPECT_EQ(ana.Get("/WorldBoss.php?GetRankWorldBoss&bossID=7").status, 400);
}

TEST_P(WorldBossEndpointsTest, TheHealthStopsAtZeroWhileTheRankingCountsEveryFight) {
    const RankedClient ana = Player("test_ana");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Hit(ana, 0, "20000000").body, "1");
    EXPECT_EQ(Health(server.Url())[0].second, 0);
    EXPECT_EQ(Ranking(ana, 0)[0]["damage"], 60'000'000);
}

TEST_P(WorldBossEndpointsTest, AFightPostedAgainWithItsIdCountsOnce) {
    const RankedClient ana = Player("test_ana");
    const RankedClient bo = Player("test_bo");
    struct Post {
        const char* what;
        const RankedClient& player;
        const char* fight;
        bool counts;
    } posts[] = {
        {"a fight", ana, "a1f0", true},
        {"the same fight again, its reply lost", ana, "a1f0", false},
        {"and once more", ana, "a1f0", false},
        {"the next fight", ana, "a1f1", true},
        {"another player's fight of the same id", bo, "a1f0", true},
        {"that player's retry", bo, "a1f0", false},
        {"a post of an older game, without an id", ana, "", true},
        {"and its retry, which counts again as it always did", ana, "", true},
    };
    std::int64_t health = kFirstBossHealth, anas = 0, bos = 0;
    for (const Post& post : posts) {
        SCOPED_TRACE(post.what);
        EXPECT_EQ(Hit(post.player, 0, "1000", post.fight).body, "1");
        if (post.counts) {
            health -= 1000;
            (&post.player == &ana ? anas : bos) += 1000;
        }
        EXPECT_EQ(Health(server.Url())[0].second, health);
    }
    const nlohmann::json rows = Ranking(ana, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["damage"], anas);
    EXPECT_EQ(rows[1]["damage"], bos);

    // A malformed id is refused and counts nothing.
    for (const char* bad : {"", "a b", "x'; DROP TABLE world_boss_fights; --",
                            "0123456789012345678901234567890123456789012345678901234567890123456789"}) {
        SCOPED_TRACE(bad);
        const RankedReply reply = ana.Post("/WorldBoss.php", {{"UpdateUserDamage", ""},
                                                              {"userID", "test_ana"},
                                                              {"bossID", "0"},
                                                              {"damage", "1000"},
                                                              {"fightID", bad}});
        EXPECT_EQ(reply.status, 400) << reply.body;
    }
    EXPECT_EQ(Health(server.Url())[0].second, health);

    // An id is remembered for a day: a day later the table holds only the fights since.
    now += 24 * 3600 + 1;
    EXPECT_EQ(Hit(ana, 0, "1000", "a1f2").body, "1");
    auto database = backend::Database::Open(scratch->Location());
    backend::Transaction t = database->Begin();
    backend::Statement kept =
        t.Prepare("SELECT fight_id FROM world_boss_fights WHERE user_id = 'test_ana' ORDER BY fight_id");
    std::vector<std::string> ids;
    while (kept.Step()) ids.push_back(kept.ColumnText(0));
    EXPECT_EQ(ids, std::vector<std::string>{"a1f2"});
}

INSTANTIATE_TEST_SUITE_P(Engines, WorldBossEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

// One back-end program of its own, on the given database, until the object goes.
class BackendProcess {
public:
    explicit BackendProcess(const std::string& database) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {RAVUDE_BACKEND_PROGRAM, "--port", "0", "--db", database,
                                         "--test-accounts"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // "ravude-backend listening on http://127.0.0.1:PORT (database ...)"
        FILE* lines = fdopen(out[0], "r");
        char line[512] = {};
        if (_pid > 0 && lines && std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            const auto at = text.find("http://");
            if (at != std::string::npos) _url = text.substr(at, text.find(' ', at) - at);
        }
        if (lines) std::fclose(lines);
    }
    ~BackendProcess() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;
    const std::string& Url() const { return _url; }

private:
    pid_t _pid = -1;
    std::string _url;
};

// Two back-end processes on one PostgreSQL database of the test's own.
class WorldBossSharedHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>("postgresql");
        RAVUDE_NEEDS(*scratch);
        firstProcess = std::make_unique<BackendProcess>(scratch->Location());
        secondProcess = std::make_unique<BackendProcess>(scratch->Location());
        ASSERT_FALSE(firstProcess->Url().empty());
        ASSERT_FALSE(secondProcess->Url().empty());
    }
    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    std::unique_ptr<BackendProcess> firstProcess, secondProcess;
};

TEST_F(WorldBossSharedHealthTest, TwoBackEndProcessesOnOnePostgresTakeEveryHitOfFiftyClients) {
    const BackendProcess &first = *firstProcess, &second = *secondProcess;
    constexpr int kClients = 50, kFights = 4;
    std::vector<std::thread> clients;
    std::vector<int> counted(kClients, 0);
    std::int64_t dealt = 0;
    for (int i = 0; i < kClients; ++i) dealt += std::int64_t{kFights} * (1000 + i);
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            const RankedClient player(i % 2 == 0 ? first.Url() : second.Url(), "test_p" + std::to_string(i));
            for (int k = 0; k < kFights; ++k)
                if (Hit(player, 1, std::to_string(1000 + i)).body == "1")
                    ++counted[static_cast<std::size_t>(i)];
        });
    }
    for (std::thread& c : clients) c.join();
    for (int i = 0; i < kClients; ++i)
        EXPECT_EQ(counted[static_cast<std::size_t>(i)], kFights) << "client " << i;
    const auto fromFirst = Health(first.Url()), fromSecond = Health(second.Url());
    ASSERT_EQ(fromFirst.size(), 3u);
    EXPECT_EQ(fromFirst[1].second, fromFirst[1].first - static_cast<double>(dealt));
    EXPECT_EQ(fromSecond, fromFirst);
}

// Each fight posted to both processes at once, as a retry may overtake its first post: every fight counts
// once whichever process takes it first.
TEST_F(WorldBossSharedHealthTest, AFightPostedToTwoProcessesAtOnceCountsOnce) {
    const BackendProcess &first = *firstProcess, &second = *secondProcess;
    constexpr int kClients = 10, kFights = 4;
    // Each player signed in on both processes before the fights.
    std::vector<std::pair<RankedClient, RankedClient>> players;
    for (int i = 0; i < kClients; ++i)
        players.emplace_back(RankedClient(first.Url(), "test_p" + std::to_string(i)),
                             RankedClient(second.Url(), "test_p" + std::to_string(i)));
    std::vector<std::thread> posts;
    std::int64_t dealt = 0;
    for (int i = 0; i < kClients; ++i) {
        for (int k = 0; k < kFights; ++k) {
            dealt += 1000 + i;
            for (const RankedClient* player :
                 {&players[static_cast<std::size_t>(i)].first, &players[static_cast<std::size_t>(i)].second})
                posts.emplace_back([player, i, k] {
                    EXPECT_EQ(Hit(*player, 2, std::to_string(1000 + i), "f" + std::to_string(k)).body, "1");
                });
        }
    }
    for (std::thread& p : posts) p.join();
    const auto health = Health(first.Url());
    ASSERT_EQ(health.size(), 3u);
    EXPECT_EQ(health[2].second, health[2].first - static_cast<double>(dealt));
}

}  // namespace
