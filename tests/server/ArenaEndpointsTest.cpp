// The arena (PVPMode.php) on either storage engine: only the owner's session acts for a player, uploads
// are checked before they are stored, a battle takes one result and only after it was entered, the back
// end moves both players' stars and pays the coins, prices the shop, keeps the keys of a day and pays the
// season reward from the stars it stored.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Database.h"
#include "FormClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace {

using server_test::Form;

// A defence team of the given heroes (-1 empty) at quality 2.
std::string Team(std::vector<int> ids, int quality = 2) {
    // InfoHero keeps the same order and length as ravudeBattle, with an empty object for an empty
    // slot: {0, 4, -1} gives two hero records and then {}. The result is text, because teamInfo
    // travels as one form field.
    nlohmann::json heroes = nlohmann::json::array();
    for (int id : ids)
        heroes.push_back(id < 0 ? nlohmann::json::object()
                                : nlohmann::json{{"levelHero", 10},
                                                 {"listItem", nlohmann::json::array()},
                                                 {"heroInfo", {{"id", id}, {"quality", quality}}}});
    return nlohmann::json{{"ravudeBattle", ids}, {"InfoHero", heroes}, {"idPet", -1}}.dump();
}

// The defaults make a valid upload: lists of 14, 12 and 13 levels. The attack length and level can
// be changed so that a test can spoil just one of them, such as 13 entries or a level of 4.
std::string Talent(std::size_t attack = 14, int level = 1) {
    return nlohmann::json{{"talentAttack", std::vector<int>(attack, level)},
                          {"talentDefense", std::vector<int>(12, 0)},
                          {"talentSupport", std::vector<int>(13, 0)}}
        .dump();
}

