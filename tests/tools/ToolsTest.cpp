// The developer tools: the rescaler's output lines and its refusals, the gift-code maker against the real
// back end (with and without the operators' key), the two seeders posting one bot at a time to a
// recording back end (their forms, bands and failures), the bot names and the configuration.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "backend/BackendServer.h"
#include "engine/Log.h"
#include "game/data/PlayerRecords.h"
#include "services/HttpClient.h"
#include "support/TestWorld.h"
#include "tools/AdminPost.h"
#include "tools/ArenaSeeder.h"
#include "tools/BotNames.h"
#include "tools/EndlessSeeder.h"
#include "tools/GiftCodeMaker.h"
#include "tools/Rescaler.h"
#include "tools/ToolConfig.h"

namespace {

using namespace ravude::tools;

// A line feed at the very end adds no empty line, and an empty text gives no lines. A trailing
// line feed therefore has to be checked on the text itself.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ToolsRescaler, ScalesTheBuiltInListsIntoTwelveLines) {
    Rescaler tool;
    std::string why;
    ASSERT_TRUE(tool.Calculate(why)) << why;
    const std::vector<std::string> lines = Lines(tool.A);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "34_64_113_152_200_250_293_338_406_460");
    EXPECT_NE(tool.A.back(), '\n') << "no line feed after the last line";
    // The lists come in groups of three with 10, 12 and 15 numbers, so twelve lines make four
    // groups. A line has one number more than it has underscores.
    const std::size_t counts[] = {10, 12, 15};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '_') + 1, counts[i % 3]) << lines[i];
}

