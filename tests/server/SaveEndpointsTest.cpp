// Accounts, sessions and the cloud copy of a profile (SaveDataUser.php), on either storage engine: each
// record answers only to its owner's live session, uploads made from an older copy are refused, the last
// copies are kept, and every field is bounded and checked before it is stored.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

// Fields keep their order, and names and values are both escaped, so an & or = inside a JSON value
// cannot split a field. {{"SignIn", ""}, {"kind", "device"}} becomes SignIn=&kind=device.
std::string Encode(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return body;
}

// The profile form as the game sends it, with one field changed where asked.
Form ProfileForm(const std::string& action, const std::string& user, const std::string& name = "Hero",
                 const std::string& field = "", const std::string& value = "") {
    // The action goes first with an empty value. There is no revision here: a caller sending
    // SetUserData must append the one its copy was made from, or the upload is refused with 400.
    Form form = {{action, ""},
                 {"userID", user},
                 {"userName", name},
                 {"email", ""},
                 {"platform", "Linux"},
                 {"version", "1.1.0"},
                 {"standardData", R"({"totalCoin":100,"totalGem":5})"},
                 {"itemBags", R"({"Items":[{"id":1}]})"},
                 {"heroInfo", R"({"Items":[]})"},
                 {"missionSystem", R"({"Items":[]})"},
                 {"missionDaily", R"({"Items":[]})"},
                 {"itemRefresh", R"({"Items":[]})"},
                 {"listMissionEvent", R"({"Items":[]})"},
                 {"newMonster", R"({"Items":[1,2]})"},
                 {"eventSpecial", R"({"day":3})"},
                 {"listSkinRavude", ""}};
    // The override matches by field name and wins over the name argument when the field is
    // userName. A field that is not in the form changes nothing, so a misspelt one would silently
    // test the default profile.
    for (auto& [n, v] : form) {
        if (n == field) v = value;
    }
    return form;
}

// Each test has its own database and server for one engine, and a clock it can move. The helpers
// take the token apart from the user, so a test can act on one player's record with any session or
// none.
class SaveEndpointsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        Start();
    }
    // Stopping first lets this serve both the first start and a restart on the same database. Test
    // accounts are on whatever the caller passes, so a test that needs them off must set up the
    // server itself.
    void Start(backend::BackendServer::Options options = {}) {
        server.Stop();
        options.clock = [this] { return now.load(); };
        if (!options.testAccounts) options.testAccounts = true;
        server.SetOptions(options);
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
    }
    void TearDown() override { server.Stop(); }

    // With an empty token no Authorization header is sent. Sign-in and sign-out use the same
    // helper with the account path.
    httplib::Result Post(const Form& form, const std::string& token = "",
                         const std::string& path = "/SaveDataUser.php") {
        httplib::Client client(server.Url());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Post(path, headers, Encode(form), "application/x-www-form-urlencoded");
    }
    httplib::Result Fetch(const std::string& user, const std::string& token) {
        httplib::Client client(server.Url());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Get("/SaveDataUser.php?GetUserData&userID=" + httplib::detail::encode_query_param(user),
                          headers);
    }
    // A session for a device account of the user's name (made on first use).
    std::string SignIn(const std::string& user, const std::string& secret = std::string(40, 's')) {
        auto reply = Post({{"SignIn", ""}, {"kind", "device"}, {"account", user}, {"secret", secret}}, "",
                          "/Account.php");
        EXPECT_TRUE(reply);
        // EXPECT_TRUE does not leave the function, so a failed sign-in returns an empty token
        // here. Later requests then go out without a session.
        if (!reply || reply->status != 200) return {};
        return nlohmann::json::parse(reply->body)["token"];
    }

    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    backend::BackendServer server;
    // Atomic because the server reads it through its clock while the test may move it.
    std::atomic<std::int64_t> now{1'800'000'000};
};