// The parameter names the storage engine, so each test body runs once for each engine in kEngines.
class ArenaEndpointsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        // The options have to be set before Start. Test accounts are switched on for SignIn, and
        // the clock reads the fixture's now, so a test can move the server to another day without
        // waiting.
        backend::BackendServer::Options options;
        options.testAccounts = true;
        options.clock = [this] { return now.load(); };
        server.SetOptions(options);
        // Port 0 lets the system choose a free port; server.Url() gives the address to use
        // afterwards.
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
        // A second handle on the same database, through which the tests set stars, coins and the
        // season directly.
        database = backend::Database::Open(scratch->Location());
    }
    // The server has to stop here and not in its destructor: its clock reads now, which is
    // declared after server and is therefore destroyed first.
    void TearDown() override {
        database.reset();
        server.Stop();
    }

    std::string SignIn(const std::string& user) { return server_test::SignInTestAccount(server.Url(), user); }
    // An empty token sends no Authorization header at all, which lets a test tell a missing token
    // from an unknown one.
    static httplib::Headers Auth(const std::string& token) {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return headers;
    }
    httplib::Result Get(const std::string& query, const std::string& token) {
        httplib::Client client(server.Url());
        return client.Get("/PVPMode.php?" + query, Auth(token));
    }
    httplib::Result Post(const Form& form, const std::string& token) {
        httplib::Client client(server.Url());
        return client.Post("/PVPMode.php", Auth(token), server_test::EncodeForm(form),
                           "application/x-www-form-urlencoded");
    }
    // The upload fields of a player with a team.
    static Form Upload(const char* operation, const std::string& user, const std::string& team,
                       const std::string& talent = Talent()) {
        // Tests reach these fields by position: the operation is at the front, userName at index 2
        // and avatar at the back. A new or moved field has to keep those places or change those
        // tests too.
        return {{operation, ""},   {"userID", user},   {"userName", "Name " + user}, {"levelTeam", "12"},
                {"power", "3400"}, {"teamInfo", team}, {"talent", talent},           {"avatar", "3"}};
    }
    // A registration is an upload with a country and a time zone added. The default team has two
    // heroes, so the player has a defence and can be offered to others.
    void Register(const std::string& user, const std::string& token,
                  const std::string& team = Team({0, 4, -1})) {
        Form form = Upload("InsertNewUser", user, team);
        form.emplace_back("country", "VN");
        form.emplace_back("timeZone", "Asia/Ho_Chi_Minh");
        auto reply = Post(form, token);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << reply->body;
        ASSERT_EQ(reply->body, "1");
    }
    // Parsing does not throw: a body that is no JSON gives a discarded value. The answer for an
    // unregistered player, -1, is valid JSON and comes back as that number.
    nlohmann::json Own(const std::string& user, const std::string& token) {
        auto reply = Get("GetUserDataNew&userID=" + user, token);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }
    // Writes past the server, so a test can start from any star count without fighting for it.
    // Nothing is stored before Commit, and the bind positions count from 1.
    void SetStars(const std::string& user, int stars) {
        backend::Transaction t = database->Begin();
        t.Prepare("UPDATE arena_players SET star = ? WHERE user_id = ?")
            .BindInt(1, stars)
            .BindText(2, user)
            .Run();
        t.Commit();
    }
    // Sets the column that the player's record shows as coinPVP, again past the server.
    void SetCoins(const std::string& user, int coins) {
        backend::Transaction t = database->Begin();
        t.Prepare("UPDATE arena_players SET coin_pvp = ? WHERE user_id = ?")
            .BindInt(1, coins)
            .BindText(2, user)
            .Run();
        t.Commit();
    }
    // ana defends, bo attacks: both registered, bo offered ana.
    void TwoPlayers() {
        ana = SignIn("test_ana");
        bo = SignIn("test_bo");
        Register("test_ana", ana);
        Register("test_bo", bo);
        // An opponent can be entered against only after being offered, so this request is part of
        // the setup and not just a check. With two players registered, ana is the only one bo can
        // be given.
        auto offered = Get("GetCompetitor&userID=test_bo&isRefresh=1", bo);
        ASSERT_TRUE(offered);
        ASSERT_EQ(nlohmann::json::parse(offered->body)["listCompetitor"][0]["userID"], "test_ana");
    }
    // The team {1, 2, 3} differs from the registered {0, 4, -1}, so a test can see that entering a
    // battle stored it.
    httplib::Result Enter(const std::string& opponent = "test_ana") {
        Form form = Upload("EnterBattle", "test_bo", Team({1, 2, 3}));
        form.emplace_back("comperitID", opponent);
        return Post(form, bo);
    }
    // Reports the outcome from bo's side: 1 when the attacker won, 0 when the defender did.
    httplib::Result Result(int victory, const std::string& opponent = "test_ana") {
        return Post({{"SendResult", ""},
                     {"userID", "test_bo"},
                     {"comperitID", opponent},
                     {"victory", std::to_string(victory)}},
                    bo);
    }

    // Declared first and so destroyed last, after the server and the handle that use this
    // database.
    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    backend::BackendServer server;
    std::unique_ptr<backend::Database> database;
    // The server's time in seconds, which stands still until a test moves it; adding 86400 is
    // exactly one day. It is atomic because the server's threads read it while the test's thread
    // changes it.
    std::atomic<std::int64_t> now{1'800'000'000};
    std::string ana, bo;
};

TEST_P(ArenaEndpointsTest, APlayerRegistersOnceAndReadsTheirOwnRecord) {
    const std::string token = SignIn("test_ana");
    auto before = Get("GetUserDataNew&userID=test_ana", token);
    ASSERT_TRUE(before);
    // A signed-in player who has not registered gets -1 and not an error status.
    EXPECT_EQ(before->body, "-1");
    Register("test_ana", token);
    const nlohmann::json record = Own("test_ana", token);
    EXPECT_EQ(record["userName"], "Name test_ana");
    // The country was sent as "VN" and is stored in lower case.
    EXPECT_EQ(record["country"], "vn");
    EXPECT_EQ(record["timeZone"], "Asia/Ho_Chi_Minh");
    EXPECT_EQ(record["keyEnergy"], 5);
    EXPECT_EQ(record["star"], 0);
    EXPECT_EQ(record["rank"], 1);
    EXPECT_EQ(record["currentSeason"], 1);
    // teamInfo comes back as text inside the JSON record, so it has to be parsed a second time.
    EXPECT_EQ(nlohmann::json::parse(record["teamInfo"].get<std::string>())["ravudeBattle"],
              nlohmann::json({0, 4, -1}));
    Form again = Upload("InsertNewUser", "test_ana", Team({0, -1, -1}));
    again.emplace_back("country", "vn");
    auto second = Post(again, token);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 409);
}

