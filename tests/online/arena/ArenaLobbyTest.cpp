// The arena lobby against a back end of the test's own: a player without a record is registered, the
// first player of a ladder keeps a lobby with no one to fight, and every refused or failed paid action
// (refresh, key reset, shop) leaves the gems and grants as they were. Its frames wait away until the
// record is read, the team picker takes the columns' place, and the hero screen it opens for Modify hands
// back a lobby that shows the team as it now is.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/HeroAttribute.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroStat.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "online/TestBackend.h"
#include "online/account/AccountSignIn.h"
#include "online/arena/ArenaController.h"
#include "services/Localization.h"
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

// A back end whose calls wait while `held` is set: every handler reads the clock before it answers.
class ArenaLobbyHeldBack : public online_test::BackendTest {
protected:
    void Configure(backend::BackendServer::Options& options) override {
        options.clock = [this] {
            while (held.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
        };
    }
    // The server, the base's, would outlive `held`, which its clock reads: it is stopped here, let go.
    void TearDown() override {
        held = false;
        server.Stop();
    }
    std::atomic<bool> held{false};
};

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

    // Each offer's purchase panel names it, says what it is and what it serves, in every language, inside
    // the panel's boxes.
    services::Localization& texts = services::Platform::Get().localization();
    for (const std::string& language : texts.Languages()) {
        ASSERT_TRUE(texts.SetLanguage(language));
        for (int id = 0; id < arena::kOffers; ++id) {
            SCOPED_TRACE(language + " offer " + std::to_string(id));
            lobby->OnclickBuyItemShop(id);
            device.world.Frame();
            for (engine::Text* text : {lobby->textName.Get(), lobby->textDes.Get(), lobby->textUseto.Get()}) {
                ASSERT_NE(text, nullptr);
                EXPECT_FALSE(text->text().empty());
                EXPECT_EQ(text->text().find('/'), std::string::npos) << "a key shown raw: " << text->text();
                EXPECT_FALSE(text->Overflows()) << text->text();
            }
            lobby->OnclickNoBuy();
        }
    }
    texts.SetLanguage("English");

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

TEST_F(ArenaLobbyHeldBack, FramesWaitForTheRecordThePickerSwapsWithTheColumnsAndModifyRedrawsTheTeam) {
    ArenaLobbyDevice device(server.Url(), "arenaframes");
    ArenaController* lobby = device.lobby;
    ASSERT_NE(lobby, nullptr);
    engine::RectTransform* left = lobby->left.Get();
    ASSERT_NE(left, nullptr);
    const float rest = left->anchoredPosition().x;
    auto* picker = dynamic_cast<engine::RectTransform*>(lobby->pickerArea->transform());
    ASSERT_NE(picker, nullptr);
    const float pickerRest = picker->anchoredPosition().x;

    // The record is held back for a few frames and some real time, however fast the back end is.
    held = true;
    for (int i = 0; i < 4; ++i) {
        device.world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(lobby->Busy()) << "the record is still on its way";
    EXPECT_FALSE(lobby->FramesIn()) << "nothing to show before the record is read";
    EXPECT_LT(left->anchoredPosition().x, rest - 1000);
    held = false;
    ASSERT_TRUE(device.Settle());
    device.world.Seconds(0.6f);
    EXPECT_TRUE(lobby->FramesIn());
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, rest);

    // Hero 0 on a plain stat row, so its level counts in the defence's power.
    GameManager& p = GameManager::Get();
    DataController& data = DataController::Get();
    data.ListHeroStat.push_back(HeroStat::Create(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 700, 12, 0, 165, 0, 60,
                                                 40, 2, 50, 10, 0, 4, 75, 1.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f));
    data.ListHeroAttribute.push_back(
        HeroAttribute::Create(0, 4, 5, 6, 7, 8, 70, 80, 90, 100, 110, 1, 2, 3, 4, 5));
    if (!data.GetHeroByID(0))
        data.ListHeroInfo.push_back(HeroInfo::Create(0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                                                     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0));
    p.levelHero.assign(18, 1);
    p.ravudeBattle = {0, -1, -1, -1};
    lobby->UpdateDefensive({0, -1, -1});
    ASSERT_TRUE(device.Settle());
    lobby->OnclickStart();
    device.world.Seconds(0.6f);
    EXPECT_TRUE(lobby->PickerIn()) << "the first Fight brings the picker";
    EXPECT_TRUE(lobby->pickerArea->activeSelf());
    EXPECT_FLOAT_EQ(picker->anchoredPosition().x, pickerRest);
    EXPECT_LT(left->anchoredPosition().x, rest - 1000) << "the player's column made room";
    lobby->OnclickClosePickHero();
    device.world.Seconds(0.6f);
    EXPECT_FALSE(lobby->PickerIn());
    EXPECT_FALSE(lobby->pickerArea->activeSelf()) << "hidden once slid away";
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, rest);

    // Modify: the hero screen over the lobby; a defence hero grown there shows in the defence power.
    const std::string before = lobby->_textForceBattle->text();
    lobby->OnclickModify();
    device.world.Seconds(0.6f);
    auto* hero = device.world.engine().FindObjectOfType<SystemHeroController>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform()->parent(), lobby->transform()) << "no menu handed the lobby a popup point";
    p.levelHero[0] += 20;
    hero->OnclickBack();
    device.world.Seconds(0.6f);
    EXPECT_EQ(device.world.engine().FindObjectOfType<SystemHeroController>(), nullptr);
    EXPECT_GT(std::stoi(lobby->_textForceBattle->text()), std::stoi(before));

    // Back: the frames slide away before the lobby goes.
    engine::Ref<ArenaController> gone = lobby;
    lobby->OnclickBack();
    device.world.Seconds(0.1f);
    ASSERT_TRUE(gone);
    EXPECT_LT(left->anchoredPosition().x, rest);
    device.world.Seconds(0.3f);
    EXPECT_FALSE(gone);
}

}  // namespace
