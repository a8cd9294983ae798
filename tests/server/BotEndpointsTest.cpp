// The operators' seeded players on either storage engine: an arena bot is stored as a registered player
// and offered to the players near its stars, a chaos-gate bot stands in the top list with its run; a bot
// seeded again is replaced, an id a player's account holds is never taken, no one signs in as a bot, and
// no sign-in makes a new account under a bot's name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Database.h"
#include "SocialBackend.h"

namespace {

using backend::testing::SocialBackend;

// A team as the arena seeder writes it: two heroes at the bot's level with an item each, the third slot
// empty.
std::string SeededTeam(int first, int second, int level) {
    // In these brace lists, pairs that begin with a string become a JSON object and other lists
    // become arrays. The explicit array call keeps the single item wrapped in a list.
    auto hero = [level](int id) {
        return nlohmann::json{{"levelHero", level},
                              {"listItem", nlohmann::json::array({{{"ItemID", 0}, {"type", 0}}})},
                              {"heroInfo", {{"id", id}, {"quality", 0}, {"lvlSk", {1, 2, 1, 2, 1, 1}}}}};
    };
    // The two lists run in parallel by slot: -1 in the third place goes with the empty object in
    // the third place. The whole is dumped to text because the team travels as one form field.
    return nlohmann::json{{"ravudeBattle", {first, second, -1}},
                          {"InfoHero", {hero(first), hero(second), nlohmann::json::object()}},
                          {"idPet", 1}}
        .dump();
}

std::string SeededTalent() {
    // Builds a list of n talent levels with the first three at 1 and the rest at 0, so n must be
    // at least 3.
    auto levels = [](std::size_t n) {
        std::vector<int> out(n, 0);
        out[0] = out[1] = out[2] = 1;
        return out;
    };
    return nlohmann::json{
        {"talentAttack", levels(14)}, {"talentDefense", levels(12)}, {"talentSupport", levels(13)}}
        .dump();
}

class SeededBotsTest : public SocialBackend {
protected:
    // Seeding is authorised by the admin key header, with an empty session token: the seeder is an
    // operator, not a signed-in player.
    httplib::Result Seed(const Form& form, const std::string& path) {
        return Post(path, form, "", {{"X-Admin-Key", kAdminKey}});
    }
    // The account id is derived from the name, so "Lan" becomes "Bot_Lan" and seeding the same
    // name again addresses the same bot.
    static Form ArenaBot(const std::string& name, int star, const std::string& country = "vn") {
        return {{"InsertBot", ""},
                {"userID", "Bot_" + name},
                {"userName", name},
                {"star", std::to_string(star)},
                {"levelTeam", "4"},
                {"power", "1234"},
                {"teamInfo", SeededTeam(3, 5, 4)},
                {"talent", SeededTalent()},
                {"country", country},
                {"avatar", "3"}};
    }
    // Here the id comes from the position and not from the name: position 1 is "Bot_1" whatever
    // the bot is called. That lets a test seed the same position under a new name.
    static Form EndlessBot(
        int top, const std::string& name, int rounds, int seconds,
        const std::string& formation = R"({"ravudeBattle":[3,0,3],"levelRavudeBattle":[-1,-1,-1]})") {
        return {{"AddBot", ""},
                {"userID", "Bot_" + std::to_string(top)},
                {"userName", name},
                {"roundClear", std::to_string(rounds)},
                {"timeClear", std::to_string(seconds)},
                {"formation", formation},
                {"country", "us"}};
    }
    // Sends a GET with the player's bearer token. The path is passed on with its query, so the
    // caller writes both.
    httplib::Result GetAs(const std::string& pathAndQuery, const std::string& token) {
        httplib::Client client(server.Url());
        return client.Get(pathAndQuery, {{"Authorization", "Bearer " + token}});
    }
    // Uses EXPECT because a helper that returns a value cannot contain ASSERT. A missing reply
    // gives a null value and a body that is not JSON gives a discarded one, without an exception,
    // so the test goes on to its own checks.
    nlohmann::json Json(const httplib::Result& reply) {
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }
    // A player of the arena with a team of their own.
    void RegisterArena(const std::string& user, const std::string& token) {
        auto reply = Post("/PVPMode.php",
                          {{"InsertNewUser", ""},
                           {"userID", user},
                           {"userName", "Ana"},
                           {"levelTeam", "5"},
                           {"power", "1500"},
                           {"teamInfo", SeededTeam(0, 1, 5)},
                           {"talent", SeededTalent()},
                           {"country", "DE"},
                           {"timeZone", "Europe/Berlin"},
                           {"avatar", "0"}},
                          token);
        // A failed ASSERT leaves this helper and not the calling test, which then continues with
        // an unregistered player.
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->body, "1");
    }
};

