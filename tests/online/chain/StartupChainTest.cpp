// The start-up chain on the game's own scenes: the loading gate, the door transition, the title, and the
// settings dialog's way back to the main menu.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "online/account/LoginMenuDialog.h"
#include "support/TestWorld.h"
#include "ui/notices/NotificeController.h"
#include "ui/settings/SystemSettingController.h"
#include "ui/startup/LoadingController.h"
#include "ui/startup/LoadingFlashController.h"
#include "ui/startup/LoginController.h"

namespace {

// Reads how full a bar is from the right anchor of its child named Fill. It gives -1, outside the
// normal 0 to 1, when there is no such child or it has no RectTransform.
float BarFill(engine::GameObject* bar) {
    auto* fill = dynamic_cast<engine::RectTransform*>(bar->transform()->Find("Fill"));
    return fill ? fill->anchorMax().x : -1;
}

// Null when no notice is open, so callers assert on it before reading its fields.
NotificeController* OpenNotice(TestWorld& world) {
    return world.engine().FindObjectOfType<NotificeController>();
}

TEST(LoadingGate, ASceneThatIsNotBuiltShowsComingSoonAndStays) {
    // Every mode has its scene now; a scene the content lacks (a later version's) is refused the same way.
    TestWorld world;
    GameManager::Get().indexLoading = 99;  // names no scene: the gate waits
    ASSERT_TRUE(world.LoadScene("Loading"));
    world.Frame();
    auto* gate = world.engine().FindObjectOfType<LoadingController>();
    ASSERT_NE(gate, nullptr);
    gate->LoadScene("NotBuiltYet");
    // A few frames pass so that a scene change, had one been accepted, gets the chance to happen
    // before the active scene is checked.
    world.Frames(3);
    EXPECT_EQ(world.engine().scenes().activeScene(), "Loading");
    NotificeController* notice = OpenNotice(world);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->typeNotifice, LoadingController::kComingSoonNotice);
    EXPECT_EQ(notice->textNotifice->key(), "UIText/txt_dialog_nextVersion");
}

TEST(LoadingGate, BackgroundLoadFillsTheBarAndStartsTheSceneAtNinetyPercent) {
    TestWorld world;
    GameManager::Get().indexLoading = 0;  // "Main" is not built: the gate waits, the test drives the load
    ASSERT_TRUE(world.LoadScene("Loading"));
    world.Frame();
    auto* gate = world.engine().FindObjectOfType<LoadingController>();
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gate->clipBar.Get(), nullptr);
    // A bar of the test's own that outlives the gate, read once the new scene has replaced it.
    engine::GameObject* bar = world.Create("Bar");
    bar->AddComponent<engine::RectTransform>();
    engine::GameObject* fill = world.Create("Fill");
    // BarFill casts the child's transform to RectTransform and finds it by name, so both this
    // component and the name Fill are needed; without either it would read -1 throughout.
    fill->AddComponent<engine::RectTransform>();
    fill->transform()->SetParent(bar->transform(), false);
    // The bar must outlive the Loading scene, because its last value is read after the switch. The
    // fill is already its child here and stays with it.
    bar->DontDestroyOnLoad();
    gate->LoadingProcess("UiKitGallery", bar);
    float last = BarFill(bar);
    int frames = 0;
    // The limit of 30 frames turns a load that never finishes into a failed check on the active
    // scene instead of an endless loop. Each frame the bar may stand still but not fall back.
    for (; frames < 30 && world.engine().scenes().activeScene() == "Loading"; ++frames) {
        world.Frame();
        EXPECT_GE(BarFill(bar), last);
        last = BarFill(bar);
    }
    EXPECT_EQ(world.engine().scenes().activeScene(), "UiKitGallery");
    EXPECT_GT(frames, 1) << "the load runs in the background over several frames";
    EXPECT_FLOAT_EQ(last, 1.0f) << "the bar reads full on the frame the scene may start";
}

// The gate fills the lists itself when no earlier scene has done so. Index 0 keeps it waiting, so
// the lists can be read after one frame. The hero records must match the hero stats in number.
TEST(LoadingGate, ArrivingStraightAtTheGateFillsTheRecordLists) {
    TestWorld world;
    GameManager::Get().indexLoading = 0;
    ASSERT_TRUE(world.LoadScene("Loading"));
    world.Frame();
    EXPECT_FALSE(DataController::Get().ListStageInfo.empty());
    EXPECT_EQ(DataController::Get().ListHeroInfo.size(), DataController::Get().ListHeroStat.size());
}

