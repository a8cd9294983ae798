// The sign-in's back-end session and the title's restore of the cloud copy, against a real back end: two
// devices (two data folders) of one test account, the first registering its profile, the second fetching,
// comparing and restoring it; a copy that cannot be read whole changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "backend/BackendServer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "online/TestBackend.h"
#include "online/account/AccountSignIn.h"
#include "online/account/BackendSession.h"
#include "online/account/CloudRestore.h"
#include "online/account/LoginMenuDialog.h"
#include "online/persistence/CloudUpload.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/ProfileStore.h"
#include "online/persistence/SaveServer.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "services/SignIn.h"
#include "support/TestWorld.h"
#include "ui/startup/LoginController.h"
#include "ui/startup/LoginDialogs.h"

namespace {

// Frames until the condition holds, with a little real time for the back end to answer.
template <class Done>
bool FramesUntil(TestWorld& world, Done done) {
    // The condition is tested before each frame, so one that already holds runs no frame. The
    // limit is 3000 rounds of at least 1 ms, about three seconds or more, so a missing answer
    // fails the test instead of hanging it.
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Frame();
    }
    // The last frame may have met the condition after the loop's final test.
    return done();
}

// One device on the title scene, signing in through the back end as the named test account.
struct TitleDevice {
    // Owns the scene that title and dialog point into, so both pointers are good only as long as
    // this world lives.
    TestWorld world;
    LoginController* title = nullptr;
    LoginMenuDialog* dialog = nullptr;

    TitleDevice(const std::string& url, const std::string& account) {
        // Address and account are in place before the sign-in is installed and the scene loaded,
        // so nothing starts with the settings of an earlier device.
        services::Platform::Get().SetBackendUrl(url);
        engine::LaunchSettings::Get().testAccount = account;
        AccountSignIn::Install(world.engine());
        GameManager::Get().languageSave = "English";
        // A constructor cannot use the ASSERT macros, which return from the function. The dialog
        // stays null instead, and each test asserts on it before going on.
        if (!world.LoadScene("Login")) return;
        title = world.engine().FindObjectOfType<LoginController>();
        world.Frame();
        title->ShowDialogLogin();
        dialog = title->_dialogLogin->GetComponent<LoginMenuDialog>();
        world.Frame();
    }
    services::PreferencesStore& store() { return *services::Platform::Get().preferences(); }
    // Idle means only that the work has ended, well or badly: a refused sign-in settles too.
    // Whether a copy was fetched is told by the dialog's Record().
    bool Settle() {
        return FramesUntil(world, [this] { return dialog->CurrentStep() == LoginMenuDialog::Step::Idle; });
    }
    // A text missing from the layout reads "?", so a comparison with an expected value fails with
    // a message instead of following a null reference.
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "?"; }
};

// Lists the copy carries that the title's start leaves as they are (it completes the heroes for the route).
constexpr const char* kCarried[] = {"ItemBags", "ListMissionDaily", "ListMissionSystem", "ListSkinRavude"};

// Every test gets a back end started afresh by the fixture, which is why the first sign-in below
// finds no copy.
class TitleRestore : public online_test::BackendTest {};

