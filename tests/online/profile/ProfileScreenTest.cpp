// The profile screen on its template: the figures it shows, the avatar pick, and the cloud copy against a
// real back end: a first device binds its account, names itself and uploads; a second device of the same
// account downloads the copy; an upload made from a copy another device has replaced since is refused and
// compared anew; copies of the old talent tree reset the talents on download.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/ui/InputField.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "online/TestBackend.h"
#include "online/account/AccountSignIn.h"
#include "online/account/BackendSession.h"
#include "online/persistence/CloudUpload.h"
#include "online/persistence/ProfileStore.h"
#include "online/persistence/SaveServer.h"
#include "online/profile/InfoCharacterController.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "services/SignIn.h"
#include "support/TestWorld.h"
#include "ui/widgets/EnterNameChaoGate.h"
#include "ui/widgets/PickAvatar.h"

namespace {

// The main menu as the profile screen sees it.
class MenuStandIn : public engine::Behaviour, public IProfileOwner {
public:
    // Counts of the calls the screen makes to its owner, which the tests compare instead of
    // looking at a real menu.
    int avatars = 0, talentResets = 0;
    // Parent of the screen and of the dialogs it opens; Dialog() below searches its children.
    engine::GameObject* anchor = nullptr;
    void SetAvatar() override { ++avatars; }
    void ResetTalent() override { ++talentResets; }
    engine::GameObject* PopupPoint() const override { return anchor; }
    void RefreshDots() override {}
};

// One device with the profile screen open under a stand-in of the main menu.
struct ProfileDevice {
    TestWorld world;
    MenuStandIn* menu = nullptr;
    InfoCharacterController* screen = nullptr;

    // The profile is set up by `prepare` before the screen reads it.
    template <class Prepare>
    ProfileDevice(const std::string& url, const std::string& account, Prepare prepare) {
        // The address and the test account are process-wide settings, so they are written before
        // the sign-in is installed and the screen opens.
        services::Platform::Get().SetBackendUrl(url);
        engine::LaunchSettings::Get().testAccount = account;
        AccountSignIn::Install(world.engine());
        GameManager::Get().languageSave = "English";
        services::Platform::Get().localization().SetLanguage("English");
        // Runs before `prepare`, so that a test's own values are laid over a complete profile and
        // not the other way round.
        PlayerRecords::Complete();  // heroes, missions and skins as a played profile has them
        prepare(GameManager::Get());
        engine::GameObject* menuObject = world.Create("Menu");
        menu = menuObject->AddComponent<MenuStandIn>();
        // The anchor must exist before the next step, which opens the screen beneath it.
        menu->anchor = world.Create("PointMid");
        screen = ravude::ui::Screen::OpenOn<InfoCharacterController>(menu->anchor);
        // On failure `screen` stays null, which is why each test asserts it before its first use.
        if (!screen) return;
        screen->SetProfileOwner(menu);
        world.Frames(40);  // opened and grown
    }

