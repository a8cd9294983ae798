// The arena lobby against a back end of the test's own: a player without a record is registered, the
// first player of a ladder keeps a lobby with no one to fight, and every refused or failed paid action
// (refresh, key reset, shop) leaves the gems and grants as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/automation/LaunchSettings.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "online/TestBackend.h"
#include "online/account/AccountSignIn.h"
#include "online/arena/ArenaController.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "support/TestWorld.h"
#include "ui/kit/Screen.h"
#include "ui/startup/SignInRoute.h"

namespace {

struct ArenaLobbyDevice {
    TestWorld world;
    engine::GameObject* anchor = nullptr;
    ArenaController* lobby = nullptr;

    ArenaLobbyDevice(const std::string& url, const std::string& account) {
        services::Platform::Get().SetBackendUrl(url);
        engine::LaunchSettings::Get().testAccount = account;
        AccountSignIn::Install(world.engine());
        services::Platform::Get().localization().SetLanguage("English");
        PlayerRecords::Complete();
        std::unique_ptr<ravude::ui::SignInSession> signIn =
            AccountSignIn::Begin(services::SignIn::GamesService);
        for (int i = 0; i < 3000 && signIn->Poll() == ravude::ui::SignInSession::State::Waiting; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Frame();
        }
        GameManager& p = GameManager::Get();
        p.userName = "Delta";
        p.levelTeam = 10;
        p.totalGem = 19;
        p.countResetKeyArena = 3;
        p.ravudeDefArena = {-1, -1, -1};
        anchor = world.Create("PointMid");
        lobby = ravude::ui::Screen::OpenOn<ArenaController>(anchor);
        if (lobby)
            lobby->SetServerConfig(R"({"currentSeason":1,"seasonTimeEnd":2000,"seasonTimeStart":6000})");
    }
    // Frames until the lobby's calls are answered, with a little real time for the back end.
    bool Settle() {
        for (int i = 0; i < 3000; ++i) {
            world.Frame();
            if (lobby && !lobby->Busy() && i > 5) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

class ArenaLobby : public online_test::BackendTest {};

TEST_F(ArenaLobby, TheFirstPlayerIsRegisteredAndPaidActionsThatFailCostNothing) {
    ArenaLobbyDevice device(server.Url(), "arenalobby");
    ArenaController* lobby = device.lobby;
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(device.Settle());
    GameManager& p = GameManager::Get();
    ASSERT_EQ(p.userId, "test_arenalobby");
    EXPECT_TRUE(lobby->HasData());
    EXPECT_EQ(lobby->Keys(), 5);
    EXPECT_TRUE(lobby->Competitors().empty());
    EXPECT_EQ(lobby->LastNotice(), ArenaController::kNoticeRefused) << "no one to fight yet";
    EXPECT_FALSE(lobby->closing()) << "the first player keeps the lobby";

    struct Case {
        const char* what;
        int gems;
        void (ArenaController::*tap)();
        int notice;
    } cases[] = {
        {"a refresh short of gems", 19, &ArenaController::OnclickRefreshCompetitor,
         ArenaController::kNoticeNoGem},
        {"a refresh the back end has no one for", 40, &ArenaController::OnclickRefreshCompetitor,
         ArenaController::kNoticeRefused},
        {"the key button with keys left", 500, &ArenaController::OnclickRefresh,
         ArenaController::kNoticeKeysLeft},
        {"a key reset short of gems", 119, &ArenaController::OnclickOKBuyKey, ArenaController::kNoticeNoGem},
        {"a key reset the back end refuses (keys left)", 500, &ArenaController::OnclickOKBuyKey,
         ArenaController::kNoticeRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.totalGem = c.gems;
        p.progressSpendGemEvent = 0;
        (lobby->*c.tap)();
        ASSERT_TRUE(device.Settle());
        EXPECT_EQ(lobby->LastNotice(), c.notice);
        EXPECT_EQ(p.totalGem, c.gems);
        EXPECT_EQ(p.progressSpendGemEvent, 0);
        EXPECT_EQ(lobby->Keys(), 5);
        EXPECT_EQ(p.countResetKeyArena, 3);
    }

    // Without coins the shop posts nothing and grants nothing.
    const int stones = p.totalStone;
    lobby->OnclickBuyItemShop(9);
    lobby->OnclickOKBuy();
    ASSERT_TRUE(device.Settle());
    EXPECT_EQ(p.totalStone, stones);
    EXPECT_EQ(lobby->Coins(), 0);

    // The defence is stored once the back end took it; Start without one opens the defence picker.
    lobby->OnclickStart();
    device.world.Frames(2);
    // Opened over the lobby itself: no menu handed it a popup point.
    bool picker = false;
    engine::Transform* over = lobby->gameObject()->transform();
    for (int i = 0; i < over->childCount(); ++i)
        picker = picker || over->GetChild(i)->gameObject()->name() == "PickDefensive";
    EXPECT_TRUE(picker);
    lobby->UpdateDefensive({0, -1, -1});
    ASSERT_TRUE(device.Settle());
    EXPECT_EQ(p.ravudeDefArena, (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(lobby->Defence(), (std::vector<int>{0, -1, -1}));
}

}  // namespace