TEST(ToolsRescaler, RoundsHalvesToEvenAndRefusesWhatIsNoNumber) {
    // The factor is 1.2: 28 becomes 33.6 and so 34, 127 becomes 152.4 and so 152. Exact halves go
    // to the even neighbour, which is why 1.5 rises and 4.5 falls.
    struct Case {
        const char* list;
        const char* out;  // none: refused
    } cases[] = {
        {"2", "2"},    {"55", "66"},      {"28_127", "34_152"}, {"1.25", "2"},  // 1.5 goes to 2
        {"3.75", "4"},                                                          // 4.5 goes to 4
        {"", nullptr}, {"1__2", nullptr}, {"_1", nullptr},      {"1_", nullptr}, {"a_1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        std::string why;
        // A refusal returns nothing and puts its reason into why; the empty parts between, before
        // or after underscores count as no number.
        const auto out = Rescaler::Convert(c.list, why);
        if (c.out) {
            ASSERT_TRUE(out) << why;
            EXPECT_EQ(*out, c.out);
        } else {
            EXPECT_FALSE(out);
            EXPECT_FALSE(why.empty());
        }
    }
    // A fault anywhere leaves the output as it was; no lists leave it too.
    Rescaler tool;
    tool.A = "before";
    // The good list comes first on purpose: its result must not reach the output when the second
    // list is refused.
    tool.arrayStr = {"1_2", "3__4"};
    std::string why;
    EXPECT_FALSE(tool.Calculate(why));
    EXPECT_EQ(tool.A, "before");
    tool.arrayStr.clear();
    // Having nothing to scale counts as success.
    EXPECT_TRUE(tool.Calculate(why));
    EXPECT_EQ(tool.A, "before");
}

TEST(ToolsBotNames, EightHundredSixtyNamesInTheirRunsNoneTwice) {
    const std::vector<BotName>& arena = BotNames::Arena();
    ASSERT_EQ(arena.size(), BotNames::kCount);
    std::set<std::string> distinct;
    std::vector<std::pair<std::string, int>> runs;
    for (const BotName& b : arena) {
        distinct.insert(b.name);
        // A run starts whenever the country changes, so a country split over two places would give
        // two entries. Comparing the runs thus checks the order as well as the sizes.
        if (runs.empty() || runs.back().first != b.country) runs.push_back({b.country, 0});
        ++runs.back().second;
        std::size_t characters = 0;
        // Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are
        // skipped. A letter stored as C3 A9 adds one, for its first byte.
        for (const char ch : b.name) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        EXPECT_GE(characters, 2u) << b.name;
        EXPECT_LE(characters, 23u) << b.name;
    }
    EXPECT_EQ(distinct.size(), arena.size());
    const std::vector<std::pair<std::string, int>> expected = {
        {"us", 160}, {"vn", 150}, {"th", 60}, {"ru", 60}, {"jp", 50}, {"cn", 50}, {"it", 40}, {"sa", 30},
        {"au", 30},  {"br", 50},  {"nl", 30}, {"ph", 40}, {"fr", 30}, {"de", 30}, {"hu", 30}, {"pl", 20}};
    EXPECT_EQ(runs, expected);
    // The endless copy differs in four Chinese names, each by an apostrophe.
    const std::vector<BotName>& endless = BotNames::Endless();
    std::vector<std::size_t> differ;
    for (std::size_t i = 0; i < arena.size(); ++i)
        if (arena[i].name != endless[i].name) {
            differ.push_back(i);
            EXPECT_NE(endless[i].name.find('\''), std::string::npos);
            EXPECT_EQ(endless[i].country, "cn");
        }
    // The runs before China add up to 480 names, so its fifty are 480 to 529, and the four
    // positions fall inside them.
    EXPECT_EQ(differ, (std::vector<std::size_t>{486, 495, 508, 517}));
}

TEST(ToolsConfig, ReadsItsTextsAndRefusesOtherForms) {
    std::string why;
    auto config = ToolConfig::Parse(R"({"backend":"http://h:1/","adminKey":"k","testAccount":"t"})", why);
    ASSERT_TRUE(config) << why;
    // The slash at the end is dropped, so a path that starts with a slash can follow directly.
    EXPECT_EQ(config->backend, "http://h:1");
    EXPECT_EQ(config->adminKey, "k");
    EXPECT_FALSE(ToolConfig::Parse("[]", why));
    EXPECT_FALSE(ToolConfig::Parse(R"({"adminKey":5})", why));
    EXPECT_FALSE(ToolConfig::Load("/nonexistent/ravude-tools.json", why));
    // The reason names the file that could not be read, so the operator can see which path was
    // tried.
    EXPECT_NE(why.find("/nonexistent/ravude-tools.json"), std::string::npos);
}

// The log lines a tool wrote.
struct Logged {
    std::vector<std::pair<bool, std::string>> lines;
    // The sink points back at this object, so the Logged has to live at least as long as whatever
    // holds the sink. The tests declare it before the AdminPost for that reason.
    ToolLog Sink() {
        return [this](bool error, const std::string& line) { lines.push_back({error, line}); };
    }
};

TEST(ToolsGiftCodeMaker, MakesItsBatchOnlyWithTheOperatorsKeyAndLogsTheReply) {
    engine::Log::SetQuiet(true);
    TestWorld world;
    backend::BackendServer server;
    backend::BackendServer::Options options;
    options.adminKey = "operators-key-for-the-tools-test";
    server.SetOptions(options);
    ASSERT_TRUE(server.Start()) << server.LastError();
    services::HttpClient http;

    // The fields are compared as an ordered list, so their order is fixed too.
    EXPECT_EQ(GiftCodeMaker::Form(), (services::HttpFields{{"MakeNewGiftCode", ""},
                                                           {"EventID", "10"},
                                                           {"Count", "100"},
                                                           {"DayEnd", "7"},
                                                           {"Multiple", "1"},
                                                           {"ValueCode", GiftCodeMaker::kValueCode}}));
    ToolConfig config{server.Url(), options.adminKey, ""};
    Logged made;
    AdminPost post(config, http, made.Sink());
    ASSERT_TRUE(GiftCodeMaker::MakeEvent(post));
    ASSERT_EQ(made.lines.size(), 1u);
    EXPECT_FALSE(made.lines[0].first);
    // "Success" is seven characters long, so the text from position 7 starts with the first code.
    // With one code a line, the hundred lines match the Count field.
    ASSERT_EQ(made.lines[0].second.rfind("Success", 0), 0u);
    EXPECT_EQ(Lines(made.lines[0].second.substr(7)).size(), 100u) << "the codes follow the word directly";

    // A second AdminPost is made after the key is cleared, against the same running server, so the
    // missing key is the one thing that differs.
    config.adminKey = "";
    Logged refused;
    AdminPost without(config, http, refused.Sink());
    EXPECT_FALSE(GiftCodeMaker::MakeEvent(without));
    ASSERT_EQ(refused.lines.size(), 1u);
    EXPECT_TRUE(refused.lines[0].first);
    EXPECT_EQ(refused.lines[0].second.rfind("ErrorHTTP 401", 0), 0u) << refused.lines[0].second;
}

// A back end that records each post and answers it after a moment, noting whether two were ever open at
// once; from the failing index on it answers 500.
class RecordingBackend {
public:
    // The default is about a thousand million, far beyond what a test posts, so without an
    // argument the answers stay at 200.
    explicit RecordingBackend(int failFrom = 1 << 30) : failFrom_(failFrom) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            // The count includes this request, so a second one arriving while the first still
            // waits reads 2. The short sleep keeps a request open long enough for an overlap to be
            // seen.
            const int open = ++open_;
            if (open > 1) overlapped_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            int index = 0;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The index is the number of posts stored before this one, taken under the same
                // lock as the insertion. With failFrom 1 the first post gets 200 and the later
                // ones 500.
                index = static_cast<int>(posts_.size());
                posts_.push_back({req.path, req.params});
            }
            --open_;
            res.status = index >= failFrom_ ? 500 : 200;
            res.set_content(index >= failFrom_ ? "down" : "1", "text/plain");
        };
        server_.Post("/Endless.php", handler);
        server_.Post("/PVPMode.php", handler);
        // Binding comes before the thread starts so that Url() knows the port. Listening blocks,
        // hence the thread, and the constructor returns once the server runs, so a test can post
        // at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes the listening call return, and the join then waits for it. Destroying a
    // thread that was not joined would end the program.
    ~RecordingBackend() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    struct Post {
        std::string path;
        httplib::Params fields;
        // A missing field and an empty one both give an empty text; use the count of the field
        // where its presence matters.
        std::string Field(const std::string& name) const {
            auto it = fields.find(name);
            return it == fields.end() ? "" : it->second;
        }
    };
    // Hands out a copy made under the lock, because the server's threads append to the list.
    std::vector<Post> Posts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }
    bool Overlapped() const { return overlapped_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int failFrom_;
    // Atomic because the handlers change them outside the mutex, possibly on several threads.
    std::atomic<int> open_{0};
    std::atomic<bool> overlapped_{false};
    std::mutex mutex_;
    std::vector<Post> posts_;
};