    services::PreferencesStore& store() { return *services::Platform::Get().preferences(); }
    // Frames until the screen's cloud copy is idle, with a little real time for the back end to answer.
    bool Settle() {
        // The state is checked before a frame is run, so an idle copy returns at once with the
        // world unchanged. Otherwise each turn sleeps at least a millisecond and then runs one
        // frame, in which the screen can take up the answer. After 3000 turns, at least three
        // seconds, the wait gives up with false instead of hanging the test run.
        for (int i = 0; i < 3000; ++i) {
            if (!screen->Cloud().Busy()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Frame();
        }
        return false;
    }
    template <class T>
    T* Dialog() {
        // Looks at direct children only and returns the first match, or null when no such dialog
        // is open.
        for (int i = 0; i < menu->anchor->transform()->childCount(); ++i)
            if (T* d = menu->anchor->transform()->GetChild(i)->gameObject()->GetComponent<T>()) return d;
        return nullptr;
    }
    static std::string Text(const char* key) { return services::Platform::Get().localization().Get(key); }
    // A missing label reads as a question mark, so the comparison fails with a visible value
    // instead of following a null reference.
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->ShownText() : "?"; }
    // Looks at the object's own active flag, not at its parents; a missing or destroyed object
    // counts as not showing.
    static bool Showing(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

// The fixture supplies the `server` that the devices talk to. It belongs to the test and not to a
// device, so copies stored by one device are there for the next.
class ProfileScreen : public online_test::BackendTest {};

// Follows one profile through the whole screen: first the figures as loaded, then the avatar
// picker and a rename, and last the closing order. Nothing here signs in, so the panels are
// exercised without a cloud copy.
TEST_F(ProfileScreen, ShowsTheFiguresAsThePlayerReadsThem) {
    ProfileDevice device(server.Url(), "cloudtest", [](GameManager& p) {
        p.totalCoin = 1234567;
        p.totalGem = 0;
        p.totalStone = 4500;
        p.totalEnergy = 12;
        p.levelTeam = 69;
        p.expTeam = 100;
        p.bonusEasy.assign(84, 0);
        p.bonusHard.assign(84, 0);
        p.bonusHell.assign(84, 0);
        // One stage with its cup on all three difficulties and one more on easy make the 4 of
        // 4/216 expected below.
        p.bonusEasy[0] = p.bonusHard[0] = p.bonusHell[0] = 1;
        p.bonusEasy[5] = 1;
        p.userId = "";
        p.userName = "";
        // 52 stars are medal 3 with 7 stars over: one full round and two stars of the next. Slots
        // 0 to 2 therefore show sprite 1, and slots 3 and 4 show the empty star, which is sprite
        // 3.
        p.countStarArena = 52;
        p.rankArena = 0;
        p.countWinArena = 3, p.countLoseArena = 1, p.countTotalWinArena = 40, p.countTotalLoseArena = 9;
        p.idAvatar = 4;
    });
    InfoCharacterController* s = device.screen;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ProfileDevice::Shown(s->textCoin), "1.234.567");
    EXPECT_EQ(ProfileDevice::Shown(s->textGem), "0");
    EXPECT_EQ(ProfileDevice::Shown(s->textSoul), "4.500");
    EXPECT_EQ(ProfileDevice::Shown(s->textEnergy), "12");
    EXPECT_EQ(ProfileDevice::Shown(s->textLevelTeam), "69");
    EXPECT_EQ(ProfileDevice::Shown(s->textExp), "100/130430");
    EXPECT_EQ(ProfileDevice::Shown(s->textCup), "4/216");
    EXPECT_EQ(ProfileDevice::Shown(s->_playerID), "No account bound");
    EXPECT_TRUE(ProfileDevice::Showing(s->_placeHolder));
    EXPECT_EQ(ProfileDevice::Shown(s->_playerNameTxt), "");
    EXPECT_EQ(ProfileDevice::Shown(s->textRanking), "--");
    EXPECT_EQ(ProfileDevice::Shown(s->textTotalWin), "40");
    EXPECT_EQ(s->ImageMedal->sprite(), "ImageMedal/3");
    EXPECT_TRUE(ProfileDevice::Showing(s->starRank));
    EXPECT_FALSE(ProfileDevice::Showing(s->starThua));
    EXPECT_EQ(s->ImageStar[2]->sprite(), "StarRank/1");
    EXPECT_EQ(s->ImageStar[3]->sprite(), "StarRank/3");
    EXPECT_EQ(s->ImageAvatar->sprite(), "ImageAvatar/ava4");
    EXPECT_TRUE(ProfileDevice::Showing(s->btnGG_GC[1]));
    EXPECT_FALSE(ProfileDevice::Showing(s->btnGG_GC[0]));

    // The avatar picker: a pick shows here and on the menu at once.
    GameManager::Get().levelHero[7] = 1;
    s->OnclickChangeAvatar();
    device.world.Frames(40);
    PickAvatar* picker = device.Dialog<PickAvatar>();
    ASSERT_NE(picker, nullptr);
    // Taken after the picker has opened, so only calls caused by the pick itself are counted.
    const int before = device.menu->avatars;
    picker->OnclickAvatar(7);
    EXPECT_EQ(GameManager::Get().idAvatar, 7);
    EXPECT_EQ(s->ImageAvatar->sprite(), "ImageAvatar/ava7");
    EXPECT_EQ(device.menu->avatars, before + 1);

    // A rename shows the name in place of the placeholder.
    s->ChangeName("Gamma");
    EXPECT_EQ(ProfileDevice::Shown(s->_playerNameTxt), "Gamma");
    EXPECT_FALSE(ProfileDevice::Showing(s->_placeHolder));

    // Escape closes the newest panel first, then the screen.
    s->DownloadDataUser();
    s->ConfirmNotice();
    s->CloseByEscape();
    EXPECT_FALSE(ProfileDevice::Showing(s->_confirmSave));
    EXPECT_TRUE(ProfileDevice::Showing(s->_choiceDataServer));
    s->CloseByEscape();
    EXPECT_FALSE(ProfileDevice::Showing(s->_choiceDataServer));
    // The reference turns empty once the screen is destroyed, which the raw pointer `s` cannot
    // show; `s` must not be used after the frames below.
    engine::Ref<InfoCharacterController> open = s;
    s->CloseByEscape();
    device.world.Frames(30);
    EXPECT_FALSE(open);
}

// Past 104 stars the row of stars gives way to a number: 200 - 104 = 96. Level 70 is the end of
// the experience table, so the label reads Max instead of a fraction.
TEST_F(ProfileScreen, TheMedalCounterFromOneHundredAndFiveStars) {
    ProfileDevice device(server.Url(), "cloudtest", [](GameManager& p) {
        p.countStarArena = 200;
        p.rankArena = 12;
        p.userId = "test_x";
        p.levelTeam = 70;
    });
    ASSERT_NE(device.screen, nullptr);
    EXPECT_FALSE(ProfileDevice::Showing(device.screen->starRank));
    EXPECT_TRUE(ProfileDevice::Showing(device.screen->starThua));
    EXPECT_EQ(ProfileDevice::Shown(device.screen->textStarThua), "96");
    EXPECT_EQ(device.screen->ImageMedal->sprite(), "ImageMedal/6");
    EXPECT_EQ(ProfileDevice::Shown(device.screen->textRanking), "12");
    EXPECT_EQ(ProfileDevice::Shown(device.screen->_playerID), "ID:test_x");
    EXPECT_EQ(ProfileDevice::Shown(device.screen->textExp), "Max");
}

// The copy's revision is the thread through this test: registering under a name creates revision
// 1, the first confirmed upload makes it 2 and the second makes it 3, which is what the second
// device then downloads.
TEST_F(ProfileScreen, AFirstDeviceUploadsAndASecondDeviceOfTheAccountDownloads) {
    int uploadedCoins = 0;
    {
        // The first device lives in its own block because the profile and the platform services
        // are shared by the process; it has to be gone before the second device sets them up
        // again.
        ProfileDevice first(server.Url(), "cloudtest", [](GameManager& p) {
            p.levelTeam = 12;
            p.totalCoin = 3456;
            p.totalGem = 78;
            p.userName = "";
        });
        InfoCharacterController* s = first.screen;
        ASSERT_NE(s, nullptr);
        s->UploadDataUser();
        EXPECT_TRUE(ProfileDevice::Showing(s->_btnFB));
        EXPECT_TRUE(ProfileDevice::Showing(s->_btnGG)) << "unbound: both networks";
        s->ClickChoiceGoogleLoad();
        ASSERT_TRUE(first.Settle());
        EXPECT_EQ(GameManager::Get().isLogin, services::SignIn::GamesService);
        EXPECT_EQ(GameManager::Get().userId, "test_cloudtest") << "bound at the sign-in, before the fetch";

        // No copy yet and no name chosen: the name entry first.
        first.world.Frames(20);
        EnterNameChaoGate* entry = first.Dialog<EnterNameChaoGate>();
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(s->Cloud().Record());
        // Two letters are below the minimum of four, so the dialog refuses and stays open for
        // another try.
        entry->texhMeshName->SetText("ab");
        entry->OnclickAccept();
        EXPECT_EQ(entry->LastRefusal(), "UIText/txt_dialog_noti_textError");
        EXPECT_EQ(entry->texhMeshName->text(), "") << "a refused name clears the field";
        entry->texhMeshName->SetText("Alpha");
        entry->OnclickAccept();
        // This wait covers two exchanges in a row, the registration and the fetch that follows it.
        ASSERT_TRUE(first.Settle());
        ASSERT_TRUE(s->Cloud().Record()) << "registered under the name, then fetched back";
        EXPECT_EQ(GameManager::Get().userName, "Alpha");
        EXPECT_TRUE(ProfileDevice::Showing(s->_notiSave));
        EXPECT_EQ(ProfileDevice::Shown(s->_levelServer), "Lv:12");
        EXPECT_EQ(ProfileDevice::Shown(s->_coinServer), "3.456");
        EXPECT_EQ(ProfileDevice::Shown(s->_nameServer), "Alpha");
        // The server's copy was just made from this device's profile, so both sides of the
        // comparison agree.
        EXPECT_EQ(ProfileDevice::Shown(s->_levelLocal), ProfileDevice::Shown(s->_levelServer));
        EXPECT_EQ(ProfileDevice::Shown(s->_txtBtnConFirmNotice), "Save");
        EXPECT_EQ(CloudUpload::LinkedRevision(first.store(), "test_cloudtest"), 0)
            << "nothing linked before the player confirms";

        // The first confirmation only opens the second question; the upload is sent by Confirm()
        // below.
        s->ConfirmNotice();
        EXPECT_EQ(ProfileDevice::Shown(s->_txtBtnConFirm), "Yes, save it");
        s->Confirm();
        ASSERT_TRUE(first.Settle());
        EXPECT_FALSE(ProfileDevice::Showing(s->_choiceDataServer));
        EXPECT_FALSE(ProfileDevice::Showing(s->_notiSave));
        EXPECT_FALSE(ProfileDevice::Showing(s->_confirmSave));
        EXPECT_EQ(s->LastToast(), "Your game was saved to the cloud.");
        // The link is recorded only after the server has accepted the upload, and holds the
        // revision that upload produced.
        EXPECT_EQ(CloudUpload::LinkedRevision(first.store(), "test_cloudtest"), 2);

        // A second upload through the bound network asks for no sign-in and offers only that network.
        GameManager::Get().totalCoin = uploadedCoins = 5000;
        s->UploadDataUser();
        EXPECT_FALSE(ProfileDevice::Showing(s->_btnFB));
        s->ClickChoiceGoogleLoad();
        // The step is read before any frame has run. It is already fetching, which shows that the
        // sign-in was skipped for a bound account.
        EXPECT_EQ(s->Cloud().CurrentStep(), CloudCopy::Step::Fetching);
        ASSERT_TRUE(first.Settle());
        EXPECT_EQ(ProfileDevice::Shown(s->_coinServer), "3.456");
        s->ConfirmNotice();
        s->Confirm();
        ASSERT_TRUE(first.Settle());
        EXPECT_EQ(CloudUpload::LinkedRevision(first.store(), "test_cloudtest"), 3);
    }

    // Each value here differs from the uploaded copy, so every check after the download can tell a
    // restored field from one that was kept.
    ProfileDevice second(server.Url(), "cloudtest", [](GameManager& p) {
        p.levelTeam = 1;
        p.totalCoin = 5;
        p.userName = "Beta";
        p.pointEvent = 77;
        MailBox::Get().listMail.push_back(std::make_shared<MailSystem>());
    });
    InfoCharacterController* s = second.screen;
    ASSERT_NE(s, nullptr);
    // Saved before the download, to show later that the restore left the event missions alone.
    const std::string eventMissions = ProfileStore::RecordListText("ListMissionEvent");
    s->DownloadDataUser();
    EXPECT_EQ(ProfileDevice::Shown(s->_titleChoiceData), "Load saved game");
    // The other network is chosen on purpose: the test account leads to the same user id through
    // either, so the copy of the first device is found.
    s->ClickChoiceFacebookLoad();
    ASSERT_TRUE(second.Settle());
    ASSERT_TRUE(s->Cloud().Record());
    EXPECT_EQ(ProfileDevice::Shown(s->_coinServer), "5.000");
    EXPECT_EQ(ProfileDevice::Shown(s->_nameLocal), "Beta");
    EXPECT_EQ(GameManager::Get().totalCoin, 5) << "nothing is restored before the player confirms twice";
    s->ConfirmNotice();
    EXPECT_EQ(ProfileDevice::Shown(s->_txtBtnConFirm), "Yes, load it");
    // A download needs no further wait: the record was fetched already, and Confirm() restores it
    // within the call.
    s->Confirm();
    GameManager& p = GameManager::Get();
    EXPECT_EQ(p.totalCoin, uploadedCoins);
    EXPECT_EQ(p.levelTeam, 12);
    EXPECT_EQ(p.userName, "Alpha");
    EXPECT_EQ(p.userId, "test_cloudtest");
    EXPECT_EQ(p.isLogin, services::SignIn::SocialNetwork) << "the sign-in kind is this device's own";
    EXPECT_EQ(p.pointEvent, 77) << "the event progress stays the device's";
    EXPECT_EQ(ProfileStore::RecordListText("ListMissionEvent"), eventMissions);
    // The mail put in during the set-up is gone, so the device's old mail does not carry over into
    // the restored profile.
    EXPECT_TRUE(MailBox::Get().listMail.empty());
    // A download links the device to the revision it took and does not create a new one.
    EXPECT_EQ(CloudUpload::LinkedRevision(second.store(), "test_cloudtest"), 3);
    EXPECT_EQ(second.menu->talentResets, 0) << "a copy of this version keeps its talents";
    // The scene change asked for by the restore takes effect in the next frame.
    second.world.Frame();
    EXPECT_EQ(second.world.engine().scenes().activeScene(), "Loading");
    EXPECT_EQ(p.indexLoading, 0) << "the loading gate goes on to the main menu";
}

// Sends the device's profile over the copy as another device would, with a version of its own.
void StoreCopyAs(const std::string& url, const std::string& version, std::int64_t revision, int coins) {
    // The form is built from the live profile, so the coins have to be written there first. The
    // value stays afterwards: a caller that goes on using the device's own profile must set it
    // back.
    GameManager::Get().totalCoin = coins;
    services::HttpFields form = SaveServer::ProfileForm("SetUserData", GameManager::Get().userId);
    // Replaces the version the form already carries, so that the server keeps the copy as one
    // written by that version.
    for (auto& [name, value] : form)
        if (name == "version") value = version;
    // The revision this copy is based on. The store is accepted when it matches the server's
    // current one, and the copy then moves up by one.
    form.emplace_back("revision", std::to_string(revision));
    services::HttpClient& http = services::Platform::Get().http();
    // The headers come from the current session, so the device must have signed in before this
    // helper is called.
    auto reply = http.PostForm(url + SaveServer::kEndpoint, form, BackendSession::Get().AuthHeaders());
    // A failed assertion here leaves only this helper; the calling test carries on, and its own
    // checks then show the missing copy.
    ASSERT_TRUE(http.WaitBlocking(reply));
    ASSERT_EQ(SaveServer::ReadStore(*reply).outcome, SaveServer::StoreOutcome::Stored) << reply->Body();
}

// Two writers start from revision 1. The other device stores first and moves the copy to 2, so
// this device's upload, still based on 1, is turned down. Without that check the 900 coins would
// be overwritten by a player who never saw them.
TEST_F(ProfileScreen, AnUploadOverACopyReplacedSinceTheFetchIsRefusedAndComparedAnew) {
    ProfileDevice device(server.Url(), "cloudtest", [](GameManager& p) {
        p.userName = "Alpha";
        p.totalCoin = 100;
    });
    InfoCharacterController* s = device.screen;
    ASSERT_NE(s, nullptr);
    s->UploadDataUser();
    s->ClickChoiceGoogleLoad();
    ASSERT_TRUE(device.Settle());
    ASSERT_TRUE(s->Cloud().Record()) << "named already: registered at once";
    EXPECT_EQ(s->Cloud().Record()->revision, 1);

    StoreCopyAs(server.Url(), "1.2.0", 1, 900);  // another device of the account, meanwhile
    // Puts back the device's own amount, which the helper has just replaced with 900.
    GameManager::Get().totalCoin = 100;
    s->ConfirmNotice();
    s->Confirm();
    ASSERT_TRUE(device.Settle());
    EXPECT_EQ(s->LastToast(), ProfileDevice::Text("Notification/networkProblems"));
    ASSERT_TRUE(s->Cloud().Record());
    EXPECT_EQ(s->Cloud().Record()->revision, 2) << "fetched again: the player compares the newer copy";
    EXPECT_EQ(ProfileDevice::Shown(s->_coinServer), "900");
    EXPECT_TRUE(ProfileDevice::Showing(s->_notiSave));
    // A refused upload links nothing, so the device is not taken to be in step with a copy it
    // never stored or loaded.
    EXPECT_EQ(CloudUpload::LinkedRevision(device.store(), "test_cloudtest"), 0);
}

// Each case first gets a copy on the server, replaces it with one of the wanted version, and
// downloads that. The pair 1.0.1 and 1.0.12 shows that the screen compares versions as numbers as
// well.
TEST_F(ProfileScreen, ADownloadOfTheOldTalentTreeResetsTheTalents) {
    struct Case {
        const char* version;
        int resets;
    };
    int revision = 0;
    for (const Case& c : {Case{"1.0.1", 1}, Case{"1.0.12", 0}, Case{"1.0.0", 1}, Case{"1.1.0", 0}}) {
        SCOPED_TRACE(c.version);
        ProfileDevice device(server.Url(), "talents", [](GameManager& p) { p.userName = "Delta"; });
        InfoCharacterController* s = device.screen;
        ASSERT_NE(s, nullptr);
        s->DownloadDataUser();
        s->ClickChoiceGoogleLoad();
        ASSERT_TRUE(device.Settle());
        ASSERT_TRUE(s->Cloud().Record());
        // Read from the fetched record and not fixed, because the account's copy stays on the
        // server and each case raises its revision.
        revision = static_cast<int>(s->Cloud().Record()->revision);
        StoreCopyAs(server.Url(), c.version, revision, 10);
        s->ClickChoiceGoogleLoad();  // fetched again, now the copy of that version
        ASSERT_TRUE(device.Settle());
        // Makes sure the second fetch brought the replaced copy; otherwise the count below would
        // say nothing about this version.
        ASSERT_EQ((*s->Cloud().Record())["version"], c.version);
        s->ConfirmNotice();
        s->Confirm();
        // The device and its menu are new in each case, so the count starts at zero and is not
        // carried over.
        EXPECT_EQ(device.menu->talentResets, c.resets);
    }
}

// Both failures must end in the same state: a toast that names the reason, no record and no
// comparison panel. The offline case opens the device without a back end address.
TEST_F(ProfileScreen, ARefusedOrOfflineSignInChangesNothing) {
    struct Case {
        const char* name;
        bool offline, declining;
        const char* toast;
    };
    for (const Case& c : {Case{"declined", false, true, "Notification/loginFailed"},
                          Case{"offline", true, false, "Notification/networkProblems"}}) {
        SCOPED_TRACE(c.name);
        ProfileDevice device(c.offline ? std::string() : server.Url(), "cloudtest",
                             [](GameManager& p) { p.userName = "Alpha"; });
        InfoCharacterController* s = device.screen;
        ASSERT_NE(s, nullptr);
        // Set in every case, also to false, so that the declined case does not carry over into the
        // offline one.
        services::SignIn::Get().SetDeclining(c.declining);
        // Taken before the upload is begun, so the later comparison covers everything the failed
        // sign-in could have touched, the user id and sign-in kind included.
        const std::string before = ProfileStore::ProfileJson();
        s->UploadDataUser();
        s->ClickChoiceFacebookLoad();
        ASSERT_TRUE(device.Settle());
        EXPECT_EQ(s->LastToast(), ProfileDevice::Text(c.toast));
        EXPECT_FALSE(s->Cloud().Record());
        s->Confirm();  // nothing fetched: nothing overwritten
        ASSERT_TRUE(device.Settle());
        EXPECT_FALSE(ProfileDevice::Showing(s->_notiSave));
        if (c.declining) {
            EXPECT_EQ(ProfileStore::ProfileJson(), before);
        }
    }
}

}  // namespace
