#include "ui/menu/MainController.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "game/profile/LocalTest.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "support/TestWorld.h"
#include "ui/menu/AppVersion.h"

namespace {

// A hub with the objects the gates use: the middle anchor and the spinner.
struct HubFixture : ::testing::Test {
    TestWorld world;
    GameManager& profile = GameManager::Get();
    MainController* hub = nullptr;
    engine::GameObject* spinner = nullptr;

    HubFixture() {
        engine::GameObject* root = world.Create("Main");
        hub = root->AddComponent<MainController>();
        hub->pointMid = world.Create("PointMid");
        spinner = world.Create("Spinner");
        spinner->SetActive(false);
        hub->spinner = spinner;
        profile.levelTeam = 20;
    }
    void SignIn() {
        profile.isLogin = 2;
        profile.userId = "u42";
    }
};

// A port that takes connections and never answers them.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            url_ = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }
    ~SilentServer() { ::close(fd_); }
    const std::string& url() const { return url_; }

private:
    int fd_ = -1;
    std::string url_;
};

TEST_F(HubFixture, AConfigurationReplyThatNeverComesEndsWithTheNoticeAndNoSpinner) {
    SilentServer server;
    ASSERT_FALSE(server.url().empty());
    services::Platform::Get().SetBackendUrl(server.url());
    SignIn();
    // The wait is the network's, in real time; a short one keeps the test quick.
    services::Platform::Get().http().SetTimeout(std::chrono::milliseconds(300));
    hub->OnclickArena();
    world.Frame();
    EXPECT_TRUE(spinner->activeSelf());
    // However many frames pass meanwhile, the spinner stays up until the network gives up.
    world.Frames(static_cast<int>(MainController::kConfigTimeoutSeconds * 60) + 30);
    EXPECT_TRUE(spinner->activeSelf());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (spinner->activeSelf() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Frame();
    }
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(hub->LastMessage(), "Notification/CannotToSever");
    // The menu goes on working: the next button still answers.
    hub->OnclickHero();
    EXPECT_EQ(hub->LastMessage(), "UIText/txt_dialog_nextVersion");
}

TEST_F(HubFixture, ASignInAskedForByTheArenaOpensTheArenaGateAgain) {
    services::Platform::Get().SetBackendUrl("");  // no back end: the request fails at once
    hub->OnclickArena();
    EXPECT_EQ(hub->LastMessage(), "Notification/required_Signin");
    ASSERT_EQ(hub->PendingSignIn(), ravude::ui::MenuMode::Arena);
    SignIn();
    hub->OnSignedIn();
    world.Frames(2);
    // The arena's configuration request ran; the chaos gate would have shown its lobby instead.
    EXPECT_EQ(hub->LastMessage(), "Notification/CannotToSever");
    EXPECT_FALSE(hub->PendingSignIn());
}

#if !defined(NDEBUG)  // the local test flag is a debug build's only
// The arena and the world boss reported closed: the menu says so, unless the test hooks' local test flag is
// on in the player's store, when it opens the lobby all the same.
TEST_F(HubFixture, TheLocalTestFlagOpensTheLobbiesTheBackEndReportsClosed) {
    httplib::Server config;
    const std::string closed =
        std::string(R"({"AndroidVersion":")") + ravude::ui::kAppVersion + R"(","isOpen":0,"dataBoss":"{}"})";
    for (const char* path : {"/PVPMode.php", "/WorldBossController.php"})
        config.Get(path, [&closed](const httplib::Request&, httplib::Response& res) {
            res.set_content(closed, "application/json");
        });
    const int port = config.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { config.listen_after_bind(); });
    while (!config.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    services::Platform::Get().SetBackendUrl("http://127.0.0.1:" + std::to_string(port));
    SignIn();
    services::PreferencesStore& store = *services::Platform::Get().preferences();
    auto press = [&](ravude::ui::MenuMode mode) {
        if (mode == ravude::ui::MenuMode::Arena)
            hub->OnclickArena();
        else
            hub->OnclickWorldBoss();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.Frame();
        } while (spinner->activeSelf() && std::chrono::steady_clock::now() < giveUp);
        return hub->LastMessage();
    };
    EXPECT_EQ(press(ravude::ui::MenuMode::Arena), "Notification/arenaClose");
    EXPECT_EQ(press(ravude::ui::MenuMode::WorldBoss), "Notification/WorldBossClose");
    LocalTest::Set(store, true);
    // The lobbies' screens are the online layer's, not in this program: the menu asked for them, which
    // here shows the coming-soon notice in place of the closed one.
    EXPECT_EQ(press(ravude::ui::MenuMode::Arena), "UIText/txt_dialog_nextVersion");
    EXPECT_EQ(press(ravude::ui::MenuMode::WorldBoss), "UIText/txt_dialog_nextVersion");
    LocalTest::Set(store, false);
    EXPECT_EQ(press(ravude::ui::MenuMode::Arena), "Notification/arenaClose");
    config.stop();
    serving.join();
}
#endif