TEST_F(TitleRestore, ANewDeviceFetchesComparesAndRestoresTheCopyTheFirstRegistered) {
    // Declared outside the block because it has to outlive the first device.
    std::map<std::string, std::string> sent;  // the first device's profile as its copy holds it
    {
        // The block ends the first device and its world before the second is built; the two share
        // nothing but the back end and what is kept in sent.
        TitleDevice first(server.Url(), "cloudtest");
        ASSERT_NE(first.dialog, nullptr);
        GameManager& p = GameManager::Get();
        // Set before the sign-in: with no copy on the back end, the profile as it stands at that
        // moment is what gets registered.
        p.levelTeam = 12;
        p.totalCoin = 3456;
        p.totalGem = 78;
        p.userName = "Alpha";
        PlayerRecords::Complete();  // heroes, missions and skins as a played profile has them
        first.dialog->ClickChoiceGoogleLoad();
        EXPECT_NE(first.dialog->CurrentStep(), LoginMenuDialog::Step::Idle)
            << "the sign-in waits for its reply";
        ASSERT_TRUE(first.Settle());
        ASSERT_TRUE(first.dialog->Record()) << "no copy yet: the device's profile was registered and fetched";
        EXPECT_EQ(p.isLogin, services::SignIn::GamesService);
        EXPECT_EQ(p.userId, "test_cloudtest");
        EXPECT_EQ(p.userGGId, "test_cloudtest");
        EXPECT_TRUE(first.dialog->_notiSave->activeSelf());
        EXPECT_EQ(TitleDevice::Shown(first.dialog->_levelServer), "Lv:12");
        // Coins are shown with a dot between thousands, so 3456 reads "3.456".
        EXPECT_EQ(TitleDevice::Shown(first.dialog->_coinServer), "3.456");
        EXPECT_EQ(TitleDevice::Shown(first.dialog->_nameServer), "Alpha");
        EXPECT_EQ(TitleDevice::Shown(first.dialog->_idServer), "ID: test_cloudtest");
        // Pairs of pointers to members, each applied to the same dialog. The copy was made from
        // this very profile, so the device's column and the cloud's must show the same text.
        for (auto [local, cloud] : {std::pair{&LoginMenuDialog::_levelLocal, &LoginMenuDialog::_levelServer},
                                    {&LoginMenuDialog::_coinLocal, &LoginMenuDialog::_coinServer},
                                    {&LoginMenuDialog::_diamondLocal, &LoginMenuDialog::_diamondServer},
                                    {&LoginMenuDialog::_nameLocal, &LoginMenuDialog::_nameServer}})
            EXPECT_EQ(TitleDevice::Shown(first.dialog->*local), TitleDevice::Shown(first.dialog->*cloud));
        for (const char* list : kCarried) sent[list] = ProfileStore::RecordListText(list);
    }

    TitleDevice second(server.Url(), "cloudtest");
    ASSERT_NE(second.dialog, nullptr);
    GameManager& p = GameManager::Get();
    // Level, coins and name differ from the copy's 12, 3456 and "Alpha", so the two columns can be
    // told apart and a restore is visible.
    p.levelTeam = 1;
    p.totalCoin = 5;
    p.userName = "Beta";
    // A mail of this device's own, there to show that the restore empties the mail box.
    MailBox::Get().listMail.push_back(std::make_shared<MailSystem>());
    // The other service's button, but the same test account: the copy found is the same one, while
    // the sign-in kind and the id field it fills are different.
    second.dialog->ClickChoiceFacebookLoad();
    ASSERT_TRUE(second.Settle());
    ASSERT_TRUE(second.dialog->Record());
    EXPECT_EQ(TitleDevice::Shown(second.dialog->_levelLocal), "Lv:1");
    EXPECT_EQ(TitleDevice::Shown(second.dialog->_levelServer), "Lv:12");
    EXPECT_EQ(TitleDevice::Shown(second.dialog->_nameLocal), "Beta");
    EXPECT_EQ(TitleDevice::Shown(second.dialog->_nameServer), "Alpha");
    EXPECT_EQ(p.levelTeam, 1) << "nothing is restored before the player confirms twice";

    // Two steps: ConfirmNotice only brings up the second question, and Confirm then writes the
    // copy into the profile.
    second.dialog->ConfirmNotice();
    EXPECT_TRUE(second.dialog->_confirmSave->activeSelf());
    second.dialog->Confirm();
    EXPECT_EQ(p.levelTeam, 12);
    EXPECT_EQ(p.totalCoin, 3456);
    EXPECT_EQ(p.totalGem, 78);
    EXPECT_EQ(p.userName, "Alpha");
    for (const char* list : kCarried) EXPECT_EQ(ProfileStore::RecordListText(list), sent[list]) << list;
    EXPECT_EQ(p.isLogin, services::SignIn::SocialNetwork) << "the sign-in kind is this device's own";
    EXPECT_EQ(p.userFBId, "test_cloudtest");
    EXPECT_TRUE(MailBox::Get().listMail.empty());
    // The first device's registration is the only write to this copy, which is therefore still at
    // revision 1.
    EXPECT_EQ(CloudUpload::LinkedRevision(second.store(), "test_cloudtest"), 1)
        << "linked to the copy it restored, so its uploads continue it";
    // The scene change asked for by the restore shows only after another frame.
    second.world.Frame();
    EXPECT_EQ(second.world.engine().scenes().activeScene(), "Loading");

    // The restore flag and the profile's sign-in kind are two keys: the arrival's save keeps both.
    ASSERT_TRUE(FramesUntil(second.world, [&] { return second.store().HasKey("isLogin"); }));
    // The key made by PlainKeySpace is the restore flag, here 1, and the bare "isLogin" holds the
    // sign-in kind. Were they one key, the later save would overwrite the flag with the kind.
    EXPECT_EQ(second.store().GetInt(PlainKeySpace::Key("isLogin")), 1);
    EXPECT_EQ(std::string(LoginController::kIsLoginKey), PlainKeySpace::Key("isLogin"));
    EXPECT_EQ(second.store().GetInt("isLogin"), services::SignIn::SocialNetwork);
}

