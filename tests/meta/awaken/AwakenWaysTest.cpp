// The hero awakening's ways to gain its materials on the real screen: any hard or hell stage and the chaos
// gate wait for the normal campaign's twelfth stage, the summon is always open; a tap leads to the
// campaign map, or through the main menu to the chaos gate or the summon. Opened without a menu, only the
// way to the campaign map can be taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/HeroFixture.h"
#include "meta/awaken/SystemAwekening.h"
#include "meta/workshop/WayGainPanel.h"
#include "services/Platform.h"
#include "ui/menu/IMainMenu.h"
#include "ui/startup/LoadingFlashController.h"

namespace {

class AwakenWaysMenuProbe : public engine::Behaviour, public IMainMenu {
public:
    std::vector<MenuDestination> places;
    engine::GameObject* PopupPoint() const override { return nullptr; }
    void RefreshDots() override {}
    void GoTo(MenuDestination place) override { places.push_back(place); }
};

class AwakenWaysTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        canvas = world.Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        menu = world.Create("Menu")->AddComponent<AwakenWaysMenuProbe>();
    }
    SystemAwekening* Open(bool withMenu) {
        engine::GameObject* o = world.Spawn("ui/awaken/SystemAwaken");
        o->transform()->SetParent(canvas->transform(), false);
        auto* screen = o->GetComponent<SystemAwekening>();
        screen->idHr = 0;
        if (withMenu) screen->SetMenu(ravude::ui::Owner<IMainMenu>(menu), canvas);
        world.Seconds(0.6f);
        return screen;
    }
    LoadingFlashController* Door() {
        for (int i = 0; i < canvas->transform()->childCount(); ++i)
            if (auto* door =
                    canvas->transform()->GetChild(i)->gameObject()->GetComponent<LoadingFlashController>())
                return door;
        return nullptr;
    }

    engine::GameObject* canvas = nullptr;
    AwakenWaysMenuProbe* menu = nullptr;
};

TEST_F(AwakenWaysTest, TheWaysLockByCampaignProgressAndNameTheirPlace) {
    struct Case {
        int progress;
        bool withMenu;
        bool locked[3];  // any hard or hell stage, chaos gate, summon
    } cases[] = {
        {0, true, {true, true, false}},
        {11, true, {true, true, false}},
        {12, true, {false, false, false}},
        {12, false, {false, true, true}},  // no menu to lead there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress) + (c.withMenu ? " with" : " without") +
                     " a menu");
        GameManager::Get().key_stageEasy = c.progress;
        SystemAwekening* screen = Open(c.withMenu);
        ASSERT_EQ(screen->buttonWayGain.size(), 3u);
        const char* texts[] = {"Any stage\n (Hard,Hell)", "Chaos Gate", "Summon"};
        for (int k = 0; k < 3; ++k) {
            BtnWayGainMaterial* way = screen->buttonWayGain[static_cast<size_t>(k)].Get();
            ASSERT_NE(way, nullptr);
            EXPECT_EQ(way->awakenKind, k);
            EXPECT_EQ(way->_textStage->DisplayedText(), texts[k]) << k;
            EXPECT_EQ(way->locked(), c.locked[k]) << k;
            EXPECT_EQ(way->button->interactable(), !c.locked[k]) << k;
        }
        engine::Destroy(screen->gameObject());
        world.Frame();
    }
}

TEST_F(AwakenWaysTest, ATapLeadsToTheCampaignMapTheChaosGateOrTheSummon) {
    GameManager::Get().key_stageEasy = 12;
    SystemAwekening* screen = Open(true);
    ASSERT_EQ(screen->buttonWayGain.size(), 3u);
    screen->buttonWayGain[1]->button->onClick.Invoke();
    screen->buttonWayGain[2]->button->onClick.Invoke();
    EXPECT_EQ(menu->places,
              (std::vector<MenuDestination>{MenuDestination::ChaosGate, MenuDestination::Summon}));
    EXPECT_EQ(Door(), nullptr);
    screen->buttonWayGain[0]->button->onClick.Invoke();
    LoadingFlashController* door = Door();
    ASSERT_NE(door, nullptr) << "the door to the campaign map closes over the screen";
    world.engine().DestroyImmediate(door->gameObject());

    // A locked way ignores a tap.
    GameManager::Get().key_stageEasy = 3;
    screen->SetMaterial();
    menu->places.clear();
    screen->buttonWayGain[1]->OnclickMySelfAwekening();
    screen->buttonWayGain[0]->OnclickMySelfAwekening();
    EXPECT_TRUE(menu->places.empty());
    EXPECT_EQ(Door(), nullptr);
}

}  // namespace
