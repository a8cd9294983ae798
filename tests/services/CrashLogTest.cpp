/*
 * Checks that a log turns thrown exceptions and reported errors into JSON lines in a file, without
 * letting the exceptions or its own write failures reach the caller. The fixture gives each test a
 * temporary folder and a clock fixed at 10:00 UTC, so the recorded times are known beforehand.
 */
#include "services/CrashLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "services/TempDir.h"

namespace services {
namespace {

using Json = nlohmann::json;

class CrashLogTest : public testing::Test {
protected:
    CrashLogTest() { clock.SetFixedUtcNow(*Clock::FromCivil(2024, 5, 1, 10)); }
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::istringstream in(test::ReadText(dir / CrashLog::kFileName));
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    test::TempDir dir;
    Clock clock;
};

TEST_F(CrashLogTest, GuardRecordsWhatWasThrownAndCarriesOn) {
    CrashLog log(dir.Path(), clock);
    log.SetUserId("u7");
    EXPECT_TRUE(log.Guard("quiet", [] {}));
    EXPECT_FALSE(log.Guard("SaveGame", [] { throw std::runtime_error("disk full"); }));
    // An int does not derive from std::exception, so it is recorded as an unknown exception.
    EXPECT_FALSE(log.Guard("Battle", [] { throw 42; }));
    log.RecordError("bundle hash mismatch", "LoadingFirst");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              Json::parse(R"({"time":"2024-05-01T10:00:00.000Z","user":"u7","kind":"exception",)"
                          R"("type":"std::runtime_error","message":"disk full","context":"SaveGame"})"));
    EXPECT_EQ(lines[1]["kind"], "unknown exception");
    EXPECT_EQ(lines[1]["context"], "Battle");
    EXPECT_EQ(lines[2]["kind"], "error");
    EXPECT_EQ(lines[2]["message"], "bundle hash mismatch");
    EXPECT_FALSE(lines[2].contains("type"));
}

TEST_F(CrashLogTest, AFailingWriteIsCountedNotThrown) {
    // Opening a folder for writing fails even for root, which removed permissions would not
    // ensure.
    std::filesystem::create_directory(dir / CrashLog::kFileName);  // a folder where the file should be
    CrashLog log(dir.Path(), clock);
    EXPECT_FALSE(log.Guard("x", [] { throw std::logic_error("bug"); }));
    log.RecordError("again");
    // One failure comes from Guard and one from RecordError; Guard's false reports the throw, not
    // the failed write.
    EXPECT_EQ(log.FailedWrites(), 2u);
    EXPECT_FALSE(log.LastError().empty());
}

}  // namespace
}  // namespace services