TEST_P(ArenaEndpointsTest, EveryCallActsOnlyForTheSessionsOwner) {
    TwoPlayers();
    // The requests all name ana, and only the token changes, so the status depends on the session
    // alone.
    const std::vector<std::string> gets = {"GetUserDataNew&userID=test_ana",
                                           "GetCompetitor&userID=test_ana&isRefresh=0",
                                           "GetPVPHistory&userID=test_ana"};
    // Some of these would be refused for ana as well: she has entered no battle and still has all
    // her keys, which gives 409. The 403 expected for bo therefore also shows that the owner is
    // checked before the state of the game.
    const std::vector<Form> posts = {
        Upload("UpdatePlayer", "test_ana", Team({0, -1, -1})),
        Upload("EnterBattle", "test_ana", Team({0, -1, -1})),
        {{"SendResult", ""}, {"userID", "test_ana"}, {"comperitID", "test_bo"}, {"victory", "1"}},
        {{"GetRewardSeasonFix", ""}, {"userID", "test_ana"}, {"currentSeason", "1"}, {"starReward", "70"}},
        {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "1"}},
        {{"ResetEnergy", ""}, {"userID", "test_ana"}},
    };
    // No token and an unknown token are both 401, as there is no session. Bo's token is a real
    // session for someone else, which is 403.
    for (const auto& [token, status] :
         {std::pair{std::string(), 401}, {std::string("not-a-token"), 401}, {bo, 403}}) {
        for (const std::string& query : gets) {
            SCOPED_TRACE(query);
            auto reply = Get(query, token);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, status);
        }
        for (const Form& form : posts) {
            SCOPED_TRACE(form.front().first);
            auto reply = Post(form, token);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, status);
        }
    }
    // The top list names no user, so there is no owner to compare, but it still needs a session.
    auto top = Get("GetTopRank", "");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->status, 401);
    // A bare user id in the form authorises nothing: ana's record is as she registered it.
    EXPECT_EQ(Own("test_ana", ana)["keyEnergy"], 5);
}