TEST_P(SeededBotsTest, AnArenaBotIsOfferedAsAnOpponentAndRanked) {
    auto seeded = Seed(ArenaBot("Nguyễn Văn A", 1), "/PVPMode.php");
    ASSERT_TRUE(seeded);
    ASSERT_EQ(seeded->status, 200) << seeded->body;
    EXPECT_EQ(seeded->body, "1");

    const std::string ana = SignIn("test_ana");
    RegisterArena("test_ana", ana);
    const nlohmann::json offered = Json(GetAs("/PVPMode.php?GetCompetitor&userID=test_ana&isRefresh=1", ana));
    // The ladder holds the bot and the player at this point, so exactly one entry also shows that
    // players are not offered to themselves.
    ASSERT_EQ(offered["listCompetitor"].size(), 1u) << offered.dump();
    const nlohmann::json& bot = offered["listCompetitor"][0];
    EXPECT_EQ(bot["userID"], "Bot_Nguyễn Văn A");
    EXPECT_EQ(bot["userName"], "Nguyễn Văn A");
    EXPECT_EQ(bot["star"], 1);
    EXPECT_EQ(bot["levelTeam"], 4);
    EXPECT_EQ(bot["power"], 1234);
    EXPECT_EQ(bot["country"], "vn");
    EXPECT_EQ(bot["avatar"], "3");
    // The team comes back as text inside the JSON answer and needs a second parse. SeededTeam(3,
    // 5, 4) put heroes 3 and 5 in the first two slots, hence [3, 5, -1].
    EXPECT_EQ(nlohmann::json::parse(bot["teamInfo"].get<std::string>())["ravudeBattle"],
              nlohmann::json({3, 5, -1}));

    // The bot is a player of the ladder like any other: above the player who has no stars yet, and
    // fought as an offered opponent.
    const nlohmann::json top = Json(GetAs("/PVPMode.php?GetTopRank", ana));
    // Both rows are expected: the bot with its 1 star in first place and the new player with 0
    // stars after it.
    ASSERT_EQ(top["topRank"].size(), 2u);
    EXPECT_EQ(top["topRank"][0]["userID"], "Bot_Nguyễn Văn A");
    // The battle takes two steps in this order, entering against an opponent and then sending the
    // result for that same opponent id. The id is one the competitor list has just offered.
    Form enter = {{"EnterBattle", ""},        {"userID", "test_ana"}, {"userName", "Ana"},
                  {"levelTeam", "5"},         {"power", "1500"},      {"teamInfo", SeededTeam(0, 1, 5)},
                  {"talent", SeededTalent()}, {"avatar", "0"},        {"comperitID", "Bot_Nguyễn Văn A"}};
    auto entered = Post("/PVPMode.php", enter, ana);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->body, "1");
    auto result = Post(
        "/PVPMode.php",
        {{"SendResult", ""}, {"userID", "test_ana"}, {"comperitID", "Bot_Nguyễn Văn A"}, {"victory", "1"}},
        ana);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "1");
}

TEST_P(SeededBotsTest, EndlessBotsStandInTheTopListByTheirRuns) {
    // The rounds are 41, 30 and 5, so the expected order is the seeding order. The names carry an
    // apostrophe and Thai letters to show that such text is stored and returned unchanged.
    for (const Form& bot : {EndlessBot(1, "O'Brien", 41, 1500), EndlessBot(2, "สมชาย ใจดีมากมาย", 30, 1100),
                            EndlessBot(3, "Mia", 5, 120)}) {
        auto seeded = Seed(bot, "/Endless.php");
        ASSERT_TRUE(seeded);
        ASSERT_EQ(seeded->status, 200) << seeded->body;
        EXPECT_EQ(seeded->body, "1");
    }
    const std::string ana = SignIn("test_ana");
    const nlohmann::json top = Json(GetAs("/Endless.php?GetTopRankEndless", ana));
    ASSERT_EQ(top["topRank"].size(), 3u) << top.dump();
    const std::vector<std::string> order = {top["topRank"][0]["userID"], top["topRank"][1]["userID"],
                                            top["topRank"][2]["userID"]};
    EXPECT_EQ(order, (std::vector<std::string>{"Bot_1", "Bot_2", "Bot_3"}));
    const nlohmann::json& first = top["topRank"][0];
    EXPECT_EQ(first["userName"], "O'Brien");
    EXPECT_EQ(first["roundClear"], 41);
    EXPECT_EQ(first["timeClear"], 1500);
    EXPECT_EQ(first["country"], "us");
    // The formation has to come back as the same text that was sent, not as JSON written out anew
    // with other spacing or key order.
    EXPECT_EQ(first["formation"], R"({"ravudeBattle":[3,0,3],"levelRavudeBattle":[-1,-1,-1]})");
    EXPECT_EQ(top["topRank"][1]["userName"], "สมชาย ใจดีมากมาย");

    // Seeding a position again replaces its bot: one row, the new run.
    auto again = Seed(EndlessBot(1, "Zoe", 12, 600), "/Endless.php");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, "1");
    const nlohmann::json after = Json(GetAs("/Endless.php?GetTopRankEndless", ana));
    ASSERT_EQ(after["topRank"].size(), 3u);
    EXPECT_EQ(after["topRank"][0]["userID"], "Bot_2");
    EXPECT_EQ(after["topRank"][1]["userID"], "Bot_1");
    EXPECT_EQ(after["topRank"][1]["userName"], "Zoe");
    EXPECT_EQ(after["topRank"][1]["roundClear"], 12);
}

