#include "services/Analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "services/TempDir.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;  // keeps the order the lines were written in
using test::ReadText;
using test::TempDir;

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        clock.SetFixedUtcNow(*Clock::FromCivil(2024, 5, 1, 10, 0, 0, 123));
        clock.SetUtcOffset(std::chrono::hours(3));
    }
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::istringstream in(ReadText(dir / Analytics::kFileName));
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    TempDir dir;
    Clock clock;
};

TEST_F(AnalyticsTest, EventsAreJsonLinesWithTimeUserAndParameters) {
    Analytics analytics(dir.Path(), clock);
    analytics.LogEvent("ClearStage", "ClearNormal", 5);
    analytics.SetUserId("u1");
    analytics.SetUserProperty("country", "vn");
    analytics.LogEvent("ShowDailyReward", "Promo", 1);
    analytics.LogEvent("Volume", "level", 0.5f);
    analytics.LogEvent("Pick", "hero", "Knight");
    analytics.LogEvent("Many", {{"b", 1}, {"a", std::string("x")}, {"c", 2.25}});
    analytics.LogEvent("Bare");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], Json::parse(R"({"time":"2024-05-01T10:00:00.123Z","user":"","kind":"event",)"
                                    R"("name":"ClearStage","params":{"ClearNormal":5}})"));
    EXPECT_EQ(lines[1], Json::parse(R"({"time":"2024-05-01T10:00:00.123Z","user":"u1","kind":"user_id"})"));
    EXPECT_EQ(lines[2]["kind"], "user_property");
    EXPECT_EQ(lines[2]["name"], "country");
    EXPECT_EQ(lines[2]["value"], "vn");
    EXPECT_EQ(lines[3]["user"], "u1");
    EXPECT_EQ(lines[3]["params"], Json::parse(R"({"Promo":1})"));
    EXPECT_EQ(lines[4]["params"]["level"], 0.5);
    EXPECT_EQ(lines[5]["params"]["hero"], "Knight");
    EXPECT_EQ(lines[6]["params"].dump(), R"({"b":1,"a":"x","c":2.25})");  // parameter order kept
    EXPECT_FALSE(lines[7].contains("params"));
}

TEST_F(AnalyticsTest, PredefinedEventsCarryTheirParameters) {
    using N = Analytics::Names;
    struct Case {
        std::function<void(Analytics&)> report;
        const char* name;
        Json params;
    };
    const Case cases[] = {
        {[](Analytics& a) { a.SpendVirtualCurrency("LevelUp", "Stone", -1); },
         N::kSpendCurrency,
         {{N::kItemName, "LevelUp"}, {N::kCurrencyName, "Stone"}, {N::kValue, -1}}},
        {[](Analytics& a) { a.EarnVirtualCurrency("Coin", 350); },
         N::kEarnCurrency,
         {{N::kCurrencyName, "Coin"}, {N::kValue, 350}}},
        {[](Analytics& a) { a.LevelStart(2005); }, N::kLevelStart, {{N::kLevelName, 2005}}},
        {[](Analytics& a) { a.LevelEnd(2005, "Win"); },
         N::kLevelEnd,
         {{N::kLevelName, 2005}, {N::kSuccess, "Win"}}},
        {[](Analytics& a) { a.LevelUp(31, "Knight"); },
         N::kLevelUp,
         {{N::kLevel, 31}, {N::kCharacter, "Knight"}}},
        {[](Analytics& a) { a.PostScore(900, 4, "Archer"); },
         N::kPostScore,
         {{N::kScore, 900}, {N::kLevel, 4}, {N::kCharacter, "Archer"}}},
        {[](Analytics& a) { a.SelectContent("hero", "7"); },
         N::kSelectContent,
         {{N::kContentType, "hero"}, {N::kItemId, "7"}}},
        {[](Analytics& a) { a.TutorialBegin(); }, N::kTutorialBegin, nullptr},
        {[](Analytics& a) { a.TutorialComplete(); }, N::kTutorialComplete, nullptr},
    };
    Analytics analytics(dir.Path(), clock);
    for (const Case& c : cases) c.report(analytics);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["name"], cases[i].name);
        EXPECT_EQ(lines[i].value("params", Json()), cases[i].params) << cases[i].name;
    }
}

TEST_F(AnalyticsTest, AFailingWriteNeverReachesTheCaller) {
    test::WriteText(dir / "blocker", "a file where the data folder should be");
    Analytics analytics(dir / "blocker", clock);
    analytics.SetUserId("u1");
    analytics.LevelStart(1);
    analytics.SpendVirtualCurrency("Summon", "Gem", 100);
    analytics.LogEvent("x", {{"p", "\xFF not utf-8"}});
    EXPECT_EQ(analytics.FailedWrites(), 4u);
    EXPECT_NE(analytics.LastError().find((dir / "blocker").string()), std::string::npos)
        << analytics.LastError();
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsStillWritten) {
    Analytics analytics(dir.Path(), clock);
    analytics.LogEvent("Rename", "name", "\xFFok");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["name"], "\xEF\xBF\xBDok");
}

}  // namespace
}  // namespace services
