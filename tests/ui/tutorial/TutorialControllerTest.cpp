// The hand overlay's step table: counters, the guided screen's operation, the overlay kept or removed,
// and one progress event per tap.
#include "ui/tutorial/TutorialController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialScreen.h"
#include "services/Analytics.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/tutorial/FakeTutorialScreens.h"

namespace {

// Reads the analytics file from the top on each call, one JSON object per line, and keeps the
// progress events in file order. A file that cannot be opened gives an empty list; a non-blank
// line that is not JSON makes parse throw.
std::vector<nlohmann::json> ProgressEvents() {
    std::ifstream in(services::Platform::Get().analytics().FilePath());
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) {
            auto j = nlohmann::json::parse(line);
            if (j.value("name", "") == TutorialController::kProgressEvent) out.push_back(j);
        }
    return out;
}

// One object carrying six fake screens that write to one shared log, which keeps the order of
// calls across screens. The fakes point into this struct, so it must not be copied or moved once
// built.
struct Guided {
    fake::Calls calls;
    engine::GameObject* screen = nullptr;

    explicit Guided(TestWorld& world) {
        screen = world.Create("Screen");
        screen->AddComponent<fake::SystemInventoryController>()->calls = &calls;
        screen->AddComponent<fake::SystemHeroController>()->calls = &calls;
        screen->AddComponent<fake::SystemSkillTreeController>()->calls = &calls;
        screen->AddComponent<fake::SummonController>()->calls = &calls;
        screen->AddComponent<fake::SelectMapController>()->calls = &calls;
        screen->AddComponent<fake::WindowStageController>()->calls = &calls;
    }
};

// The returned pointer is valid only while the overlay exists, so tests that expect a removal
// watch the game object through an engine::Ref.
TutorialController* MakeOverlay(TestWorld& world, engine::GameObject* guided) {
    engine::GameObject* o = world.Create("Tutorial");
    auto* overlay = o->AddComponent<TutorialController>();
    overlay->SetGuided(guided);
    return overlay;
}

// Each row gets a fresh world and one tap. Row 2/3, for example, must log TutorialEquip(0), leave
// the counters at 3/9, keep the overlay and send one event with content id "3".
TEST(TutorialController, EachTapRunsTheRowOfItsPair) {
    struct Case {
        int step, sub;
        int stepAfter, subAfter;
        const char* call;  // "" when the row calls nothing (or there is no row)
        bool removed;
    };
    // Step and sub-step are matched as a pair, so 3/10 and 3/3 lead to different rows; step 23 is
    // the exception, tried with sub-steps 0 and 7. A pair without a row leaves both counters as
    // they were and keeps the overlay.
    const Case cases[] = {
        {1, 0, 1, 1, "", true},  // the campaign button's own tap goes on
        {1, 1, 1, 2, "SelectMapController.SetMapBack(0)", true},
        {2, 1, 2, 2, "SystemInventoryController.TutorialUpgrade(0)", false},
        {2, 3, 3, 9, "SystemInventoryController.TutorialEquip(0)",
         false},  // the equip tap goes on under step 3
        {3, 9, 3, 10, "SystemInventoryController.TutorialQuit(0)", false},
        {3, 10, 3, 0, "", true},
        {3, 3, 4, 10, "SystemHeroController.TutorialQuit(0)", false},
        {4, 2, 4, 3, "WindowStageController.BtnCollectAndCupBack(0)", true},
        {5, 10, 5, 11, "WindowStageController.BtnStartComback(0)", true},
        {6, 10, 6, 0, "", true},
        {7, 2, 20, 10, "SystemSkillTreeController.TutorialQuit(0)", false},
        {20, 1, 21, 10, "SummonController.TutorialOneTimeBack(0)", true},
        {23, 0, 23, 0, "", true},  // any sub-step of step 23
        {23, 7, 23, 7, "", true},
        {24, 0, 24, 0, "", false},  // completed: nothing
        {5, 3, 5, 3, "", false},    // no row
        {0, 0, 0, 0, "", false},    // the first battle's joystick hint is not the hand's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.sub));
        TestWorld world;
        Guided guided(world);
        TutorialController* overlay = MakeOverlay(world, guided.screen);
        // Becomes null when the object is destroyed, so it can still be asked after a removing
        // row, when the raw overlay pointer cannot.
        engine::Ref<engine::GameObject> self(overlay->gameObject());
        // The opener's call-back runs once, before a removing row takes the overlay (and its children).
        int before = 0;
        // The callback must find the overlay neither destroyed nor marked for it. Requesting the
        // destruction first and calling back second would break this.
        overlay->SetBeforeRemove([&] {
            ++before;
            EXPECT_TRUE(self && !self->IsDestroyRequested());
        });
        GameManager::Get().Tutorial = c.step;
        GameManager::Get().TutorialNoSave = c.sub;
        world.Frame();

        overlay->OnclickHandTutorial();
        // The removal completes in this frame, so self can only be judged after it.
        world.Frame();
        EXPECT_EQ(before, c.removed ? 1 : 0);

        EXPECT_EQ(GameManager::Get().Tutorial, c.stepAfter);
        EXPECT_EQ(GameManager::Get().TutorialNoSave, c.subAfter);
        // False for "", whose first character is the terminating zero; the log must then be empty.
        if (*c.call)
            EXPECT_EQ(guided.calls.log, std::vector<std::string>{c.call});
        else
            EXPECT_TRUE(guided.calls.log.empty());
        EXPECT_EQ(self.Get() == nullptr, c.removed);
        const auto events = ProgressEvents();
        // A tap reports progress even when no row matches, so 5/3 and 24/0 expect one event too. A
        // failure here ends the whole test, since events[0] is read next.
        ASSERT_EQ(events.size(), 1u);
        // The content id is the step after the tap, without the sub-step: 7/2 moves to 20/10 and
        // reports "20".
        EXPECT_EQ(events[0]["params"][TutorialController::kContentId], std::to_string(c.stepAfter));
    }
}

