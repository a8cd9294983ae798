// Server mail (SaveDataUser.php mailReward and POSTMailReward), on either storage engine: a player lists
// and claims only their own mail, a claim answers "1" once and refuses every repeat, ids and drafts are
// checked before anything is stored, and the operator's drafts are refused unless every reward is one the
// game pays.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Database.h"
#include "FormClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"
#include "endpoints/Mail.h"

namespace {

using server_test::Form;

// Each test runs once per engine name, against its own scratch database and its own server. Claims
// and lists go over HTTP, while mail is posted straight through a second database handle, so a
// test can give a player mail and then see what the endpoints make of it.
class MailEndpointsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        backend::BackendServer::Options options;
        options.testAccounts = true;
        // The clock stands still, so no session ages while a test runs.
        options.clock = [] { return std::int64_t{1'800'000'000}; };
        server.SetOptions(options);
        // Port 0 lets the system pick a free port, so requests must take their address from
        // server.Url(). A failed ASSERT here keeps the test body from running, but TearDown still
        // runs.
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
        // This opens the same location the server was started on, so rows written through this
        // handle are the ones the endpoints read.
        database = backend::Database::Open(scratch->Location());
    }
    void TearDown() override {
        database.reset();
        server.Stop();
    }

    std::string SignIn(const std::string& user) { return server_test::SignInTestAccount(server.Url(), user); }
    // The two lists pair up by index: {1, 300} with {100, 5} is 100 of code 1 and 5 of code 300.
    // The result is the new mail's id, which the tests use for claims and for checking the order.
    std::int64_t Post(const std::string& user, std::vector<int> ids, std::vector<int> counts) {
        return backend::PostMail(*database, {user, "Gift", "12-29-2026", "For you", ids, counts}, 1);
    }
    // The user asked about and the session used are separate arguments, so a test can ask for one
    // player's mail with another's token. An empty token sends no Authorization header at all,
    // which is the case of no session.
    httplib::Result List(const std::string& user, const std::string& token) {
        httplib::Client client(server.Url());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Get("/SaveDataUser.php?mailReward&userID=" + httplib::detail::encode_query_param(user),
                          headers);
    }
    httplib::Result Claim(const std::string& user, const std::string& id, const std::string& token) {
        httplib::Client client(server.Url());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Post("/SaveDataUser.php", headers,
                           server_test::EncodeForm({{"POSTMailReward", ""}, {"userID", user}, {"id", id}}),
                           "application/x-www-form-urlencoded");
    }

    // Declared first and so destroyed last, after the server and the handle that use its location.
    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    backend::BackendServer server;
    std::unique_ptr<backend::Database> database;
};

TEST_P(MailEndpointsTest, APlayerListsTheirMailOldestFirstInTheGamesForm) {
    const std::string token = SignIn("test_ana");
    const std::int64_t first = Post("test_ana", {1, 300}, {100, 5});
    const std::int64_t second = Post("test_ana", {6}, {1});
    Post("test_bo", {1}, {999});  // another player's
    auto reply = List("test_ana", token);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200) << reply->body;
    const auto mails = nlohmann::json::parse(reply->body)["emailReward"];
    // Three mails were posted, so a size of two shows the other player's was filtered out. It is
    // an ASSERT because the lines below index into the array.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]["id"], first);
    EXPECT_EQ(mails[1]["id"], second);
    // Later mail gets a higher id, so ascending ids are what oldest first means here.
    EXPECT_GT(second, first);
    EXPECT_EQ(mails[0]["type"], -1);
    EXPECT_EQ(mails[0]["_title"], "Gift");
    EXPECT_EQ(mails[0]["_time"], "12-29-2026");
    EXPECT_EQ(mails[0]["_content"], "For you");
    EXPECT_EQ(mails[0]["idReward"], nlohmann::json({1, 300}));
    EXPECT_EQ(mails[0]["countReward"], nlohmann::json({100, 5}));
    EXPECT_EQ(mails[0]["isRewarded"], 0);
}

