// The chaos gate's lobby frames and its Modify, against a back end of the test's own: the frames wait away
// until the record is answered and slide in, slide away before the lobby goes, and the hero screen opened
// for Modify hands back a lobby that shows the team as it now is.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "online/TestBackend.h"
#include "online/account/BackendSession.h"
#include "online/ranked/ChaoGateController.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

class ChaosGateFrames : public online_test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        world = std::make_unique<TestWorld>();
        services::Platform::Get().SetBackendUrl(server.Url());
        services::HttpClient& http = services::Platform::Get().http();
        auto started = BackendSession::Get().Start(http, server.Url(), "chaosframes",
                                                   *services::Platform::Get().preferences());
        ASSERT_TRUE(started) << started.Message();
        auto reply = started.Value();
        ASSERT_TRUE(http.WaitBlocking(reply));
        ASSERT_TRUE(BackendSession::Get().Finish(*reply)) << reply->Body();
        GameManager& gm = GameManager::Get();
        gm.userId = BackendSession::Get().UserId();
        gm.userName = "Frames";
        gm.levelHero.assign(18, 10);
        gm.ravudeBattle = {4, -1, -1, -1};
    }
    ChaoGateController* Open() {
        return world->Spawn<ChaoGateController>(
            BrackwynGames::Util::ResourcePath::ToContent(ChaoGateController::kTemplate));
    }
    bool Settle(ChaoGateController* lobby) {
        for (int i = 0; i < 3000; ++i) {
            world->Frame();
            if (!lobby->Busy() && i > 5) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::unique_ptr<TestWorld> world;
};

TEST_F(ChaosGateFrames, TheFramesWaitForTheRecordAndModifyShowsTheTeamAsItComesBack) {
    ChaoGateController* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    engine::RectTransform* left = lobby->left.Get();
    engine::RectTransform* top = lobby->top.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(top, nullptr);
    const engine::Vector2 leftRest = left->anchoredPosition(), topRest = top->anchoredPosition();
    world->Frames(1);
    // Out of sight while the record is asked (the local back end may answer within a frame or two).
    if (lobby->Busy()) {
        EXPECT_FALSE(lobby->FramesIn());
        EXPECT_LT(left->anchoredPosition().x, leftRest.x - 1000);
        EXPECT_GT(top->anchoredPosition().y, topRest.y + 300);
    }
    // A new player is registered at once (the name is chosen); the frames come in with the answer.
    ASSERT_TRUE(Settle(lobby));
    world->Seconds(0.6f);
    EXPECT_TRUE(lobby->FramesIn());
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, leftRest.x);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, topRest.y);

    lobby->OnclickModify();
    world->Seconds(0.6f);
    auto* hero = world->engine().FindObjectOfType<SystemHeroController>();
    ASSERT_NE(hero, nullptr);
    // The team changed while the hero screen showed: the lobby shows it once the screen is left.
    GameManager::Get().ravudeBattle = {2, 6, -1, -1};
    hero->OnclickBack();
    world->Seconds(0.6f);
    EXPECT_EQ(world->engine().FindObjectOfType<SystemHeroController>(), nullptr);
    ASSERT_EQ(lobby->teamIcons.size(), 3u);
    EXPECT_EQ(lobby->teamIcons[0]->sprite(), "IconHero/iconHero-2");
    EXPECT_EQ(lobby->teamIcons[1]->sprite(), "IconHero/iconHero-6");
    EXPECT_FALSE(lobby->teamIcons[2]->gameObject()->activeSelf());

    engine::Ref<ChaoGateController> gone = lobby;
    lobby->OnclickBack();
    world->Seconds(0.1f);
    ASSERT_TRUE(gone) << "the frames slide away first";
    EXPECT_LT(left->anchoredPosition().x, leftRest.x);
    world->Seconds(0.3f);
    EXPECT_FALSE(gone);
}

}  // namespace
