// GET /PVPMode.php?GetServer and /WorldBossController.php?SeverConfig: the seeded, open season, on
// either storage engine.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace {

// The server runs with its default options on a new scratch database, and no test signs in: both
// configurations must answer a plain GET without a session.
class ModeConfigEndpointsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<backend::testing::ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
    }
    void TearDown() override { server.Stop(); }
    httplib::Result Get(const std::string& target) { return httplib::Client(server.Url()).Get(target); }
    std::unique_ptr<backend::testing::ScratchDatabase> scratch;
    backend::BackendServer server;
};

TEST_P(ModeConfigEndpointsTest, BothModesAnswerWithAnOpenSeasonOfTheCurrentVersion) {
    for (const char* target : {"/PVPMode.php?GetServer", "/WorldBossController.php?SeverConfig"}) {
        auto reply = Get(target);
        // The reply is tested first because a failed connection leaves nothing to read a status or
        // body from.
        ASSERT_TRUE(reply) << target;
        ASSERT_EQ(reply->status, 200) << target;
        auto record = nlohmann::json::parse(reply->body);
        EXPECT_EQ(record["AndroidVersion"], "1.1.0") << target;
        EXPECT_EQ(record["isOpen"], 1) << target;
    }
    auto arena = nlohmann::json::parse(Get("/PVPMode.php?GetServer")->body);
    EXPECT_EQ(arena["currentSeason"], 1);
    // Thirty days are 43,200 minutes, so the season must have more than 43,195 left. The five
    // minutes of slack cover the time between start and request.
    EXPECT_GT(arena["seasonTimeEnd"].get<int>(), 30 * 24 * 60 - 5);
    auto boss = nlohmann::json::parse(Get("/WorldBossController.php?SeverConfig")->body);
    // The boss list is parsed twice: the outer dataBoss is a string that itself holds JSON, and
    // the object inside it has its own dataBoss, the array.
    auto bosses = nlohmann::json::parse(boss["dataBoss"].get<std::string>());
    ASSERT_EQ(bosses["dataBoss"].size(), 3u);
    EXPECT_GT(bosses["dataBoss"][0]["currentHP"].get<double>(), 0);
}

// The targets are no operation, a misspelt one, and one that belongs to the other mode's path, so
// names must match exactly and per path. Only the body "0" is checked, not the status.
TEST_P(ModeConfigEndpointsTest, AnotherOperationGetsTheRefusal) {
    for (const char* target :
         {"/PVPMode.php", "/PVPMode.php?GetSever", "/WorldBossController.php?GetServer"}) {
        auto reply = Get(target);
        ASSERT_TRUE(reply) << target;
        EXPECT_EQ(reply->body, "0") << target;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ModeConfigEndpointsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
