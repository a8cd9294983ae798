// Gift codes (GiftCode.php) and the operators' calls on either storage engine: codes made only with the
// operators' key and only with rewards the game pays, a code redeemed once per player whichever id the
// request claims and however fast it is pressed, the refusals "2" to "5", and the bot calls refused
// without the key or with a bot that is not of their form.
#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "SocialBackend.h"

namespace {

using backend::testing::SocialBackend;

class SocialGiftCodesTest : public SocialBackend {
protected:
    // Two parallel lists, paired by position: 333 of reward 0, 33 of reward 2 and 3 of reward 6.
    // Redeeming a code answers with this same text, so the tests compare it character by
    // character.
    static constexpr const char* kRewards = R"({"_id":[0,2,6],"_count":[333,33,3]})";

    // Gives back the raw reply so that callers can check refusals too. The numbers are passed as
    // text, just as the form sends them.
    httplib::Result Make(const std::string& key, const std::string& count, const std::string& days,
                         const std::string& uses, const std::string& rewards = kRewards) {
        httplib::Headers headers;
        // With an empty key the header is left out altogether, which is how the tests ask for a
        // call without a key.
        if (!key.empty()) headers.emplace("X-Admin-Key", key);
        return Post("/GiftCode.php",
                    {{"MakeNewGiftCode", ""},
                     {"EventID", "10"},
                     {"Count", count},
                     {"DayEnd", days},
                     {"Multiple", uses},
                     {"ValueCode", rewards}},
                    "", headers);
    }
    // Makes codes with the right key and splits the reply, which holds one code per line. A
    // refusal is reported here but does not stop the test, so callers check the size or use at(),
    // which throws on an empty list.
    std::vector<std::string> Codes(const std::string& count, const std::string& days,
                                   const std::string& uses) {
        auto reply = Make(kAdminKey, count, days, uses);
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        std::vector<std::string> codes;
        std::istringstream lines(reply ? reply->body : "");
        for (std::string line; std::getline(lines, line);) codes.push_back(line);
        return codes;
    }
    // Folds a reply into one string to compare: the body when the status is 200, otherwise the
    // status itself. So "2" to "5" are answers in a successful reply, while "401" and "403" are
    // HTTP statuses.
    std::string Redeem(const std::string& user, const std::string& token, const std::string& code) {
        auto reply = Post("/GiftCode.php", {{"CheckGiftCode", ""}, {"Code", code}, {"UserID", user}}, token);
        if (!reply) return "no reply";
        return reply->status == 200 ? reply->body : std::to_string(reply->status);
    }
};

TEST_P(SocialGiftCodesTest, OnlyTheOperatorsMakeCodesAndOnlyOfRewardsTheGamePays) {
    // Each refused row changes one thing in the last row, which is accepted. That shows the
    // refusal comes from the change and not from the rest of the form.
    struct Case {
        const char* what;
        std::string key, count, days, uses, rewards;
        int status;
    } cases[] = {
        {"no key", "", "3", "7", "1", kRewards, 401},
        {"another key", "operators-key-guessed-wrong", "3", "7", "1", kRewards, 401},
        {"the key with nothing to pay", kAdminKey, "3", "7", "1", R"({"_id":[],"_count":[]})", 400},
        {"lists of unequal length", kAdminKey, "3", "7", "1", R"({"_id":[0,2],"_count":[5]})", 400},
        {"an unknown reward code", kAdminKey, "3", "7", "1", R"({"_id":[8],"_count":[5]})", 400},
        {"a count of nothing", kAdminKey, "3", "7", "1", R"({"_id":[0],"_count":[0]})", 400},
        {"too many codes", kAdminKey, "1001", "7", "1", kRewards, 400},
        {"no days", kAdminKey, "3", "0", "1", kRewards, 400},
        {"codes that serve no one", kAdminKey, "3", "7", "0", kRewards, 400},
        {"the key", kAdminKey, "3", "7", "1", kRewards, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Make(c.key, c.count, c.days, c.uses, c.rewards);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
    }
    const std::vector<std::string> codes = Codes("100", "7", "1");
    ASSERT_EQ(codes.size(), 100u);
    // A set keeps equal codes once, so a single repeat among the hundred would make it smaller
    // than 100.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 100u) << "no code twice";
    for (const std::string& code : codes) EXPECT_EQ(code.size(), 10u);
}

// Needs a server started without an operators' key, so it builds its own instead of using the
// fixture. It also has a suite name of its own, since GoogleTest does not let TEST and TEST_P
// share one.
TEST(SocialGiftCodes, WithoutAnOperatorsKeyAdminCallsAreOff) {
    backend::BackendServer server;
    backend::BackendServer::Options options;
    options.testAccounts = true;
    server.SetOptions(options);
    ASSERT_TRUE(server.Start()) << server.LastError();
    httplib::Client client(server.Url());
    for (const char* path : {"/GiftCode.php", "/PVPMode.php", "/Endless.php"}) {
        SCOPED_TRACE(path);
        // Each path has its own operators' action. The path is turned into a std::string because
        // comparing two char pointers would compare addresses and not text.
        const char* action = std::string(path) == "/GiftCode.php"  ? "MakeNewGiftCode="
                             : std::string(path) == "/PVPMode.php" ? "InsertBot="
                                                                   : "AddBot=";
        auto reply = client.Post(path, {{"X-Admin-Key", ""}}, action, "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        // 403 means that the operators' calls are switched off here. A server that has a key
        // answers 401 to a missing or wrong one.
        EXPECT_EQ(reply->status, 403);
    }
}

TEST_P(SocialGiftCodesTest, ACodePaysEachPlayerOnceAndAnswersEveryRefusal) {
    const std::string ana = SignIn("test_ana"), bo = SignIn("test_bo"), cy = SignIn("test_cy");
    // Three codes that differ in uses and days: one use, two uses, and five uses that end after a
    // single day. The last is left alone until the clock has moved.
    const std::string single = Codes("1", "7", "1").at(0);
    const std::string shared = Codes("1", "7", "2").at(0);
    const std::string ending = Codes("1", "1", "5").at(0);
    // The steps share the codes' state and must run in this order. The 401 and 403 steps come
    // before the first redemption, which shows that they do not use up the code's only use. A
    // player who already redeemed gets "5" even when the code is used up, while a newcomer to a
    // used-up code gets "3".
    struct Step {
        const char* what;
        std::string user, token, code, reply;
    } steps[] = {
        {"no such code", "test_ana", ana, "NOSUCHCODE", "2"},
        {"an empty code", "test_ana", ana, "", "2"},
        {"a code written as SQL", "test_ana", ana, "' OR '1'='1", "2"},
        {"no session", "test_ana", "", single, "401"},
        {"another player's id", "test_bo", ana, single, "403"},
        {"the first redemption", "test_ana", ana, single, kRewards},
        {"the same player again", "test_ana", ana, single, "5"},
        {"a second player of a code for one", "test_bo", bo, single, "3"},
        {"a code for two, first player", "test_ana", ana, shared, kRewards},
        {"a code for two, second player", "test_bo", bo, shared, kRewards},
        {"a code for two, third player", "test_cy", cy, shared, "3"},
        {"a code for two, the first player again", "test_ana", ana, shared, "5"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Redeem(s.user, s.token, s.code), s.reply);
    }
    // A day and a second later the one-day code has ended.
    now += 24 * 3600 + 1;
    // None of this code's five uses is spent, so only its end can refuse it.
    EXPECT_EQ(Redeem("test_cy", cy, ending), "4");
    // This code was made for seven days and still runs, so the answer is not "4". Had bo's refused
    // try been kept as a use, it would be "5".
    EXPECT_EQ(Redeem("test_bo", bo, single), "3") << "a use refused as used up is not kept as a use";
}

TEST_P(SocialGiftCodesTest, PressesRacingForOneCodeRedeemItOnce) {
    const std::string ana = SignIn("test_ana");
    // A hundred uses are far more than the six presses, so the number of uses cannot refuse any of
    // them. Only the rule of one redemption per player can.
    const std::string code = Codes("1", "7", "100").at(0);
    std::vector<std::future<std::string>> racing;
    // launch::async gives each press a thread of its own, so they overlap, and the fixture's Post
    // has to allow calls from several threads at once. The lambdas hold references to ana and
    // code, which outlive them because every future is waited for below.
    for (int i = 0; i < 6; ++i)
        racing.push_back(std::async(std::launch::async, [&] { return Redeem("test_ana", ana, code); }));
    int paid = 0, refused = 0;
    for (auto& f : racing) {
        const std::string reply = f.get();
        // A comparison adds 1 when it is true and 0 when it is not. An answer that is neither the
        // rewards nor "5" is counted nowhere, so 1 paid and 5 refused also proves that all six
        // presses got a proper answer.
        paid += reply == kRewards;
        refused += reply == "5";
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refused, 5);
}

TEST_P(SocialGiftCodesTest, BotCallsTakeOnlyTheOperatorsKeyAndBotsOfTheirForm) {
    // A form the server accepts, from which the refused cases are made. The team has heroes 1 and
    // 2 and an empty third slot, written as -1 in one list and as an empty object in the other.
    const Form arena = {{"InsertBot", ""},
                        {"userID", "Bot_12"},
                        {"userName", "Nguyễn Văn A"},
                        {"star", "1"},
                        {"levelTeam", "4"},
                        {"power", "1234"},
                        {"teamInfo", R"({"ravudeBattle":[1,2,-1],"InfoHero":[{"levelHero":4,"listItem":[],)"
                                     R"("heroInfo":{"quality":0}},{"levelHero":4,"listItem":[],"heroInfo":)"
                                     R"({"quality":0}},{}],"idPet":0})"},
                        {"talent", R"({"talentAttack":[1,1,1,0,0,0,0,0,0,0,0,0,0,0],)"
                                   R"("talentDefense":[1,1,1,0,0,0,0,0,0,0,0,0],)"
                                   R"("talentSupport":[1,1,1,0,0,0,0,0,0,0,0,0,0]})"},
                        {"country", "vn"},
                        {"avatar", "1"}};
    // The accepted form of an endless bot. Its name holds an apostrophe, which has to get through
    // storage as plain text, and its heroes may go without levels, as -1 in every slot.
    const Form endless = {
        {"AddBot", ""},          {"userID", "Bot_25"},
        {"userName", "O'Brien"}, {"roundClear", "41"},
        {"timeClear", "1500"},   {"formation", "{\"ravudeBattle\":[3,0,5],\"levelRavudeBattle\":[-1,-1,-1]}"},
        {"country", "us"}};
    // Takes the form by value, so the accepted form stays as it is for the next case. It replaces
    // only a field that is already there; a name the form lacks changes nothing.
    auto with = [](Form form, const std::string& name, const std::string& value) {
        for (auto& [n, v] : form)
            if (n == name) v = value;
        return form;
    };
    httplib::Headers key = {{"X-Admin-Key", kAdminKey}};
    // The rows without a key send complete forms, so only the key can be why they get 401. The
    // rows with 400 have the key and one spoiled field: 1502 rounds, for example, are too many for
    // the form's 1500 seconds. The last two rows send the unchanged forms and show that these are
    // accepted.
    struct Case {
        const char* what;
        const char* path;
        Form form;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"an arena bot without the key", "/PVPMode.php", arena, {}, 401},
        {"an endless bot without the key", "/Endless.php", endless, {}, 401},
        {"an arena bot with a player's id", "/PVPMode.php", with(arena, "userID", "test_ana"), key, 400},
        {"an arena bot with no team", "/PVPMode.php", with(arena, "teamInfo", "not json"), key, 400},
        {"an arena bot with a hero twice", "/PVPMode.php",
         with(arena, "teamInfo", R"({"ravudeBattle":[1,1,-1],"InfoHero":[{},{},{}]})"), key, 400},
        {"an endless bot of another country form", "/Endless.php", with(endless, "country", "USA"), key, 400},
        {"an endless bot with rounds out of range", "/Endless.php", with(endless, "roundClear", "-1"), key,
         400},
        {"an endless bot with more rounds than its time allows", "/Endless.php",
         with(endless, "roundClear", "1502"), key, 400},
        {"an endless bot with no hero", "/Endless.php",
         with(endless, "formation", R"({"ravudeBattle":[-1,-1,-1],"levelRavudeBattle":[-1,-1,-1]})"), key,
         400},
        {"an arena bot with the key", "/PVPMode.php", arena, key, 200},
        {"an endless bot with the key", "/Endless.php", endless, key, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No player's session goes with these calls; the operators' key alone decides.
        auto reply = Post(c.path, c.form, "", c.headers);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
    }
}

// Runs the TEST_P tests once per engine; the plain TEST above is not part of this and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, SocialGiftCodesTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
