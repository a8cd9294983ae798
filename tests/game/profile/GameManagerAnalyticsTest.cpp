// The analytics wrappers of GameManager: what each one reports, and that nothing stops the game.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/profile/GameManager.h"
#include "services/Analytics.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

using Json = nlohmann::json;

// Reads the report file back, one JSON object per non-empty line. A file that can't be opened
// gives an empty list, and a malformed line makes Json::parse throw, which fails the test. The
// path comes from the current platform, so this is called while a TestWorld is alive.
std::vector<Json> ReportedLines() {
    std::ifstream in(services::Platform::Get().analytics().FilePath());
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(Json::parse(line));
    return lines;
}

struct Case {
    const char* what;
    // Held as a function so that the call runs later, inside the world made for its row.
    std::function<void()> report;
    const char* name;
    const char* params;  // JSON of the parameters, "" when the event has none
};

TEST(GameManagerAnalyticsTest, EachWrapperSendsItsEventWithItsParameters) {
    const Case cases[] = {
        {"earn", [] { GameManager::LogEarnCurrency("WinStage", "Coin", 350); }, "earn_virtual_currency",
         R"({"virtual_currency_name":"Coin","value":350})"},
        {"spend", [] { GameManager::LogSpendCurrency("UpgradeItem", "Gem", -1); }, "spend_virtual_currency",
         R"({"item_name":"UpgradeItem","virtual_currency_name":"Gem","value":-1})"},
        {"level start", [] { GameManager::LogLevelStart(2005); }, "level_start", R"({"level_name":2005})"},
        {"level end", [] { GameManager::LogLevelEnd(1003, "Win"); }, "level_end",
         R"({"level_name":1003,"success":"Win"})"},
        {"level up", [] { GameManager::LogLevelUp(12, "Knight"); }, "level_up",
         R"({"level":12,"character":"Knight"})"},
        {"score", [] { GameManager::LogScoreStage(900, 4, "Archer"); }, "post_score",
         R"({"score":900,"level":4,"character":"Archer"})"},
        {"content", [] { GameManager::LogSelectContent("hero", "7"); }, "select_content",
         R"({"content_type":"hero","item_id":"7"})"},
        {"tutorial begin", [] { GameManager::LogStartTut(); }, "tutorial_begin", ""},
        {"tutorial complete", [] { GameManager::LogCompleteTut(); }, "tutorial_complete", ""},
        {"named int", [] { GameManager::LogAnalyticsEvent("ClearStage", "ClearHard", 12); }, "ClearStage",
         R"({"ClearHard":12})"},
        {"named float", [] { GameManager::LogAnalyticsEvent("Speed", "Value", 0.5f); }, "Speed",
         R"({"Value":0.5})"},
        {"named text", [] { GameManager::LogAnalyticsEvent("Promo", "Tab", std::string("Gems")); }, "Promo",
         R"({"Tab":"Gems"})"},
        {"named list",
         [] {
             // The list form takes mixed value types: the number must arrive as 2 and the text as
             // "menu", not both as text.
             GameManager::LogAnalyticsEvent("ShowStartPromo", {{"TabIndex", 2}, {"Source", "menu"}});
         },
         "ShowStartPromo", R"({"TabIndex":2,"Source":"menu"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so the single line expected below must come from this row's
        // call.
        TestWorld world;
        c.report();
        std::vector<Json> lines = ReportedLines();
        // Stops the test here when the count is wrong, because the checks below index lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["kind"], "event");
        EXPECT_EQ(lines[0]["name"], c.name);
        // An empty string means the event has no parameters. Both a missing "params" key and an
        // empty one are accepted then.
        if (*c.params)
            EXPECT_EQ(lines[0]["params"], Json::parse(c.params));
        else
            EXPECT_TRUE(!lines[0].contains("params") || lines[0]["params"].empty());
    }
}

TEST(GameManagerAnalyticsTest, AFailingServiceOrNoEngineNeverReachesTheCaller) {
    {
        // The inner block limits the life of this world: once it closes, the second half of the
        // test runs with no engine.
        TestWorld world;
        // A folder where the report file should be: every write fails.
        std::filesystem::create_directories(services::Platform::Get().analytics().FilePath());
        GameManager::LogLevelStart(1);
        GameManager::LogEarnCurrency("WinStage", "Coin", 1);
        GameManager::LogAnalyticsEvent("ClearStage", "ClearNormal", 3);
        GameManager::LogCompleteTut();
        // Four wrappers were called, so at least four writes must have been counted as failed.
        // This shows that the calls did reach the service and that the failure stayed there.
        EXPECT_GE(services::Platform::Get().analytics().FailedWrites(), 4u);
    }
    // The precondition of the last two calls. If an engine were still current, they would not
    // exercise the path without one.
    ASSERT_EQ(engine::Engine::CurrentOrNull(), nullptr);
    GameManager::LogLevelEnd(1, "Lose");
    GameManager::LogSpendCurrency("Summon", "Gem", 300);
    // There is no service left to ask for a result; getting here without a crash or an exception
    // is the check.
    SUCCEED();
}

}  // namespace
