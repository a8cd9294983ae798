/*
 * Checks signing in at two levels: the service called directly, and the dialog that a menu gate
 * opens for a signed-out player. The fixture builds a hub and a signed-out profile, a gate click
 * brings up the dialog, and the dialog's buttons change the profile. The hub keeps the gate it was
 * waiting for as pending until a sign-in succeeds.
 */
#include "ui/startup/LoginDialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "support/TestWorld.h"
#include "ui/menu/MainController.h"
#include "ui/menu/MenuGates.h"

namespace {

TEST(SignIn, KeepsOneAccountPerDeviceAndRefusesWhatItCannotDo) {
    TestWorld world;
    services::SignIn& signIn = services::SignIn::Get();
    services::Result<std::string> first = signIn.SignInWith(services::SignIn::SocialNetwork);
    ASSERT_TRUE(first) << first.Message();
    // A second provider must still give the first account, so the value is compared as well as the
    // success.
    services::Result<std::string> again = signIn.SignInWith(services::SignIn::GamesService);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value(), first.Value());
    EXPECT_EQ(services::Platform::Get().preferences()->GetString(services::SignIn::kAccountKey),
              first.Value());

    EXPECT_FALSE(signIn.SignInWith(0));
    EXPECT_FALSE(signIn.SignInWith(5));
    // Declining wins over the stored account: this same call succeeded above.
    signIn.SetDeclining(true);
    EXPECT_FALSE(signIn.SignInWith(services::SignIn::SocialNetwork));
}

struct GateSignIn : ::testing::Test {
    TestWorld world;
    GameManager& profile = GameManager::Get();
    MainController* hub = nullptr;

    GateSignIn() {
        services::Platform::Get().SetBackendUrl("");  // no back end: a configuration request fails at once
        hub = world.Create("Main")->AddComponent<MainController>();
        hub->pointMid = world.Create("PointMid");
        profile.levelTeam = 20;
        profile.isLogin = 0;
        profile.userId = "";
        world.Frame();
    }
    LoginDialog* Dialog() { return world.engine().FindObjectOfType<LoginDialog>(); }
};

TEST_F(GateSignIn, TheArenasSignInDialogSignsInAndOpensTheArenaGateAgain) {
    hub->OnclickArena();
    LoginDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->typeLogin, 1);
    EXPECT_EQ(dialog->_main.Get(), hub);

    dialog->OnclickLoginService();
    EXPECT_TRUE(ravude::ui::IsSignedIn(profile));
    EXPECT_EQ(profile.isLogin, services::SignIn::GamesService);
    // The dialog and the pending gate are checked only after frames have run, since the object's
    // removal need not be visible inside the click.
    world.Frames(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(hub->PendingSignIn());
    // The arena's configuration request ran (and found no back end); the chaos gate's lobby did not open.
    EXPECT_EQ(hub->LastMessage(), "Notification/CannotToSever");
}

TEST_F(GateSignIn, ARefusedSignInChangesNothingAndTheDialogClosesByEscape) {
    hub->OnclickWorldBoss();
    services::SignIn::Get().SetDeclining(true);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnclickLoginSocial();
    world.Frame();
    ASSERT_NE(Dialog(), nullptr) << "still open for another try";
    EXPECT_EQ(profile.isLogin, 0);
    EXPECT_EQ(profile.userId, "");
    // The refused try leaves the gate pending, so a later success in the same dialog still knows
    // where to go.
    EXPECT_EQ(hub->PendingSignIn(), ravude::ui::MenuMode::WorldBoss);

    ASSERT_TRUE(Dialog()->EscapeClosable());
    Dialog()->CloseByEscape();
    world.Frame();
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