TEST_P(SaveEndpointsTest, SignsInDevicesAndTestAccountsAndRefusesTheRest) {
    struct Case {
        const char* what;
        Form form;
        int status;
    };
    const std::string secret(40, 'k');
    // Order matters: the first case creates dev-1, and the next three meet an account that already
    // exists. The same secret signs in again, while another secret or another kind is refused.
    const Case cases[] = {
        {"a new device", {{"SignIn", ""}, {"kind", "device"}, {"account", "dev-1"}, {"secret", secret}}, 200},
        {"the same device again",
         {{"SignIn", ""}, {"kind", "device"}, {"account", "dev-1"}, {"secret", secret}},
         200},
        {"another secret for it",
         {{"SignIn", ""}, {"kind", "device"}, {"account", "dev-1"}, {"secret", std::string(40, 'x')}},
         403},
        {"a device as a test account", {{"SignIn", ""}, {"kind", "test"}, {"account", "dev-1"}}, 403},
        {"a test account by name", {{"SignIn", ""}, {"kind", "test"}, {"account", "test_player"}}, 200},
        {"a short secret",
         {{"SignIn", ""}, {"kind", "device"}, {"account", "dev-2"}, {"secret", "short"}},
         400},
        {"a name like SQL", {{"SignIn", ""}, {"kind", "test"}, {"account", "x' OR '1'='1"}}, 400},
        {"an unknown kind", {{"SignIn", ""}, {"kind", "admin"}, {"account", "root"}}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Post(c.form, "", "/Account.php");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        if (c.status == 200) {
            const auto session = nlohmann::json::parse(reply->body);
            EXPECT_EQ(session["token"].get<std::string>().size(), 64u);
            // A session lasts 30 days, or 2,592,000 seconds, by the server's clock. The clock is
            // still, so the end can be compared exactly: 1,802,592,000.
            EXPECT_EQ(session["expiresAt"], now.load() + 30 * 24 * 3600);
        }
    }
    // A back end that others reach takes no test accounts.
    backend::BackendServer::Options closed;
    // The server is set up by hand because Start would turn test accounts back on. It reopens the
    // same database, where test_player already exists from the table above, so the refusal holds
    // for known accounts as well as new ones.
    closed.testAccounts = false;
    server.Stop();
    closed.clock = [this] { return now.load(); };
    server.SetOptions(closed);
    ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location()));
    auto refused = Post({{"SignIn", ""}, {"kind", "test"}, {"account", "test_player"}}, "", "/Account.php");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
}

TEST_P(SaveEndpointsTest, ARecordAnswersOnlyToItsOwnersLiveSession) {
    const std::string alice = SignIn("alice");
    const std::string bob = SignIn("bob");
    ASSERT_EQ(Post(ProfileForm("RegisterNewUser", "alice"), alice)->status, 200);

    struct Case {
        const char* what;
        std::string token;
        int status;
    };
    // 401 means that the token names no live session; 403 means that the session is live but
    // belongs to someone else. The invented token has the 64 characters of a real one, so its
    // length cannot be why it fails.
    const Case cases[] = {
        {"no token", "", 401},
        {"a token the back end never gave", std::string(64, 'a'), 401},
        {"another player's token", bob, 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Fetch("alice", c.token)->status, c.status);
        auto upload = ProfileForm("SetUserData", "alice", "Mallory");
        // 1 is the record's current revision, so the upload would be accepted from its owner and
        // only the session can be the reason for the refusal.
        upload.emplace_back("revision", "1");
        EXPECT_EQ(Post(upload, c.token)->status, c.status);
        // The record exists, so its owner would get 409 here. Getting 401 or 403 instead shows
        // that the session is checked first and that a stranger does not learn whether the record
        // exists.
        EXPECT_EQ(Post(ProfileForm("RegisterNewUser", "alice"), c.token)->status, c.status);
    }
    EXPECT_EQ(nlohmann::json::parse(Fetch("alice", alice)->body)["userName"], "Hero");

    // A session ends with its life, and when signed out.
    now += 30 * 24 * 3600;
    // The clock now stands exactly at the session's expiresAt, so a session is already over at
    // that second, not one later.
    EXPECT_EQ(Fetch("alice", alice)->status, 401);
    const std::string again = SignIn("alice");
    EXPECT_EQ(Fetch("alice", again)->status, 200);
    EXPECT_EQ(Post({{"SignOut", ""}}, again, "/Account.php")->status, 200);
    // Signing out ends the session at once, though its 30 days have barely begun.
    EXPECT_EQ(Fetch("alice", again)->status, 401);
}