// Walks one overlay through 2/1, 2/2, 2/3, 3/9, 3/10 and 3/0. No frame runs between the taps, so
// each tap must have moved the counters before it returns, or the next one would not find its row.
TEST(TutorialController, AnOverlayThatStaysLetsItsScreenWalkOnAndIgnoresTapsOnceRemoved) {
    TestWorld world;
    Guided guided(world);
    TutorialController* overlay = MakeOverlay(world, guided.screen);
    engine::Ref<engine::GameObject> self(overlay->gameObject());
    GameManager::Get().Tutorial = 2;
    GameManager::Get().TutorialNoSave = 1;
    world.Frame();

    overlay->OnclickHandTutorial();  // upgrade
    overlay->OnclickHandTutorial();  // upgrade with coins
    overlay->OnclickHandTutorial();  // equip: step 3, sub-step 9
    overlay->OnclickHandTutorial();  // close: sub-step 10
    overlay->OnclickHandTutorial();  // the last tap on the screen: sub-step 0, the overlay goes
    overlay->OnclickHandTutorial();  // the same frame: the overlay is going, nothing more runs
    world.Frame();

    EXPECT_EQ(guided.calls.log, (std::vector<std::string>{"SystemInventoryController.TutorialUpgrade(0)",
                                                          "SystemInventoryController.TutorialUpgradeCoin(0)",
                                                          "SystemInventoryController.TutorialEquip(0)",
                                                          "SystemInventoryController.TutorialQuit(0)"}));
    EXPECT_EQ(GameManager::Get().Tutorial, 3);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 0);
    EXPECT_EQ(self.Get(), nullptr);
    // Six taps, five events. A tap without a row would still report, so the missing sixth shows
    // that a removed overlay drops the tap before it gets that far.
    EXPECT_EQ(ProgressEvents().size(), 5u);
}

TEST(TutorialController, AGuidedObjectWithoutTheRowsScreenMovesTheCountersButCallsNothing) {
    TestWorld world;
    engine::GameObject* other = world.Create("Other");
    fake::Calls calls;
    other->AddComponent<fake::SystemHeroController>()->calls = &calls;
    TutorialController* overlay = MakeOverlay(world, other);
    GameManager::Get().Tutorial = 2;
    GameManager::Get().TutorialNoSave = 3;
    world.Frame();

    overlay->OnclickHandTutorial();

    EXPECT_TRUE(calls.log.empty());  // the equip row belongs to the inventory, not the hero screen
    // The counters go from 2/3 to 3/9 whether or not the screen was found.
    EXPECT_EQ(GameManager::Get().Tutorial, 3);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 9);
}

TEST(TutorialController, ShowsTheHandOfItsVariantOnly) {
    for (int type : {0, 1}) {
        TestWorld world;
        engine::GameObject* o = world.Create("Tutorial");
        engine::GameObject* right = world.Create("Hand");
        engine::GameObject* mirrored = world.Create("Hand2");
        right->transform()->SetParent(o->transform());
        mirrored->transform()->SetParent(o->transform());
        auto* overlay = o->AddComponent<TutorialController>();
        overlay->type = type;
        overlay->HandTutorial = right;
        overlay->HandTutorial2 = mirrored;
        world.Frame();
        EXPECT_EQ(right->activeSelf(), type == 0);
        EXPECT_EQ(mirrored->activeSelf(), type != 0);

        overlay->HideHand();
        EXPECT_FALSE(right->activeSelf());
        EXPECT_FALSE(mirrored->activeSelf());
        // Showing must bring back one hand, not both: with type 1, HandTutorial stays hidden and
        // HandTutorial2 returns.
        overlay->ShowHand();
        EXPECT_EQ(right->activeSelf(), type == 0);
        EXPECT_EQ(mirrored->activeSelf(), type != 0);
    }
}

}  // namespace