TEST_F(TitleRestore, SignInFailuresChangeNothingAndKeepTheDialogOpen) {
    // A back end that takes no test accounts refuses the sign-in; a declined platform sign-in never asks.
    backend::BackendServer strict;
    // Started with its default options, without the testAccounts switch that the fixture's server
    // has.
    ASSERT_TRUE(strict.Start()) << strict.LastError();
    struct Case {
        const char* name;
        std::string url;
        bool declining;
    };
    // Each case fails in one place only: the first device signs in but its back end refuses, the
    // second has a willing back end but declines on its own side.
    for (const Case& c : {Case{"refused by the back end", strict.Url(), false},
                          Case{"declined on the device", server.Url(), true}}) {
        SCOPED_TRACE(c.name);
        TitleDevice device(c.url, "cloudtest");
        ASSERT_NE(device.dialog, nullptr);
        // Set in both cases, false included, so neither depends on what the one before left
        // behind.
        services::SignIn::Get().SetDeclining(c.declining);
        device.dialog->ClickChoiceGoogleLoad();
        ASSERT_TRUE(device.Settle());
        EXPECT_EQ(GameManager::Get().isLogin, 0);
        EXPECT_EQ(GameManager::Get().userId, "");
        EXPECT_FALSE(device.dialog->Record());
        EXPECT_FALSE(BackendSession::Get().SignedIn());
        EXPECT_TRUE(device.dialog->gameObject()->activeSelf());
        device.dialog->Confirm();  // nothing fetched: nothing restored
        EXPECT_EQ(device.store().GetInt(LoginController::kIsLoginKey), 0);
    }
}

TEST_F(TitleRestore, TheMenuSignInDialogWaitsForTheBackEndAndRecordsTheAccount) {
    TestWorld world;
    services::Platform::Get().SetBackendUrl(server.Url());
    engine::LaunchSettings::Get().testAccount = "menu";
    AccountSignIn::Install(world.engine());
    // An id from before, so that a sign-in through the social network that also wrote this field
    // would be noticed.
    GameManager::Get().userGGId = "earlier";
    engine::Ref<LoginDialog> dialog =
        world.Spawn<LoginDialog>(BrackwynGames::Util::ResourcePath::ToContent(LoginDialog::kTemplate));
    ASSERT_TRUE(dialog);
    world.Frame();
    dialog->OnclickLoginSocial();
    EXPECT_TRUE(dialog->Waiting());
    EXPECT_EQ(GameManager::Get().isLogin, 0) << "nothing recorded before the back end answered";
    // The reference turns false once the dialog's object is gone, so the wait ends whether the
    // dialog closes itself or merely stops waiting. It is tested first, before the dialog is used.
    ASSERT_TRUE(FramesUntil(world, [&] { return !dialog || !dialog->Waiting(); }));
    EXPECT_EQ(GameManager::Get().isLogin, services::SignIn::SocialNetwork);
    EXPECT_EQ(GameManager::Get().userId, "test_menu");
    EXPECT_EQ(GameManager::Get().userFBId, "test_menu");
    EXPECT_EQ(GameManager::Get().userGGId, "earlier") << "the other service's id stays";
    EXPECT_EQ(BackendSession::Get().UserId(), "test_menu");
}

// A copy whose parts cannot all be read restores none of them.
TEST(CloudRestoreApply, ACopyThatCannotBeReadWholeChangesNothing) {
    TestWorld world;
    GameManager::Get().totalCoin = 10;
    GameManager::Get().userName = "Device";
    SaveServer::UserRecord good;
    // Starts from the fields the game itself would send for this profile, so every part is
    // readable and each case below spoils just one.
    for (const auto& [key, value] : SaveServer::ProfileForm("SetUserData", "test_x"))
        good.fields[key] = value;
    good.fields["userName"] = "Cloud";
    good.revision = 4;
    // standardData is JSON kept as text inside the field: it has to be parsed, changed and written
    // back as text.
    nlohmann::json standard = nlohmann::json::parse(good["standardData"]);
    standard["totalCoin"] = 999;
    good.fields["standardData"] = standard.dump();

    struct Case {
        const char* field;
        std::string text;
    };
    // The broken part is not always the first. With a bad heroInfo, say, standardData still
    // carries 999 coins, so a restore that wrote part by part would already have changed the
    // device's 10 before it met the fault.
    for (const Case& c : {Case{"standardData", ""}, Case{"standardData", "[1,2]"},
                          Case{"standardData", R"({"totalCoin":"many"})"}, Case{"eventSpecial", "{"},
                          Case{"heroInfo", "not a list"}, Case{"newMonster", R"({"Items":["x"]})"}}) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        SaveServer::UserRecord broken = good;
        broken.fields[c.field] = c.text;
        // The profile is compared as one text, so a change to any field in it shows, not just to
        // the coins and the name.
        const std::string before = ProfileStore::ProfileJson();
        EXPECT_FALSE(CloudRestore::Apply(broken));
        EXPECT_EQ(ProfileStore::ProfileJson(), before);
    }

    // Empty list fields keep the device's lists; the rest is written.
    const std::string heroes = ProfileStore::RecordListText("ListHeroInfo");
    // An empty heroInfo is accepted where an empty standardData was refused above: a list may be
    // absent, the standard data may not.
    SaveServer::UserRecord bare = good;
    bare.fields["heroInfo"] = "";
    ASSERT_TRUE(CloudRestore::Apply(bare));
    EXPECT_EQ(GameManager::Get().totalCoin, 999);
    EXPECT_EQ(GameManager::Get().userName, "Cloud");
    EXPECT_EQ(ProfileStore::RecordListText("ListHeroInfo"), heroes);
}

}  // namespace