TEST_F(HubFixture, NewModeMarksClearOnPressAsTheirRulesSay) {
    profile.levelTeam = 3;
    profile.isNewChaosGate = profile.isNewArena = profile.isNewDeadCake = true;
    hub->OnclickChaoGate();
    hub->OnclickArena();
    EXPECT_FALSE(profile.isNewChaosGate);  // even when the level refuses
    EXPECT_TRUE(profile.isNewArena);       // only once the level check passes
    EXPECT_EQ(hub->LastMessage(), "Notification/required_Levelteam_Chaosgate");
    profile.levelTeam = 5;
    hub->OnclickArena();
    EXPECT_FALSE(profile.isNewArena);
}

}  // namespace

namespace {

TEST(Hub, AModesReplayReopensItsGateOnArrivalOnce) {
    TestWorld world;
    GameManager::Get().indexMain = 3;  // the arena's Replay
    GameManager::Get().levelTeam = 4;
    auto* hub = world.Create("Main")->AddComponent<MainController>();
    hub->pointMid = world.Create("PointMid");
    world.Frame();
    EXPECT_EQ(hub->LastMessage(), "Notification/required_Levelteam_Chaosgate");  // the arena's gate ran
    EXPECT_EQ(GameManager::Get().indexMain, 0);
}

TEST_F(HubFixture, ScreensOpenByResourcePathUnderTheMiddleAnchor) {
    engine::GameObject* screen = hub->OpenScreen("SelectMap/Notifice");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), hub->pointMid->transform());
    EXPECT_EQ(hub->OpenScreen("SelectMap/systemHero"), nullptr);  // not built: the coming-soon notice
    EXPECT_EQ(hub->LastMessage(), "UIText/txt_dialog_nextVersion");
}

}  // namespace

TEST_F(HubFixture, TheMiddleShowsEachTeamHerosSkeletonAndHidesEmptySlots) {
    std::vector<engine::SkeletonGraphic*> slots;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = world.Create("Slot" + std::to_string(i));
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({150, 200});
        o->AddComponent<engine::SkeletonAnimation>();
        slots.push_back(o->AddComponent<engine::SkeletonGraphic>());
        hub->teamSkeletons.push_back(slots.back());
    }
    struct Case {
        std::vector<int> team;
        std::vector<std::string> figures;  // per slot; empty: hidden
    };
    const Case cases[] = {{{4, 0, -1, 13}, {"Hero_Kazel", "Hero_Voruziri", "", "Hero_Simon"}},
                          {{-1, 2}, {"", "Hero_Galah", "", ""}},
                          {{}, {"", "", "", ""}},
                          {{99, 17, 18, -5}, {"", "Hero_Wuku", "", ""}}};
    for (const Case& c : cases) {
        profile.ravudeBattle = c.team;
        hub->SetTeamSkeletons();
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "slot " << i << " of team case " << c.figures[0]);
            const bool shown = !c.figures[i].empty();
            EXPECT_EQ(slots[i]->gameObject()->activeSelf(), shown);
            if (!shown) continue;
            EXPECT_EQ(slots[i]->animation()->FigureName(), c.figures[i]);
            EXPECT_EQ(slots[i]->CurrentAnimationName(), "idle");
        }
    }
}