// All the cases act on one mail and run in table order. The refused claims come before the
// owner's, so the owner's "1" also proves that none of them used the mail up; the same claim
// repeated must then get 409 and "0".
TEST_P(MailEndpointsTest, AClaimAnswersOneOnceAndOnlyForTheOwner) {
    const std::string ana = SignIn("test_ana");
    const std::string bo = SignIn("test_bo");
    const std::string id = std::to_string(Post("test_ana", {1}, {100}));
    // An empty body means that only the status is checked for that case.
    struct Case {
        const char* what;
        std::string user, id, token;
        int status;
        std::string body;
    } cases[] = {
        {"no session", "test_ana", id, "", 401, ""},
        {"another player's session", "test_ana", id, bo, 403, ""},
        {"another player claiming it as theirs", "test_bo", id, bo, 404, "0"},
        {"an id that is no number", "test_ana", "1 OR 1=1", ana, 400, ""},
        {"a negative id", "test_ana", "-3", ana, 400, ""},
        {"the owner", "test_ana", id, ana, 200, "1"},
        {"the owner again", "test_ana", id, ana, 409, "0"},
        {"a mail that does not exist", "test_ana", "987654", ana, 404, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Claim(c.user, c.id, c.token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        if (!c.body.empty()) {
            EXPECT_EQ(reply->body, c.body);
        }
    }
    // The claimed mail lists as claimed; reading another's list is refused.
    auto listed = List("test_ana", ana);
    ASSERT_TRUE(listed);
    // The flag is a number, 0 until the claim and 1 after it, and the mail stays in the list once
    // claimed.
    EXPECT_EQ(nlohmann::json::parse(listed->body)["emailReward"][0]["isRewarded"], 1);
    auto foreign = List("test_ana", bo);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
}

// Six threads claim the same mail at once. How many get through must not depend on timing:
// whichever claim wins, exactly one may see 200 with "1".
TEST_P(MailEndpointsTest, ClaimsRacingForOneMailPayOnce) {
    const std::string token = SignIn("test_ana");
    const std::string id = std::to_string(Post("test_ana", {1}, {100}));
    std::vector<std::future<int>> racing;
    for (int i = 0; i < 6; ++i)
        racing.push_back(std::async(std::launch::async, [&] {
            // Claim builds its own client, so the threads share no connection. A thread only
            // returns 1 or 0, and a lost reply counts as not paid; the assertion is made once, on
            // the test's own thread.
            auto reply = Claim("test_ana", id, token);
            return reply && reply->status == 200 && reply->body == "1" ? 1 : 0;
        }));
    int paid = 0;
    // get() waits for its thread, so the token and id captured by reference outlive their use.
    for (auto& f : racing) paid += f.get();
    EXPECT_EQ(paid, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, MailEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

// Drafts are checked here without a server or a database, so this is a plain TEST that does not
// repeat per engine.
TEST(MailDrafts, OnlyRewardsTheGamePaysWithinTheirBoundsArePosted) {
    struct Case {
        const char* what;
        backend::MailDraft draft;
        bool ok;
    } cases[] = {
        {"coins and a hero's souls", {"test_a", "t", "12-29-2026", "c", {0, 305}, {500, 10}}, true},
        {"no rewards", {"test_a", "t", "12-29-2026", "c", {}, {}}, true},
        {"lists of unequal length", {"test_a", "t", "12-29-2026", "c", {0, 1}, {5}}, false},
        {"an unknown code", {"test_a", "t", "12-29-2026", "c", {8}, {1}}, false},
        {"a count of zero", {"test_a", "t", "12-29-2026", "c", {1}, {0}}, false},
        {"a count too large", {"test_a", "t", "12-29-2026", "c", {1}, {1'000'001}}, false},
        {"too many rewards",
         {"test_a", "t", "", "c", std::vector<int>(21, 1), std::vector<int>(21, 1)},
         false},
        {"no player", {"", "t", "", "c", {}, {}}, false},
        {"a long title", {"test_a", std::string(201, 'x'), "", "c", {}, {}}, false},
    };
    // CheckMailDraft returns an optional that holds a value when the draft is refused, so an empty
    // one means it may be posted. With {0, 305} and {500, 10} it is empty; with code 8 it is not.
    for (const Case& c : cases) EXPECT_EQ(!backend::CheckMailDraft(c.draft).has_value(), c.ok) << c.what;
    std::string why;
    EXPECT_TRUE(backend::ReadMailDrafts(R"([{"userID":"test_a","idReward":[1],"countReward":[5]}])", why));
    // The text must be an array, even for one draft; a bare object is refused.
    EXPECT_FALSE(backend::ReadMailDrafts(R"({"userID":"test_a"})", why));
    // Well-formed text is still held to the reward rules, and the reason comes back through the
    // string passed in.
    EXPECT_FALSE(backend::ReadMailDrafts(R"([{"userID":"test_a","idReward":[8],"countReward":[5]}])", why));
    EXPECT_EQ(why, "unknown reward code 8");
}

}  // namespace
