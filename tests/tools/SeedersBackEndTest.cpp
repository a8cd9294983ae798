// The seeders end to end: the ravude-tools program, with its configuration file naming a real back end and
// its operators' key, seeds the chaos gate's leaderboard and the arena's players on either storage
// engine; a player then finds the chaos-gate bots in the top list and the arena bots among the offered
// opponents, and a position seeded again keeps one bot.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FormClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace {

// Given both to the server as its admin key and to the tool's configuration file, so the two agree
// unless a test rewrites the file.
constexpr const char* kSeedersKey = "operators-key-of-the-seeders-run";

// The status stays -1 when the program could not be started. Otherwise it is what pclose returned,
// where 0 means a normal exit with code 0.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;  // stdout and stderr, as the operator sees them
};

// The parameter is the name of a storage engine, so the tests below run once per engine, with a
// new database, server and folder each time.
class ToolsSeedersOnTheBackEnd : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        backend::BackendServer::Options options;
        options.testAccounts = true;
        options.adminKey = kSeedersKey;
        server.SetOptions(options);
        // Port 0 lets the system choose a free port. The server has to be up before the
        // configuration is written, because the file holds the address it ended up with.
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
        // The process id and the engine name keep runs at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("ravude_seeders_" + std::to_string(::getpid()) + "_" + GetParam());
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the tool reads it.
        std::ofstream(folder / "config.json") << nlohmann::json{
            {"backend", server.Url()},
            {"adminKey", kSeedersKey},
            {"testAccount", ""}}.dump();
    }
    void TearDown() override {
        server.Stop();
        // TearDown also runs after a SetUp that failed early; the path is then still empty and
        // there is nothing to remove.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // The program and the file path are quoted for the shell, while the arguments are left bare so
    // that they split into words. The fixed seed goes into each call.
    ToolRun Tool(const std::string& arguments) {
        const std::string command = std::string("'") + RAVUDE_TOOLS_PROGRAM + "' --config '" +
                                    (folder / "config.json").string() + "' --seed 5 " + arguments + " 2>&1";
        ToolRun run;
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return run;
        std::string text;
        char buffer[4096];
        // Reads until the pipe ends, before pclose waits for the program, so a long output cannot
        // leave the tool stuck on a full pipe.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
        run.status = ::pclose(out);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) run.lines.push_back(line);
        return run;
    }
    // A wrong status is noted but does not stop the test. No reply gives a null value, and a body
    // that is not JSON gives a discarded one instead of an exception.
    nlohmann::json Get(const std::string& pathAndQuery, const std::string& token) {
        httplib::Client client(server.Url());
        auto reply = client.Get(pathAndQuery, {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }
    // Returns the body whatever the status, so a refusal shows up as a text other than the
    // expected "1".
    std::string Post(const std::string& path, const server_test::Form& form, const std::string& token) {
        httplib::Client client(server.Url());
        auto reply = client.Post(path, {{"Authorization", "Bearer " + token}}, server_test::EncodeForm(form),
                                 "application/x-www-form-urlencoded");
        return reply ? reply->body : "no reply";
    }
    // Compares whole lines: "1" does not count the summary line, though that may contain the
    // digit.
    static std::size_t Count(const ToolRun& run, const std::string& line) {
        std::size_t n = 0;
        for (const std::string& l : run.lines) n += l == line;
        return n;
    }

    // Declared before the server and so destroyed after it: the database outlives the server that
    // uses it.
    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    backend::BackendServer server;
    std::filesystem::path folder;
};

TEST_P(ToolsSeedersOnTheBackEnd, SeededBotsStandInTheTopListAndAmongTheOfferedOpponents) {
    // The upper bound is left out: 1 to 6 seeds positions 1 to 5, and 0 to 4 below makes four
    // arena bots.
    const ToolRun endless = Tool("seed-endless --min 1 --max 6");
    EXPECT_EQ(endless.status, 0);
    EXPECT_EQ(Count(endless, "1"), 5u) << "each bot's reply logged: stored";
    EXPECT_EQ(Count(endless, "seed-endless: 5 bots posted"), 1u);
    const ToolRun arena = Tool("seed-arena --min 0 --max 4");
    EXPECT_EQ(arena.status, 0);
    EXPECT_EQ(Count(arena, "1"), 4u) << "each bot's reply logged: stored";
    EXPECT_EQ(Count(arena, "seed-arena: 4 bots posted"), 1u);

    const std::string ana = server_test::SignInTestAccount(server.Url(), "test_ana");
    const nlohmann::json top = Get("/Endless.php?GetTopRankEndless", ana);
    ASSERT_EQ(top["topRank"].size(), 5u) << top.dump();
    // A set, so the order of the rows does not matter, yet five rows with a repeated id would
    // still fail the comparison below.
    std::set<std::string> ids;
    for (const nlohmann::json& row : top["topRank"]) {
        ids.insert(row["userID"].get<std::string>());
        EXPECT_GE(row["roundClear"].get<int>(), 40) << "positions 1 to 5 stand in the first band";
        EXPECT_LE(row["roundClear"].get<int>(), 42);
        EXPECT_FALSE(row["userName"].get<std::string>().empty());
    }
    EXPECT_EQ(ids, (std::set<std::string>{"Bot_1", "Bot_2", "Bot_3", "Bot_4", "Bot_5"}));

    // A player of the arena is offered the seeded bots, the ladder's only other players.
    const std::string team =
        R"({"ravudeBattle":[0,-1,-1],"InfoHero":[{"levelHero":5,"listItem":[],"heroInfo":{"quality":0}},{},{}],)"
        R"("idPet":-1})";
    const std::string talent = R"({"talentAttack":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                               R"("talentDefense":[0,0,0,0,0,0,0,0,0,0,0,0],)"
                               R"("talentSupport":[0,0,0,0,0,0,0,0,0,0,0,0,0]})";
    // Ana enters the ladder herself before she asks for opponents, with one hero and two empty
    // places in her team.
    ASSERT_EQ(Post("/PVPMode.php",
                   {{"InsertNewUser", ""},
                    {"userID", "test_ana"},
                    {"userName", "Ana"},
                    {"levelTeam", "5"},
                    {"power", "900"},
                    {"teamInfo", team},
                    {"talent", talent},
                    {"country", "de"},
                    {"timeZone", "Europe/Berlin"},
                    {"avatar", "0"}},
                   ana),
              "1");
    const nlohmann::json offered = Get("/PVPMode.php?GetCompetitor&userID=test_ana&isRefresh=1", ana);
    // Four bots are on the ladder and three are offered.
    ASSERT_EQ(offered["listCompetitor"].size(), 3u) << offered.dump();
    for (const nlohmann::json& bot : offered["listCompetitor"]) {
        // A search from position 0 backwards can match at the start alone, so 0 means the id
        // begins with "Bot_". This also rules out Ana being offered to herself.
        EXPECT_EQ(bot["userID"].get<std::string>().rfind("Bot_", 0), 0u);
        EXPECT_LE(bot["star"].get<int>(), 1);
        EXPECT_EQ(bot["country"].get<std::string>().size(), 2u);
    }
    // The four bots and Ana.
    EXPECT_EQ(Get("/PVPMode.php?GetTopRank", ana)["topRank"].size(), 5u);

    // Seeding positions again replaces their bots.
    EXPECT_EQ(Tool("seed-endless --min 1 --max 3").status, 0);
    EXPECT_EQ(Get("/Endless.php?GetTopRankEndless", ana)["topRank"].size(), 5u);
}

TEST_P(ToolsSeedersOnTheBackEnd, WithoutTheOperatorsKeyNothingIsSeeded) {
    // Opening the file again empties it, so the key written by SetUp is gone and just the address
    // is left.
    std::ofstream(folder / "config.json") << nlohmann::json{{"backend", server.Url()}}.dump();
    const ToolRun endless = Tool("seed-endless --min 1 --max 3");
    EXPECT_EQ(Count(endless, "1"), 0u);
    const std::string ana = server_test::SignInTestAccount(server.Url(), "test_ana");
    // Asked of the server itself, so the proof does not rest on what the tool printed.
    EXPECT_EQ(Get("/Endless.php?GetTopRankEndless", ana)["topRank"].size(), 0u);
}

// The engine's name becomes the end of the test's name, which makes a failure on one engine easy
// to tell from the other runs.
INSTANTIATE_TEST_SUITE_P(Engines, ToolsSeedersOnTheBackEnd, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