TEST_F(HubFixture, EveryHeroHasASkeletonOfItsOwnForTheMenu) {
    EXPECT_EQ(hub->PreloadHeroSkeletons(),
              static_cast<int>(HeroBalanceTables::nameLoadResourceRavude.size()));
    std::set<std::string> figures;
    for (int id = 0; id < static_cast<int>(HeroBalanceTables::nameLoadResourceRavude.size()); ++id) {
        auto* data = world.resources().Load<engine::SkeletonData>(
            BrackwynGames::Util::ResourcePath::ToContent(MainController::HeroSkeletonPath(id)));
        ASSERT_NE(data, nullptr) << id;
        EXPECT_EQ(data->figure(), HeroBalanceTables::nameLoadResourceRavude[static_cast<size_t>(id)]);
        EXPECT_NE(data->FindAnimation("idle"), nullptr) << id;
        figures.insert(data->figure());
    }
    EXPECT_EQ(figures.size(), HeroBalanceTables::nameLoadResourceRavude.size());
}

namespace {

namespace fs = std::filesystem;

// The repository's content as links, with one hero's skeleton file left out.
class ContentWithoutSkeleton {
public:
    explicit ContentWithoutSkeleton(int hero) {
        dir_ = fs::temp_directory_path() / ("ravude-menu-skeletons-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "skeletonhero");
        for (const auto& entry : fs::directory_iterator(RAVUDE_TEST_CONTENT_DIR))
            if (entry.path().filename() != "skeletonhero")
                fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        const std::string left = std::to_string(hero) + ".json";
        for (const auto& entry : fs::directory_iterator(fs::path(RAVUDE_TEST_CONTENT_DIR) / "skeletonhero"))
            if (entry.path().filename() != left)
                fs::create_symlink(entry.path(), dir_ / "skeletonhero" / entry.path().filename());
    }
    ~ContentWithoutSkeleton() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

bool SkeletonCached(TestWorld& world, int hero) {
    return world.resources().IsCached(
        BrackwynGames::Util::ResourcePath::ToContent(MainController::HeroSkeletonPath(hero)));
}

int MenuLogLines(const std::string& part) {
    int n = 0;
    for (const std::string& line : engine::Log::Recent())
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

// The menu's first frame loads only the skeletons it shows, its team's; every other hero's loads in the
// frame after, and a hero without one is reported then, as the menu always reported it.
TEST(HubSkeletons, TheTeamsLoadForTheFirstFrameAndEveryOtherHerosInTheNext) {
    const int heroes = static_cast<int>(HeroBalanceTables::nameLoadResourceRavude.size());
    ASSERT_GT(heroes, 6);
    struct Case {
        const char* what;
        int missing;  // the hero whose skeleton the content lacks; -1: none
    };
    const Case cases[] = {{"every skeleton there", -1}, {"a hero outside the team without one", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<ContentWithoutSkeleton> content;
        if (c.missing >= 0) content.emplace(c.missing);
        TestWorld world(content ? content->dir() : std::string(RAVUDE_TEST_CONTENT_DIR));
        engine::Log::ClearRecent();
        GameManager::Get().ravudeBattle = {4, 0};
        auto* hub = world.Create("Main")->AddComponent<MainController>();
        hub->pointMid = world.Create("PointMid");
        std::vector<engine::SkeletonGraphic*> slots;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* o = world.Create("Slot" + std::to_string(i));
            o->AddComponent<engine::RectTransform>()->SetSizeDelta({150, 200});
            o->AddComponent<engine::SkeletonAnimation>();
            slots.push_back(o->AddComponent<engine::SkeletonGraphic>());
            hub->teamSkeletons.push_back(slots.back());
        }

        world.Frame();
        for (int id = 0; id < heroes; ++id)
            EXPECT_EQ(SkeletonCached(world, id), id == 4 || id == 0)
                << "before the second frame, hero " << id;
        EXPECT_TRUE(slots[0]->gameObject()->activeSelf());
        EXPECT_EQ(slots[0]->animation()->FigureName(), "Hero_Kazel");
        EXPECT_EQ(MenuLogLines("no hero skeleton"), 0);

        world.Frame();
        for (int id = 0; id < heroes; ++id)
            EXPECT_EQ(SkeletonCached(world, id), id != c.missing) << "after the second frame, hero " << id;
        EXPECT_EQ(
            MenuLogLines("main menu: no hero skeleton 'SkeletonHero/" + std::to_string(c.missing) + "'"),
            c.missing >= 0 ? 1 : 0);

        world.Frames(3);  // loaded once: nothing more is read or reported
        EXPECT_EQ(MenuLogLines("no hero skeleton"), c.missing >= 0 ? 1 : 0);
    }
}

}  // namespace
