// The summon screen hands every draw it makes to the cloud copy's background upload, and a refused draw
// hands over nothing; its prices show the gem they are paid in and the free draw's count-down says what it
// counts to.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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

TEST(SummonScreen, PricesShowTheirGemAndTheCountDownItsCaption) {
    TestWorld world;
    ProfileSaveHook::Uploader before = ProfileSaveHook::InstallUpload([] {});
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameManager::Get().totalGem = 100000;
    engine::GameObject* made = world.Spawn("ui/summon/SystemSummon");
    made->transform()->SetParent(canvas->transform(), false);
    auto* screen = made->GetComponent<SummonController>();
    ASSERT_NE(screen, nullptr);
    world.Seconds(0.6f);
    if (screen->isFreeOneTime) screen->OnclickSummonHeroOne();  // the free draw starts its count-down
    world.Seconds(1.5f);
    for (const auto* button : {&screen->btnOneTime, &screen->btnTenTime}) {
        engine::GameObject* gem =
            (*button)->transform()->Find("Gem") ? (*button)->transform()->Find("Gem")->gameObject() : nullptr;
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->GetComponent<engine::Image>()->sprite(), "Currency/Gem");
    }
    ASSERT_TRUE(screen->textTime->activeSelf());
    const std::string shown = screen->textTime->GetComponent<engine::Text>()->text();
    EXPECT_EQ(shown.rfind("Free in ", 0), 0u) << shown;
    ProfileSaveHook::InstallUpload(std::move(before));
}

}  // namespace