TEST_P(SeededBotsTest, ABotNeverTakesAPlayersAccountAndNoOneSignsInAsABot) {
    // A player whose account id begins as a bot's (made before sign-in kept those names for the bots):
    // they still sign in, seeding that id is refused and the player's record stays theirs.
    {
        // Writes straight into the database the backend uses, because sign-in would refuse to
        // create an account with this name. The commit makes the row visible to the backend before
        // the sign-in below.
        auto database = backend::Database::Open(scratch->Location());
        backend::Transaction t = database->Begin();
        t.Prepare(
             "INSERT INTO accounts (user_id, kind, secret_hash, created_at) VALUES ('Bot_Mia', 'test', '', "
             "1)")
            .Run();
        t.Commit();
    }
    // Works because the account already exists: the reserved prefix stops new accounts, not
    // existing players.
    const std::string player = SignIn("Bot_Mia");
    ASSERT_FALSE(player.empty());
    RegisterArena("Bot_Mia", player);
    // ArenaBot prefixes the name, so this asks for the id "Bot_Mia", the one the player holds.
    auto arena = Seed(ArenaBot("Mia", 40), "/PVPMode.php");
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->status, 409) << arena->body;
    // The refused bot carried 40 stars. A score still at 0 shows that the refusal came before
    // anything was written to the player's record.
    EXPECT_EQ(Json(GetAs("/PVPMode.php?GetUserDataNew&userID=Bot_Mia", player))["star"], 0);
    // The form is written out because EndlessBot builds its id from a number and cannot produce
    // "Bot_Mia".
    auto endless = Post("/Endless.php",
                        {{"AddBot", ""},
                         {"userID", "Bot_Mia"},
                         {"userName", "Mia"},
                         {"roundClear", "40"},
                         {"timeClear", "1500"},
                         {"formation", R"({"ravudeBattle":[1,-1,-1],"levelRavudeBattle":[-1,-1,-1]})"},
                         {"country", "us"}},
                        "", {{"X-Admin-Key", kAdminKey}});
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->status, 409) << endless->body;

    // A seeded bot's account answers to no sign-in, of either kind.
    ASSERT_EQ(Seed(ArenaBot("Lan", 1), "/PVPMode.php")->body, "1");
    for (const char* kind : {"test", "device"}) {
        SCOPED_TRACE(kind);
        auto reply = Post("/Account.php",
                          {{"SignIn", ""},
                           {"kind", kind},
                           {"account", "Bot_Lan"},
                           {"secret", "0123456789abcdef0123456789abcdef"}},
                          "");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 403) << reply->body;
    }
}

TEST_P(SeededBotsTest, NoPlayerTakesANameTheBotSeedersUse) {
    // The reserved part is "Bot_" at the very start and in that exact case, even with nothing
    // after it. Lower case, a missing underscore or the same letters further inside leave a name
    // free for players.
    struct Case {
        const char* account;
        bool kept;
    } cases[] = {
        {"Bot_Lan", true},  {"Bot_1", true},   {"Bot_", true},
        {"bot_lan", false}, {"Botany", false}, {"My_Bot_Lan", false},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"test", "device"}) {
            SCOPED_TRACE(std::string(c.account) + " " + kind);
            auto reply = Post("/Account.php",
                              {{"SignIn", ""},
                               {"kind", kind},
                               {"account", c.account},
                               {"secret", "0123456789abcdef0123456789abcdef"}},
                              "");
            ASSERT_TRUE(reply);
            if (c.kept) {
                EXPECT_EQ(reply->status, 403);
                // The refusal has to mention the prefix, so whoever reads the message can tell why
                // the name was turned down.
                EXPECT_NE(reply->body.find("Bot_"), std::string::npos) << reply->body;
            } else if (std::string(kind) == "test") {  // the device sign-in then meets the test account
                EXPECT_EQ(reply->status, 200) << reply->body;
            }
        }
    }
    // The refused names made no account: their bots are seeded.
    auto arena = Seed(ArenaBot("Lan", 3), "/PVPMode.php");
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->body, "1");
    auto endless = Seed(EndlessBot(1, "Zoe", 12, 600), "/Endless.php");
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->body, "1");
}

// Runs the tests of the suite once for each storage engine and puts the engine's name into the
// test name, so a failure tells which engine broke. GoogleTest accepts letters, digits and
// underscores in such a name.
INSTANTIATE_TEST_SUITE_P(Engines, SeededBotsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