TEST(ToolsEndlessSeeder, PostsOneBotAPositionInOrderEachAfterTheLastReply) {
    TestWorld world;
    RecordingBackend backend(/*failFrom=*/1);
    services::HttpClient http;
    ToolConfig config{backend.Url(), "key", ""};
    Logged log;
    AdminPost post(config, http, log.Sink());
    EndlessSeeder tool(7);
    // The range leaves out its upper bound, so 0 to 0 is empty.
    EXPECT_EQ(tool.AddBot(post), 0) << "min 0 and max 0 post nothing";
    tool.min = 1;
    tool.max = 4;
    // Failed posts are counted too: the back end refuses the second and third, and the result is
    // still 3.
    EXPECT_EQ(tool.AddBot(post), 3);
    const auto posts = backend.Posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_FALSE(backend.Overlapped()) << "one request at a time";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = posts[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.path, "/Endless.php");
        EXPECT_EQ(p.Field("userID"), "Bot_" + std::to_string(i + 1));
        // A field sent for its name alone, so its presence is checked, not its value.
        EXPECT_TRUE(p.fields.count("AddBot"));
        const int rounds = std::stoi(p.Field("roundClear")), seconds = std::stoi(p.Field("timeClear"));
        EXPECT_GE(rounds, 40);
        EXPECT_LE(rounds, 42);
        // The time is in seconds: 22 to 30 whole minutes plus 0 to 59 seconds, so from 1320 to
        // 1859.
        EXPECT_GE(seconds, 22 * 60);
        EXPECT_LE(seconds, 30 * 60 + 59);
        const auto formation = nlohmann::json::parse(p.Field("formation"));
        EXPECT_EQ(formation["levelRavudeBattle"], nlohmann::json({-1, -1, -1}));
        for (const auto& hero : formation["ravudeBattle"]) {
            EXPECT_GE(hero.get<int>(), 0);
            EXPECT_LE(hero.get<int>(), 6);
        }
        EXPECT_EQ(p.Field("country").size(), 2u);
    }
    // The first reply was logged as a line, the failed ones as errors, and the run went on.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], std::make_pair(false, std::string("1")));
    EXPECT_EQ(log.lines[1], std::make_pair(true, std::string("down")));
    EXPECT_TRUE(log.lines[2].first);
}