TEST_P(ArenaEndpointsTest, TamperedUploadsAreRefusedAndNothingIsStored) {
    const std::string token = SignIn("test_ana");
    Register("test_ana", token);
    // Each row spoils one thing and leaves the other field valid, so a 400 points to the rule
    // named in its label. The rows together mark the limits: hero ids from -1 to 17, qualities
    // below 5 and not negative, three slots with no hero twice, and talent levels below 4.
    struct Case {
        const char* what;
        std::string team, talent;
    } cases[] = {
        {"a hero id past 17", Team({18, -1, -1}), Talent()},
        {"a hero id below -1", Team({-2, -1, -1}), Talent()},
        {"a quality of 5", Team({0, 1, -1}, 5), Talent()},
        {"a negative quality", Team({0, 1, -1}, -1), Talent()},
        {"two slots", R"({"ravudeBattle":[0,1],"InfoHero":[{},{}],"idPet":-1})", Talent()},
        {"one hero in two slots", Team({3, 3, -1}), Talent()},
        {"a hero without its record", R"({"ravudeBattle":[0,-1,-1],"InfoHero":[{"levelHero":3},{},{}]})",
         Talent()},
        {"a team that is no JSON", "{\"ravudeBattle\":", Talent()},
        {"talents of the wrong length", Team({0, -1, -1}), Talent(13)},
        {"a talent level of 4", Team({0, -1, -1}), Talent(14, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sent with ana's own token, so the refusal comes from the content and not from the
        // session.
        auto reply = Post(Upload("UpdatePlayer", "test_ana", c.team, c.talent), token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << reply->body;
    }
    Form badAvatar = Upload("UpdatePlayer", "test_ana", Team({0, -1, -1}));
    // Avatar is the last field of Upload. The text begins with a valid number, so a parser that
    // stops at the first character that is no digit would let it through as 3.
    badAvatar.back().second = "3 OR 1=1";
    auto avatar = Post(badAvatar, token);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->status, 400);
    // A digit, three letters, nothing at all and a piece of markup. The player is not registered
    // before any of these, so an earlier registration cannot be the cause of the refusal.
    for (const char* country : {"v1", "vnm", "", "<b"}) {
        SCOPED_TRACE(country);
        const std::string other = SignIn("test_cy");
        Form form = Upload("InsertNewUser", "test_cy", Team({0, -1, -1}));
        form.emplace_back("country", country);
        auto reply = Post(form, other);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
    }
    // Still -1 after four refused registrations, so none of them left a record behind.
    EXPECT_EQ(Own("test_cy", SignIn("test_cy")).dump(), "-1");
    // Ana's team is the one from her registration, so no refused update changed part of it.
    EXPECT_EQ(nlohmann::json::parse(Own("test_ana", token)["teamInfo"].get<std::string>())["ravudeBattle"],
              nlohmann::json({0, 4, -1}));
}

TEST_P(ArenaEndpointsTest, ABattleTakesOneResultAndMovesBothSides) {
    TwoPlayers();
    // No battle entered yet, and no one offered by that name.
    auto early = Result(1);
    ASSERT_TRUE(early);
    // A result without an entered battle conflicts with the state, 409, while an opponent who was
    // never offered is a bad request, 400.
    EXPECT_EQ(early->status, 409);
    auto stranger = Enter("test_zed");
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->status, 400);

    auto entered = Enter();
    ASSERT_TRUE(entered);
    ASSERT_EQ(entered->body, "1");
    // From 5 keys to 4: the accepted battle took one, and the refused try against test_zed took
    // none.
    EXPECT_EQ(Own("test_bo", bo)["keyEnergy"], 4);
    // Entering stores the attacking team as the defence.
    EXPECT_EQ(nlohmann::json::parse(Own("test_bo", bo)["teamInfo"].get<std::string>())["ravudeBattle"],
              nlohmann::json({1, 2, 3}));
    // With 0 stars ana could not lose any, so she gets 3 to make the loss visible. The gap of 3 is
    // small enough for a single star: bo goes from 0 to 1 and ana from 3 to 2.
    SetStars("test_ana", 3);

    auto won = Result(1);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->body, "1");
    // The first result used up the battle. The totals checked below also show that the repeated
    // one added no second win, star or coins.
    auto again = Result(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 409);

    const nlohmann::json attacker = Own("test_bo", bo), defender = Own("test_ana", ana);
    EXPECT_EQ(attacker["star"], 1);
    // A win pays the attacker 3 coins, and the defender's purse does not change.
    EXPECT_EQ(attacker["coinPVP"], 3);
    EXPECT_EQ(attacker["winCurrent"], 1);
    EXPECT_EQ(attacker["winTotal"], 1);
    EXPECT_EQ(attacker["winStreak"], 1);
    EXPECT_EQ(defender["star"], 2);
    EXPECT_EQ(defender["coinPVP"], 0);
    EXPECT_EQ(defender["loseTotal"], 1);
    // Ranks follow the stars after the battle: ana's 2 stand above bo's 1, although she lost.
    EXPECT_EQ(defender["rank"], 1);
    EXPECT_EQ(attacker["rank"], 2);

    // Each side's history has the battle from its side.
    auto history = Get("GetPVPHistory&userID=test_bo", bo);
    ASSERT_TRUE(history);
    // The history is XML and names the other player in idComperit, so bo's entry carries ana's id.
    EXPECT_NE(history->body.find("<idComperit>test_ana</idComperit>"), std::string::npos) << history->body;
    EXPECT_NE(history->body.find("<victory>1</victory><isAttack>1</isAttack>"), std::string::npos);
    EXPECT_NE(history->body.find("<pointChange>1</pointChange>"), std::string::npos);
    auto defence = Get("GetPVPHistory&userID=test_ana", ana);
    ASSERT_TRUE(defence);
    EXPECT_NE(defence->body.find("<victory>0</victory><isAttack>0</isAttack>"), std::string::npos)
        << defence->body;
    EXPECT_NE(defence->body.find("<pointChange>-1</pointChange>"), std::string::npos);
}