TEST_P(SaveEndpointsTest, UploadsFollowTheStoredRevisionAndKeepTheLastCopies) {
    const std::string token = SignIn("player-7");
    // Signing in makes an account but no record; that takes RegisterNewUser, which starts the
    // revisions at 1 and works once per player.
    EXPECT_EQ(Fetch("player-7", token)->status, 404);
    auto registered = Post(ProfileForm("RegisterNewUser", "player-7"), token);
    ASSERT_EQ(registered->status, 200);
    EXPECT_EQ(registered->body, "1");
    EXPECT_EQ(registered->get_header_value("X-Revision"), "1");
    EXPECT_EQ(Post(ProfileForm("RegisterNewUser", "player-7"), token)->status, 409);

    auto record = nlohmann::json::parse(Fetch("player-7", token)->body);
    EXPECT_EQ(record["revision"], "1");
    EXPECT_EQ(record["password"], "");
    // The profile's JSON fields come back as strings holding the text that was sent, not as nested
    // objects, so they compare as text.
    EXPECT_EQ(record["standardData"], R"({"totalCoin":100,"totalGem":5})");
    EXPECT_EQ(record["listSkinRavude"], "");
    std::vector<std::string> keys;
    // The reply is parsed again as ordered_json because plain json sorts its keys and would hide
    // the order in which they were sent.
    const auto ordered = nlohmann::ordered_json::parse(Fetch("player-7", token)->body);
    for (auto& [k, v] : ordered.items()) keys.push_back(k);
    const std::vector<std::string> order = {
        "id",          "userID",       "userName",         "password",     "email",          "platform",
        "version",     "standardData", "itemBags",         "heroInfo",     "missionSystem",  "missionDaily",
        "itemRefresh", "newMonster",   "listMissionEvent", "eventSpecial", "listSkinRavude", "revision"};
    EXPECT_EQ(keys, order);

    // i is the revision the upload was made from, and each accepted upload raises it by one: i = 1
    // gives 2, and i = 8 leaves the record at 9.
    for (int i = 1; i <= 8; ++i) {
        auto upload = ProfileForm("SetUserData", "player-7", "Hero " + std::to_string(i));
        upload.emplace_back("revision", std::to_string(i));
        auto reply = Post(upload, token);
        ASSERT_EQ(reply->status, 200) << reply->body;
        EXPECT_EQ(reply->get_header_value("X-Revision"), std::to_string(i + 1));
    }
    // An upload made from an older copy (another device's, or a reply that came late) changes nothing.
    auto stale = ProfileForm("SetUserData", "player-7", "Old device");
    // Revision 4 was valid once but the record is now at 9, so the upload is refused. The header
    // carries the stored revision, which tells the client how far behind its copy is.
    stale.emplace_back("revision", "4");
    auto refused = Post(stale, token);
    EXPECT_EQ(refused->status, 409);
    EXPECT_EQ(refused->body, "-2");
    EXPECT_EQ(refused->get_header_value("X-Revision"), "9");
    auto without = ProfileForm("SetUserData", "player-7");
    // An upload with no revision is a malformed request, 400, rather than a conflict, 409.
    EXPECT_EQ(Post(without, token)->status, 400);
    record = nlohmann::json::parse(Fetch("player-7", token)->body);
    // The last accepted upload still stands, so neither refusal wrote a name or used up a
    // revision.
    EXPECT_EQ(record["userName"], "Hero 8");
    EXPECT_EQ(record["revision"], "9");
}

TEST_P(SaveEndpointsTest, EveryFieldIsBoundedCheckedAndKeptAsSent) {
    const std::string token = SignIn("player-8");
    struct Case {
        const char* field;
        std::string value;
        int status;
    };
    const std::string sqlLike = "Robert'); DROP TABLE user_records; --";
    // Text that looks like SQL and text in any script must be stored unchanged. The refusals cover
    // bytes that are not UTF-8, values that are too long, text that is not JSON, and JSON of the
    // wrong shape, such as an Items that is a number.
    const Case cases[] = {
        {"userName", sqlLike, 200},
        {"userName", "Jürgen 한국어 ไทย 🐉", 200},
        {"userName", "\xff\xfe", 400},
        {"userName", std::string(300, 'n'), 400},
        {"platform", sqlLike, 200},
        {"standardData", "[1,2]", 400},
        {"standardData", "{\"a\":" + std::string(70 * 1024, '1') + "}", 400},
        {"itemBags", "not json", 400},
        {"itemBags", R"({"Items":5})", 400},
        {"eventSpecial", "\"text\"", 400},
    };
    ASSERT_EQ(Post(ProfileForm("RegisterNewUser", "player-8"), token)->status, 200);
    // This follows the stored revision through the table. The two good names take it from 1 to 3,
    // the two bad ones leave it there, and the platform case makes it 4. Each upload therefore
    // carries the current revision, so a refusal is about the field and not a conflict.
    std::string revision = "1";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.substr(0, 40));
        auto upload = ProfileForm("SetUserData", "player-8", "Hero", c.field, c.value);
        upload.emplace_back("revision", revision);
        auto reply = Post(upload, token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        const auto record = nlohmann::json::parse(Fetch("player-8", token)->body);
        if (reply->status == 200) {
            revision = reply->get_header_value("X-Revision");
            EXPECT_EQ(record[c.field], c.value);
        } else {
            EXPECT_EQ(record["revision"], revision) << "a refused upload changed the record";
        }
    }
    // A form past the upload's limit is refused from its header, before it is read: the client learns it
    // from the reply, or, when it was still sending, from the closed connection.
    std::signal(SIGPIPE, SIG_IGN);
    // The field alone is 3 MiB. No revision is appended, so a 413 rather than a 400 also shows
    // that the size is judged before the fields.
    auto huge = ProfileForm("SetUserData", "player-8", "Hero", "itemBags", std::string(3 * 1024 * 1024, 'x'));
    auto reply = Post(huge, token);
    if (reply) {
        EXPECT_EQ(reply->status, 413);
    }
    // Whether a reply came or the connection just closed, the record must be as the last accepted
    // upload left it.
    EXPECT_EQ(nlohmann::json::parse(Fetch("player-8", token)->body)["revision"], revision);
}

INSTANTIATE_TEST_SUITE_P(Engines, SaveEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
