// The summon screen hands every draw it makes to the cloud copy's background upload, and a refused draw
// hands over nothing.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "meta/summon/SummonController.h"
#include "support/TestWorld.h"

namespace {

TEST(SummonScreen, EveryDrawStartsTheBackgroundUploadAndARefusedOneDoesNot) {
    TestWorld world;
    int uploads = 0;
    ProfileSaveHook::Uploader before = ProfileSaveHook::InstallUpload([&uploads] { ++uploads; });
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* made = world.Spawn("ui/summon/SystemSummon");
    made->transform()->SetParent(canvas->transform(), false);
    auto* screen = made->GetComponent<SummonController>();
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.6f);

    GameManager::Get().totalGem = 0;
    screen->OnclickSummonHeroTen();
    EXPECT_EQ(uploads, 0);

    GameManager::Get().totalGem = 100000;
    screen->OnclickSummonHeroTen();
    EXPECT_EQ(uploads, 1);
    ProfileSaveHook::InstallUpload(std::move(before));
}

}  // namespace