TEST_P(ArenaEndpointsTest, StarsMoveByTheGapBetweenThePlayers) {
    // The bonus star goes by a gap of 5. An attacker with 10 who beats 15 gains two and ends at
    // 12, but only one against 14. An attacker with 20 who loses to 15 drops two to 18, but only
    // one against 16. The defender moves by one in each row, and nobody falls below 0, as the rows
    // starting from 0 show.
    struct Case {
        int attacker, defender, victory;
        int attackerAfter, defenderAfter;
    } cases[] = {
        {10, 15, 1, 12, 14}, {10, 14, 1, 11, 13}, {20, 15, 0, 18, 16}, {20, 16, 0, 19, 17},
        {1, 20, 0, 0, 21},   {0, 0, 0, 0, 1},     {0, 0, 1, 1, 0},
    };
    TwoPlayers();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.attacker << " against " << c.defender << " victory " << c.victory);
        // Both counts are written anew for each row, so the stars moved by the row before do not
        // carry over.
        SetStars("test_bo", c.attacker);
        SetStars("test_ana", c.defender);
        auto entered = Enter();
        ASSERT_TRUE(entered);
        ASSERT_EQ(entered->body, "1");
        auto result = Result(c.victory);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->body, "1");
        EXPECT_EQ(Own("test_bo", bo)["star"], c.attackerAfter);
        EXPECT_EQ(Own("test_ana", ana)["star"], c.defenderAfter);
        // Seven rows need seven keys and a day gives five, so each row gets its own day. The offer
        // made in TwoPlayers still serves on the later days.
        now += 86400;  // a key for every case
    }
}

TEST_P(ArenaEndpointsTest, KeysAreSpentResetForPayAndRefilledEachDay) {
    TwoPlayers();
    // Entering again without sending a result is allowed, and each entry costs a key, so five
    // entries empty the day's supply.
    for (int i = 0; i < 5; ++i) {
        auto reply = Enter();
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->body, "1") << i;
    }
    auto sixth = Enter();
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->status, 409);
    const Form reset = {{"ResetEnergy", ""}, {"userID", "test_bo"}};
    // A reset brings the keys back to 5 and is granted three times a day, but only when no key is
    // left.
    for (int i = 0; i < 3; ++i) {
        auto reply = Post(reset, bo);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->body, "1") << i;
        EXPECT_EQ(Own("test_bo", bo)["keyEnergy"], 5);
        auto withKeys = Post(reset, bo);  // keys are left
        ASSERT_TRUE(withKeys);
        EXPECT_EQ(withKeys->status, 409);
        // Spends the refilled keys, so that the next reset is not refused for keys still being
        // there.
        for (int k = 0; k < 5; ++k) ASSERT_EQ(Enter()->body, "1");
    }
    // No keys are left at this point, so this refusal comes from the limit of three resets and not
    // from the rule about remaining keys.
    auto fourth = Post(reset, bo);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->status, 409);
    // The new day refills the keys without a reset; the record already shows 5 before another
    // battle is entered.
    now += 86400;
    EXPECT_EQ(Own("test_bo", bo)["keyEnergy"], 5);
    auto nextDay = Enter();
    ASSERT_TRUE(nextDay);
    EXPECT_EQ(nextDay->body, "1");
}

