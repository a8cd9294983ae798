// A script's clock: "set_clock" sets the platform clock's local date and time, which then runs on with the
// game's frames; a malformed time fails the step and changes nothing; without the platform there is no
// clock to set.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationScript.h"
#include "services/Platform.h"
#include "services/TempDir.h"

namespace services {
namespace {

// Parses the text and runs it on the engine, with the callback stepping one frame whenever the
// driver asks for it. A script that does not parse fails the test and returns a default Result, so
// the null script is never dereferenced.
engine::AutomationDriver::Result RunScript(engine::Engine& e, const char* text) {
    std::string error;
    auto script = engine::AutomationScript::Parse(text, "clock.json", error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    return e.Module<engine::AutomationDriver>().Run(*script, [&e] { e.Step(); });
}

TEST(PlatformScriptClock, AScriptSetsTheLocalTimeThatThenRunsOnWithTheFrames) {
    engine::Log::SetQuiet(true);
    test::TempDir data;
    engine::EngineOptions o;
    o.dataDir = data.Path().string();
    engine::Engine e(o);
    Platform& platform = e.Module<Platform>();
    // The offset makes local time and UTC differ, so the test can tell which of the two the step
    // sets.
    platform.clock().SetUtcOffset(std::chrono::hours(7));

    // Starting one second before midnight, two seconds of frames must carry the clock to 00:00:01
    // on the next day.
    const auto set =
        RunScript(e, R"({"steps": [{"set_clock": "2027-01-08 23:59:59"}, {"wait_seconds": 2}]})");
    ASSERT_TRUE(set.passed) << set.Describe();
    const Clock::Civil now = Clock::ToCivil(platform.clock().LocalNow());
    EXPECT_EQ(now.year, 2027);
    EXPECT_EQ(now.day, 9) << "two seconds on, past midnight";
    // 9 January 2027 is a Saturday, so the days count from Sunday as 0.
    EXPECT_EQ(now.dayOfWeek, 6);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.second, 1);
    // Midnight local time less seven hours is 17:00 UTC on the day before.
    EXPECT_EQ(Clock::ToCivil(platform.clock().UtcNow()).hour, 17) << "the local time, seven hours ahead";

    struct Case {
        // In turn: no date at all, a day February does not have, a "T" in place of the space, and
        // missing seconds.
        const char* time;
    } refused[] = {
        {"Friday morning"}, {"2027-02-30 10:00:00"}, {"2027-01-08T10:00:00"}, {"2027-01-08 10:00"}};
    for (const Case& c : refused) {
        // Read anew in each round and compared for equality, so even one frame's advance of the
        // clock during a refused step would show.
        const Clock::TimePoint before = platform.clock().UtcNow();
        const std::string script = std::string(R"({"steps": [{"set_clock": ")") + c.time + R"("}]})";
        const auto result = RunScript(e, script.c_str());
        EXPECT_FALSE(result.passed) << c.time;
        EXPECT_NE(result.reason.find("is not a local date and time"), std::string::npos) << result.reason;
        EXPECT_EQ(platform.clock().UtcNow(), before) << c.time;
    }
    engine::Log::SetQuiet(false);
}

// This engine is never asked for its Platform module. The script still parses, so the failure must
// come from running the step, as a reason in the result.
TEST(PlatformScriptClock, WithoutThePlatformTheStepFailsSayingSo) {
    engine::Log::SetQuiet(true);
    engine::Engine e(engine::EngineOptions{});
    const auto result = RunScript(e, R"({"steps": [{"set_clock": "2027-01-08 10:00:00"}]})");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.reason.find("no clock service"), std::string::npos) << result.reason;
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace services