TEST(ToolsEndlessSeeder, DrawsEachPositionInItsBand) {
    EndlessSeeder tool(3);
    // The positions lie on both sides of the edges at 10, 100 and 1000. Zero and negative
    // positions fall into the best band, and 1001 into the last.
    struct Band {
        int top, roundLow, roundHigh, minuteLow, minuteHigh;
    } bands[] = {{-5, 40, 42, 22, 30},  {0, 40, 42, 22, 30},  {10, 40, 42, 22, 30},  {11, 25, 39, 16, 21},
                 {100, 25, 39, 16, 21}, {101, 11, 24, 7, 15}, {1000, 11, 24, 7, 15}, {1001, 1, 10, 1, 3}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.top);
        for (int draw = 0; draw < 30; ++draw) {
            const EndlessBot bot = tool.RandomFollowTOP(b.top);
            EXPECT_GE(bot.roundRd, b.roundLow);
            EXPECT_LE(bot.roundRd, b.roundHigh);
            EXPECT_GE(bot.timeRd, b.minuteLow);
            EXPECT_LE(bot.timeRd, b.minuteHigh);
            // timeTrust is timeRd turned into seconds with up to 59 more: 22 minutes gives 1320 to
            // 1379.
            EXPECT_GE(bot.timeTrust, bot.timeRd * 60);
            EXPECT_LE(bot.timeTrust, bot.timeRd * 60 + 59);
        }
    }
    // A name with an apostrophe or letters beyond ASCII goes as it is.
    EndlessBot bot;
    bot.top = 25;
    bot._name = "Zhang'Ming";
    bot._country = "cn";
    bot.ravudeBattle = {3, 0, 5};
    const services::HttpFields form = bot.Form();
    // The id comes from the position, not from the name, which is why seeding a position again
    // meets the same id.
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"userID", "Bot_25"}));
    EXPECT_EQ(form[2].second, "Zhang'Ming");
    // Compared as text, so the key order counts. The default nlohmann::json sorts its keys and
    // would put levelRavudeBattle first.
    EXPECT_EQ(form[5].second, R"({"ravudeBattle":[3,0,5],"levelRavudeBattle":[-1,-1,-1]})");
}

TEST(ToolsArenaSeederRun, PostsItsBotsOneAtATimeAndRefusesARunLongerThanItsNames) {
    TestWorld world;
    // The arena seeder takes heroes and items from the game's tables, so they are filled and
    // completed before it runs, as in the seeder's other tests.
    ASSERT_TRUE(PlayerRecords::FillFromTables());
    PlayerRecords::Complete();
    RecordingBackend backend;
    services::HttpClient http;
    ToolConfig config{backend.Url(), "key", ""};
    Logged log;
    AdminPost post(config, http, log.Sink());
    ArenaSeeder tool(4);
    tool.min = 3;
    // Positions 3 and 4, since the upper bound is left out.
    tool.max = 5;
    int posted = 0;
    std::string why;
    ASSERT_TRUE(tool.AddBot(post, posted, why)) << why;
    EXPECT_EQ(posted, 2);
    const auto posts = backend.Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_FALSE(backend.Overlapped());
    for (const auto& p : posts) {
        EXPECT_EQ(p.path, "/PVPMode.php");
        EXPECT_TRUE(p.Field("star") == "0" || p.Field("star") == "1");
        // Unlike the endless bots, an arena bot's id is built from its name, so distinct names are
        // what keep the ids apart.
        EXPECT_EQ(p.Field("userID"), "Bot_" + p.Field("userName"));
    }
    EXPECT_NE(posts[0].Field("userID"), posts[1].Field("userID"));
    tool.min = 0;
    // From 0 to 861 asks for 861 bots, one more than the 860 names. The run is refused before its
    // first post: the count goes from 2 back to 0 and the back end still holds the two earlier
    // posts.
    tool.max = 861;
    EXPECT_FALSE(tool.AddBot(post, posted, why));
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(backend.Posts().size(), 2u);
}

}  // namespace