TEST_P(ArenaEndpointsTest, TheShopTakesItsOwnPriceForAnOffer) {
    const std::string token = SignIn("test_ana");
    Register("test_ana", token);
    // Exactly the price of offer 9, so that one purchase empties the purse.
    SetCoins("test_ana", 50);
    // The rows run in order on one purse: the sixth spends the 50 coins and the last finds 0. A
    // missing or unreadable offer is 400, and an offer the player cannot pay for is 409. The value
    // field sets no price: with 1 sent beside offer 9, the full 50 are still taken.
    struct Case {
        const char* what;
        Form form;
        int status;
        int coinsAfter;
    } cases[] = {
        {"a price the game names, without an offer",
         {{"BuyShop", ""}, {"userID", "test_ana"}, {"value", "-50"}},
         400,
         50},
        {"a negative offer", {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "-1"}}, 400, 50},
        {"an offer past the shop", {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "12"}}, 400, 50},
        {"an offer that is no number", {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "9x"}}, 400, 50},
        {"an offer dearer than the coins",
         {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "10"}},
         409,
         50},
        {"soul stones for 50, a low value sent beside it",
         {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "9"}, {"value", "1"}},
         200,
         0},
        {"the same with no coins left", {{"BuyShop", ""}, {"userID", "test_ana"}, {"idShop", "9"}}, 409, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Post(c.form, token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        // The purse is read after refused purchases too, so a refusal that still took or added
        // coins would show.
        EXPECT_EQ(Own("test_ana", token)["coinPVP"], c.coinsAfter);
    }
}

TEST_P(ArenaEndpointsTest, TheSeasonRewardComesFromTheStoredStarsOnce) {
    // Stars and the coins they must pay. From 104 to 105 stars the reward grows from 560 to 565,
    // and 130 stars still pay 565, so it has stopped growing by then.
    struct Case {
        int stars, coins;
    } cases[] = {{0, 70}, {37, 245}, {104, 560}, {105, 565}, {130, 565}};
    const std::string token = SignIn("test_ana");
    Register("test_ana", token);
    int season = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        SetStars("test_ana", c.stars);
        SetCoins("test_ana", 0);
        // Each row needs a new season, since a season pays its reward once. The first row runs in
        // season 2, the second in season 3.
        ++season;
        {
            // The season is moved in the database, as the operators' setting and not through a
            // player's request. The block ends the transaction before the server is asked again.
            backend::Transaction t = database->Begin();
            t.Prepare("UPDATE mode_config SET season = ? WHERE mode = 'arena'").BindInt(1, season).Run();
            t.Commit();
        }
        nlohmann::json before = Own("test_ana", token);
        // Until the reward is taken, the record keeps the season the player last played in and
        // shows its stars as starOldSeason. For 37 stars in season 3 it reads 2 and 37.
        EXPECT_EQ(before["currentSeason"], season - 1);
        EXPECT_EQ(before["starOldSeason"], c.stars);
        // The season in the request has to be the running one; one ahead is refused and leaves the
        // reward to be taken below.
        auto wrongSeason = Post({{"GetRewardSeasonFix", ""},
                                 {"userID", "test_ana"},
                                 {"currentSeason", std::to_string(season + 1)},
                                 {"starReward", "99999"}},
                                token);
        ASSERT_TRUE(wrongSeason);
        EXPECT_EQ(wrongSeason->status, 400);
        // The 99999 in starReward has no effect: the coins checked below follow from the stored
        // stars.
        const Form fix = {{"GetRewardSeasonFix", ""},
                          {"userID", "test_ana"},
                          {"currentSeason", std::to_string(season)},
                          {"starReward", "99999"}};
        auto paid = Post(fix, token);
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->body, "1");
        auto twice = Post(fix, token);
        ASSERT_TRUE(twice);
        EXPECT_EQ(twice->status, 409);
        nlohmann::json after = Own("test_ana", token);
        // Checked after the second request as well, so the amount also shows that it was paid
        // once. Taking the reward sets the stars to 0 and moves the player into the running
        // season, while starOldSeason keeps the old count.
        EXPECT_EQ(after["coinPVP"], c.coins);
        EXPECT_EQ(after["star"], 0);
        EXPECT_EQ(after["currentSeason"], season);
        EXPECT_EQ(after["starOldSeason"], c.stars);
    }
}

