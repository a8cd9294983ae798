// The cloud copy from the game's side, against a real back end: sign in, register, fetch what was sent,
// and the background upload (one in flight, a burst coalesced into one more, a device whose copy is
// older refused, nothing for a guest or before the device is linked).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>

#include "backend/BackendServer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/profile/GameManager.h"
#include "online/TestBackend.h"
#include "online/account/BackendSession.h"
#include "online/persistence/CloudRecord.h"
#include "online/persistence/CloudUpload.h"
#include "online/persistence/SaveServer.h"
#include "online/persistence/TestStore.h"
#include "services/HttpClient.h"
#include "services/Platform.h"

namespace {

// One device: an engine whose data folder is its own.
class Device {
public:
    explicit Device(const std::string& url) : url_(url) {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = folder_.path().string();
        engine_ = std::make_unique<engine::Engine>(o);
    }
    services::HttpClient& http() { return services::Platform::Get().http(); }
    services::PreferencesStore& store() { return *services::Platform::Get().preferences(); }
    const std::string& url() const { return url_; }
    // Signs the device in to the back end and the profile to the account, as the sign-in dialog does.
    void SignIn(const std::string& account) {
        auto started = BackendSession::Get().Start(http(), url_, account, store());
        ASSERT_TRUE(started) << started.Message();
        auto reply = started.Value();
        ASSERT_TRUE(http().WaitBlocking(reply));
        ASSERT_TRUE(BackendSession::Get().Finish(*reply)) << reply->Body();
        GameManager::Get().isLogin = 3;
        GameManager::Get().userId = BackendSession::Get().UserId();
    }
    std::shared_ptr<services::HttpRequest> Wait(std::shared_ptr<services::HttpRequest> request) {
        EXPECT_TRUE(http().WaitBlocking(request));
        return request;
    }
    // Polls until the upload in flight (and the one it queued) are done.
    void Settle(CloudUpload& upload) {
        for (int i = 0; i < 2000 && upload.InFlight(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            http().Poll();
            upload.Poll(http(), url_, store());
        }
    }

private:
    online_test::TempFolder folder_;
    std::string url_;
    std::unique_ptr<engine::Engine> engine_;
};

class CloudUploadTest : public online_test::BackendTest {};

TEST_F(CloudUploadTest, ARegisteredProfileComesBackAsItWasSent) {
    Device device(server.Url());
    device.SignIn("test_cloud");
    GameManager::Get().totalCoin = 4321;
    GameManager::Get().userName = "Ravude";
    const auto registered = device.Wait(SaveServer::Register(device.http(), device.url(), "test_cloud"));
    const SaveServer::Stored stored = SaveServer::ReadStore(*registered);
    ASSERT_EQ(stored.outcome, SaveServer::StoreOutcome::Stored) << stored.error;
    EXPECT_EQ(stored.revision, 1);
    EXPECT_EQ(
        SaveServer::ReadStore(*device.Wait(SaveServer::Register(device.http(), device.url(), "test_cloud")))
            .outcome,
        SaveServer::StoreOutcome::Refused);

    const SaveServer::Fetched fetched =
        SaveServer::ReadFetch(*device.Wait(SaveServer::Fetch(device.http(), device.url(), "test_cloud")));
    ASSERT_EQ(fetched.outcome, SaveServer::FetchOutcome::Record) << fetched.error;
    EXPECT_EQ(fetched.record["userName"], "Ravude");
    EXPECT_EQ(fetched.record["password"], "");
    EXPECT_EQ(nlohmann::json::parse(fetched.record["standardData"])["totalCoin"], 4321);
    EXPECT_EQ(fetched.record["standardData"], CloudRecord::CreateUserInfo().dump());
    EXPECT_EQ(fetched.record["eventSpecial"], CloudRecord::CreateDataEvent().dump());

    // Someone else's copy cannot be read, and an account without a copy has none.
    EXPECT_EQ(
        SaveServer::ReadFetch(*device.Wait(SaveServer::Fetch(device.http(), device.url(), "test_other")))
            .outcome,
        SaveServer::FetchOutcome::Failed);
    Device fresh(server.Url());
    fresh.SignIn("test_fresh");
    EXPECT_EQ(SaveServer::ReadFetch(*fresh.Wait(SaveServer::Fetch(fresh.http(), fresh.url(), "test_fresh")))
                  .outcome,
              SaveServer::FetchOutcome::NoRecord);
}

TEST_F(CloudUploadTest, TheBackgroundUploadSendsOneAtATimeAndStopsWhereTheCloudIsNewer) {
    Device device(server.Url());
    CloudUpload upload;
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::Guest);
    device.SignIn("test_burst");
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::NotLinked)
        << "a device never writes over a copy it has not fetched and compared";
    device.Wait(SaveServer::Register(device.http(), device.url(), "test_burst"));
    CloudUpload::Link(device.store(), "test_burst", 1);

    // A burst of triggers: the first is sent, the rest kept as one, sent with the profile of the end.
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::Sent);
    GameManager::Get().totalGem = 1;
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::Queued);
    GameManager::Get().totalGem = 77;
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::Queued);
    device.Settle(upload);
    EXPECT_EQ(upload.Uploads(), 2);
    EXPECT_EQ(CloudUpload::LinkedRevision(device.store(), "test_burst"), 3);
    auto fetched =
        SaveServer::ReadFetch(*device.Wait(SaveServer::Fetch(device.http(), device.url(), "test_burst")));
    EXPECT_EQ(nlohmann::json::parse(fetched.record["standardData"])["totalGem"], 77);

    // Another device stores a newer copy; this one's next upload is refused and it stops until linked again.
    {
        Device other(server.Url());
        other.SignIn("test_burst");
        CloudUpload::Link(other.store(), "test_burst", 3);
        CloudUpload theirs;
        GameManager::Get().totalGem = 500;
        theirs.Trigger(other.http(), other.url(), other.store());
        other.Settle(theirs);
        EXPECT_EQ(CloudUpload::LinkedRevision(other.store(), "test_burst"), 4);
    }
    GameManager::Get().totalGem = 1;
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::Sent);
    device.Settle(upload);
    EXPECT_EQ(CloudUpload::LinkedRevision(device.store(), "test_burst"), 0);
    EXPECT_EQ(upload.Trigger(device.http(), device.url(), device.store()), CloudUpload::Outcome::NotLinked);
    fetched =
        SaveServer::ReadFetch(*device.Wait(SaveServer::Fetch(device.http(), device.url(), "test_burst")));
    EXPECT_EQ(nlohmann::json::parse(fetched.record["standardData"])["totalGem"], 500)
        << "the newer copy stays";
}

}  // namespace