TEST(DoorTransition, OpeningDoorsLeaveWithoutLoadingAndTheHubMapClearsThePickedStage) {
    TestWorld world;
    // Held by reference because the doors destroy themselves, and the check for that comes after
    // they are gone.
    engine::Ref<engine::GameObject> doors = world.Create("Doors");
    auto* open = doors->AddComponent<LoadingFlashController>();
    open->type = 1;
    engine::GameObject* left = world.Create("Left");
    engine::GameObject* right = world.Create("Right");
    // The order in Wall decides the direction: the first entry slides to +2000, the second to
    // -2000.
    open->Wall = {left, right};
    world.Seconds(0.6f);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().x, 2000);
    EXPECT_FLOAT_EQ(right->transform()->localPosition().x, -2000);
    EXPECT_FALSE(doors) << "the doors remove themselves once open";

    // A picked stage is set first so that clearing it can be seen; -1 stands for none.
    GameManager::Get().indexPickStage = 4;
    auto* hub = world.Create("HubDoors")->AddComponent<LoadingFlashController>();
    hub->type = 2;
    engine::GameObject* panel = world.Create("Panel");
    panel->transform()->SetLocalPosition({-900, 0, 0});
    hub->Wall = {panel};
    // The panel has arrived at 0 by 0.45 s while the pick is still in place. It is cleared only
    // after the doors have closed, between 0.45 s and 0.55 s.
    world.Seconds(0.45f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0) << "closed after 0.4 s";
    EXPECT_EQ(GameManager::Get().indexPickStage, 4);
    world.Seconds(0.1f);
    EXPECT_EQ(GameManager::Get().indexPickStage, -1);
}

TEST(Title, SetsUpThenTheTapLeavesForTheGateOnce) {
    TestWorld world;
    GameManager::Get().Tutorial = 0;
    GameManager::Get().languageSave = "English";
    ASSERT_TRUE(world.LoadScene("Login"));
    auto* title = world.engine().FindObjectOfType<LoginController>();
    ASSERT_NE(title, nullptr);
    // The title needs a frame to set itself up. Until isStart is true a tap has no effect, as
    // ATapBeforeTheSetUpDoesNothing shows.
    world.Frame();
    EXPECT_TRUE(title->isStart);
    EXPECT_EQ(title->_txtVersion->key(), "UIText/txt_VersionLine");
    EXPECT_FALSE(DataController::Get().ListStageInfo.empty());

    // The tap records where the gate should go and resets the stage to -1 at once; the scene
    // itself changes during the next frame.
    title->OnClickStart();
    EXPECT_EQ(GameManager::Get().indexLoading, 1);
    EXPECT_EQ(GameManager::Get().stage, -1);
    world.Frame();
    EXPECT_EQ(world.engine().scenes().activeScene(), "Loading");
}

TEST(Title, TheAccountDialogOpensOnItsChoiceAndRestoresNothingItHasNotFetched) {
    TestWorld world;
    GameManager::Get().Tutorial = 0;
    GameManager::Get().languageSave = "English";
    GameManager::Get().isLogin = 0;
    ASSERT_TRUE(world.LoadScene("Login"));
    auto* title = world.engine().FindObjectOfType<LoginController>();
    ASSERT_NE(title, nullptr);
    world.Frame();
    // Both references are checked before the lines below follow them.
    ASSERT_TRUE(title->btnLogin && title->_dialogLogin);
    EXPECT_TRUE(title->btnLogin->activeSelf()) << "no cloud save restored on this device";
    EXPECT_FALSE(title->_dialogLogin->activeSelf());

    // The dialog is opened, closed and opened again, so the panels checked below are those of a
    // reopened dialog: it must come back on the choice, not on a later step.
    title->ShowDialogLogin();
    auto* account = title->_dialogLogin->GetComponent<LoginMenuDialog>();
    ASSERT_NE(account, nullptr);
    account->OnclickClose();
    world.Frame();
    EXPECT_FALSE(title->_dialogLogin->activeSelf());
    title->ShowDialogLogin();
    world.Frame();
    ASSERT_TRUE(account->_choiceDataServer && account->_notiSave && account->_confirmSave);
    EXPECT_TRUE(account->_choiceDataServer->activeSelf());
    EXPECT_FALSE(account->_notiSave->activeSelf());
    EXPECT_FALSE(account->_confirmSave->activeSelf());
    // Without a back end the sign-in cannot reach the cloud copy, and there is nothing to restore.
    account->ClickChoiceFacebookLoad();
    world.Frame();
    EXPECT_FALSE(account->Record());
    // Confirming with no record fetched must do nothing: the title stays the active scene and the
    // dialog remains open.
    account->Confirm();
    world.Frame();
    EXPECT_EQ(world.engine().scenes().activeScene(), "Login");
    EXPECT_TRUE(title->_dialogLogin->activeSelf());
}

TEST(Title, ATapBeforeTheSetUpDoesNothing) {
    TestWorld world;
    GameManager::Get().indexLoading = 5;
    engine::GameObject* object = world.Create("Title");
    auto* title = object->AddComponent<LoginController>();
    // No frame has run since the component was added, so the set-up has not happened. The 5 must
    // survive, where a working tap would write 1.
    title->OnClickStart();
    EXPECT_EQ(GameManager::Get().indexLoading, 5);
}

TEST(Settings, SurrenderGoesToTheMainMenuThroughTheGate) {
    TestWorld world;
    engine::GameObject* parent = world.Create("PointMid");
    // Starts at 1 so that the 0 expected at the end can come only from the surrender, which sends
    // the gate to the main menu.
    GameManager::Get().indexLoading = 1;
    SystemSettingController* settings = SystemSettingController::Open(parent, 2);
    world.Frame();
    // Opened with 2, the dialog offers the surrender button. activeInHierarchy also requires its
    // parents to be active, so a button inside a hidden panel would fail.
    EXPECT_TRUE(settings->btnSurrender->activeInHierarchy());
    settings->OnclickSurrender();
    world.Frame();
    EXPECT_EQ(world.engine().scenes().activeScene(), "Loading");
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
}

}  // namespace