TEST_P(ArenaEndpointsTest, TheTopListAndTheOpponentsShowOthersWithoutTheirPurse) {
    TwoPlayers();
    const std::string cy = SignIn("test_cy");
    Register("test_cy", cy, Team({-1, -1, -1}));  // no defence: never offered
    SetStars("test_ana", 40);
    SetStars("test_cy", 20);
    // Coins that are not zero, so that the 0 shown to bo is a hidden value and not her real purse.
    SetCoins("test_ana", 77);
    auto top = Get("GetTopRank", bo);
    ASSERT_TRUE(top);
    const nlohmann::json rows = nlohmann::json::parse(top->body)["topRank"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["userID"], "test_ana");
    // Ana has 77 coins and her keys, but another player reads both as 0.
    EXPECT_EQ(rows[0]["coinPVP"], 0);
    EXPECT_EQ(rows[0]["keyEnergy"], 0);
    // Cy has no defence team and still has a place in the ranking by stars; only the list of
    // opponents leaves such players out.
    EXPECT_EQ(rows[1]["userID"], "test_cy");
    EXPECT_EQ(rows[2]["userID"], "test_bo");
    // Asked several times, since cy has to be missing from each refreshed list and not just from
    // one. The single entry also shows that bo is not offered to himself.
    for (int i = 0; i < 3; ++i) {
        auto offered = Get("GetCompetitor&userID=test_bo&isRefresh=1", bo);
        ASSERT_TRUE(offered);
        const nlohmann::json list = nlohmann::json::parse(offered->body)["listCompetitor"];
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]["userID"], "test_ana");
    }
    // Only players with a defence team are offered: cy's list holds ana and bo.
    auto forCy = Get("GetCompetitor&userID=test_cy&isRefresh=1", cy);
    ASSERT_TRUE(forCy);
    EXPECT_EQ(nlohmann::json::parse(forCy->body)["listCompetitor"].size(), 2u);
}

TEST_P(ArenaEndpointsTest, HistoryTextIsEscapedAsXml) {
    TwoPlayers();
    Form rename = Upload("UpdatePlayer", "test_ana", Team({0, -1, -1}));
    // Index 2 is userName in Upload. The name holds four characters with a meaning in XML, and the
    // rename comes before the battle, so the battle's entry in bo's history is written for a
    // player of that name.
    rename[2].second = "A<b>&\"c";
    ASSERT_EQ(Post(rename, ana)->body, "1");
    ASSERT_EQ(Enter()->body, "1");
    ASSERT_EQ(Result(0)->body, "1");
    auto history = Get("GetPVPHistory&userID=test_bo", bo);
    ASSERT_TRUE(history);
    // Each special character has to come out as its entity; a bare < in the name would break the
    // elements around it.
    EXPECT_NE(history->body.find("<name>A&lt;b&gt;&amp;&quot;c</name>"), std::string::npos) << history->body;
}

TEST_P(ArenaEndpointsTest, TheLookupStandInAnswersFromTheRequestsLanguage) {
    // The region may follow a hyphen or an underscore. Without a header, without a region, or with
    // one that is not two letters, such as "1x", the answer falls back to the US. For "fr-CA" the
    // country is taken over but the time zone becomes UTC.
    struct Case {
        const char* language;
        const char* country;
        const char* zone;
    } cases[] = {{"de-DE", "DE", "Europe/Berlin"},    {"vi_VN", "VN", "Asia/Ho_Chi_Minh"},
                 {"", "US", "America/New_York"},      {"en", "US", "America/New_York"},
                 {"pt-1x", "US", "America/New_York"}, {"fr-CA", "CA", "UTC"}};
    // No token is sent, as this lookup answers without a session.
    httplib::Client client(server.Url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        httplib::Headers headers;
        // The empty row sends no header at all, not an empty one.
        if (*c.language) headers.emplace("Accept-Language", c.language);
        auto reply = client.Get("/check?format=1", headers);
        ASSERT_TRUE(reply);
        const nlohmann::json body = nlohmann::json::parse(reply->body);
        EXPECT_EQ(body["country_code"], c.country);
        EXPECT_EQ(body["time_zone"]["id"], c.zone);
    }
}

// The engine's name becomes the ending of each test's name, so a failure shows which engine it
// came from. GoogleTest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Engines, ArenaEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
