// The chaos gate's and the world boss's screens on a back end of the test's own: the chaos-gate result
// posts the run and shows its board only once stored; the world-boss result credits its reward, posts the
// damage and offers the retry when the post fails, every post of one fight carrying that fight's one id; the
// world-boss lobby opens the bosses of the day and refuses a start in order, spending only the boss's key;
// the picker shows the chosen hero's figure; the rank boards fill a row per ranked player (with the
// country's flag) and list what each band of ranks earns; the chaos-gate lobby registers a new player with
// the place the country and time-zone lookup answers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "online/TestBackend.h"
#include "online/account/BackendSession.h"
#include "online/ranked/ChaoGateController.h"
#include "online/ranked/ChaosGateRules.h"
#include "online/ranked/PickHeroWorldBoss.h"
#include "online/ranked/RankRewardBoard.h"
#include "online/ranked/RankWorldBoss.h"
#include "online/ranked/RankedRecords.h"
#include "online/ranked/ShopChaoGateController.h"
#include "online/ranked/SystemClearChaoGate.h"
#include "online/ranked/SystemClearWorldBoss.h"
#include "online/ranked/WorldBossController.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/widgets/DialogInfoMode.h"

namespace {

// Frames until the condition holds, with a little real time for the back end to answer.
template <class Done>
bool RankedFramesUntil(TestWorld& world, Done done) {
    // The condition is tested before each frame, so one that already holds costs no frame. With a
    // sleep of at least a millisecond per round, a wait that never succeeds gives up after three
    // seconds or somewhat more.
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        // World time moves by frames, but the back end answers in real time. Without the sleep the
        // frames could run out before a reply arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Frame();
    }
    // The last frame may have brought the condition about, so it is tested once more.
    return done();
}

// The screens name their templates as resources, while Spawn is given the content path.
std::string Path(const char* resource) {
    return BrackwynGames::Util::ResourcePath::ToContent(resource);
}

std::string Shown(const engine::Ref<engine::Text>& text) {
    return text ? text->text() : "<none>";
}

// Signs a player in against the test's own server and offers blocking calls to it, so a test can
// prepare or check the stored state without going through the screen under test.
class RankedScreens : public online_test::BackendTest {
protected:
    // The base class comes first because NewWorld needs the server's address.
    void SetUp() override {
        BackendTest::SetUp();
        NewWorld();
    }
    // A fresh engine signed in to the test's back end, with a player of three heroes and a team of one.
    void NewWorld() {
        // The old world must be gone before the next one is built. Assigning directly would
        // construct the new one while the old still lives.
        world.reset();
        world = std::make_unique<TestWorld>();
        // The server is not restarted here, so records and boss damage from before a second
        // NewWorld are still there afterwards.
        services::Platform::Get().SetBackendUrl(server.Url());
        SignIn("test_ranked");
        GameManager& gm = GameManager::Get();
        gm.userName = "Ranked";
        // Level 0 means the hero is not owned. The three owned ones cover the bosses: hero 4 may
        // fight boss 0, hero 0 boss 1 and hero 5 boss 2.
        gm.levelHero.assign(18, 0);
        gm.levelHero[4] = 12;
        gm.levelHero[0] = gm.levelHero[5] = 20;
        gm.ravudeBattle = {4, -1, -1, -1};
    }
    // A failed ASSERT leaves only this helper and the calling test goes on, so a broken sign-in
    // also shows up in the checks that follow it.
    void SignIn(const std::string& account) {
        services::HttpClient& http = services::Platform::Get().http();
        auto started = BackendSession::Get().Start(http, server.Url(), account,
                                                   *services::Platform::Get().preferences());
        ASSERT_TRUE(started) << started.Message();
        // Start only sends the request. The session is ready after the reply has arrived and
        // Finish has accepted it.
        auto reply = started.Value();
        ASSERT_TRUE(http.WaitBlocking(reply));
        ASSERT_TRUE(BackendSession::Get().Finish(*reply)) << reply->Body();
        // The profile takes the id of the session, so what the screens send matches the signed-in
        // player.
        GameManager::Get().userId = BackendSession::Get().UserId();
    }
    // Waits without running frames, so the screens stand still meanwhile. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    std::string Call(std::shared_ptr<services::HttpRequest> request) {
        EXPECT_TRUE(services::Platform::Get().http().WaitBlocking(request));
        return request->Body();
    }
    // The call goes out for whoever is signed in at that moment; "more" adds the fields a
    // particular operation needs.
    std::string Endless(const char* op, const services::HttpFields& more = {}) {
        return Call(ranked::PostEndless(services::Platform::Get().http(), server.Url(), op,
                                        BackendSession::Get().UserId(), more));
    }
    // Creates a record with no cleared round. A new record holds one key, which the tests spend
    // with "DecreaseEnergy" before they post a run.
    void Register() {
        ASSERT_EQ(Endless("CreateUserDataEndless",
                          {{"userName", "Ranked"},
                           {"roundClear", "0"},
                           {"timeClear", "0"},
                           {"formation", ranked::FormationChaoGate::OfTeam(GameManager::Get()).Json()},
                           {"country", "de"},
                           {"timeZone", "Europe/Berlin"}}),
                  "1");
    }
    // An unreadable reply gives a default config. The tests therefore reach a boss with at(),
    // which throws for a missing one instead of reading past the end.
    ranked::ServerWorldBoss Config() {
        auto reply =
            services::Platform::Get().http().Get(server.Url() + "/WorldBossController.php?SeverConfig");
        return ranked::ParseServerWorldBoss(Call(reply)).value_or(ranked::ServerWorldBoss{});
    }

    // Held by pointer so that NewWorld can replace it in the middle of a test.
    std::unique_ptr<TestWorld> world;
};

// The screen's texts are checked first and then the record is read back from the server, so a
// board that shows figures which were not stored would fail.
TEST_F(RankedScreens, TheChaosGateResultPostsTheRunAndShowsItsBoardOnlyOnceStored) {
    Register();
    // The run is accepted only if a key was spent for it, so the test spends it as a start from
    // the lobby would.
    ASSERT_EQ(Endless("DecreaseEnergy"), "1");
    auto* result = world->Spawn<SystemClearChaoGate>(Path(SystemClearChaoGate::kTemplate));
    ASSERT_NE(result, nullptr);
    // In this mode the figure is the round reached, and the time is the run's length: 3725 seconds
    // read 1:02:05.
    result->SetUp({.mode = 2, .timeLeft = 3725, .figure = 35});
    ASSERT_TRUE(
        RankedFramesUntil(*world, [&] { return result->CurrentStep() == SystemClearChaoGate::Step::Shown; }));
    EXPECT_TRUE(result->board->activeSelf());
    EXPECT_EQ(Shown(result->textCurRound), "35");
    // The record stood at round 0, so this run is also the best one.
    EXPECT_EQ(Shown(result->textHightRound), "35");
    EXPECT_EQ(Shown(result->textTime), "1:02:05");
    EXPECT_EQ(Shown(result->textCoin), "26");
    const auto record = ranked::ParseChaoGateRecord(Call(ranked::GetUserDataEndless(
        services::Platform::Get().http(), server.Url(), BackendSession::Get().UserId())));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->roundClear, 35);
    EXPECT_EQ(record->timeClear, 3725);
}

// The order of the cases matters: both use the same account on the same server, so the case
// without a record has to come before the one that registers.
TEST_F(RankedScreens, AChaosGateRunTheBackEndRefusesOrThatHasNoRecordNeverShowsTheBoard) {
    struct Case {
        const char* what;
        bool registered;
    } cases[] = {{"no record", false}, {"no key was spent for the run", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        if (c.registered) Register();
        auto* result = world->Spawn<SystemClearChaoGate>(Path(SystemClearChaoGate::kTemplate));
        ASSERT_NE(result, nullptr);
        // The screen may destroy itself during the wait. A Ref turns false then, while the plain
        // pointer would be left dangling; the board is held the same way.
        engine::Ref<SystemClearChaoGate> screen(result);
        engine::Ref<engine::GameObject> board = result->board;
        result->SetUp({.mode = 2, .timeLeft = 200, .figure = 12});
        // Home at once without a record, a second after the refusal's notice otherwise.
        ASSERT_TRUE(RankedFramesUntil(
            *world, [&] { return !screen || screen->CurrentStep() == SystemClearChaoGate::Step::Leaving; }));
        // Without a record the screen is already gone, and after a refusal it is still there
        // showing its notice. So the screen exists exactly when the player is registered.
        EXPECT_NE(static_cast<bool>(screen), !c.registered);
        if (board) {
            EXPECT_FALSE(board->activeSelf());
        }
        // The server is asked as well: the refused run must not have changed the record, and for a
        // player without one the reply is "-1".
        const std::string stored = Call(ranked::GetUserDataEndless(
            services::Platform::Get().http(), server.Url(), BackendSession::Get().UserId()));
        if (c.registered) {
            EXPECT_EQ(ranked::ParseChaoGateRecord(stored).value_or(ranked::DataUserChaoGate{}).roundClear, 0);
        } else {
            EXPECT_EQ(stored, "-1");
        }
    }
}

// The reward belongs to the fight and is paid once in SetUp, whatever becomes of the post. The
// damage belongs to the server and may be sent several times, but it counts once per fight id.
TEST_F(RankedScreens, TheWorldBossResultCreditsItsRewardAndPostsTheDamageWithARetry) {
    GameManager& gm = GameManager::Get();
    gm.idWorldBoss = 1;
    gm.totalAncientToken = 0;
    gm.totalBlackPearl = 0;
    // The server sets the health, so the checks work with the difference from this value and not
    // with a fixed number.
    const double before = Config().dataBoss.at(1).currentHP;
    BackendSession::Get().SignOut();  // the first post is refused: no session
    auto* result = world->Spawn<SystemClearWorldBoss>(Path(SystemClearWorldBoss::kTemplate));
    ASSERT_NE(result, nullptr);
    // The figure is the damage here. With 225 of 300 seconds left the fight took 75, shown as
    // 01:15.
    result->SetUp({.mode = 7, .timeLeft = 225, .figure = 1'500'000});
    // The id is there as soon as SetUp returns, and it is kept here to compare with the one after
    // the retry.
    const std::string fight = result->FightId();
    EXPECT_EQ(fight.size(), 32u) << fight;
    EXPECT_EQ(Shown(result->textTime), "01:15");
    EXPECT_EQ(Shown(result->textDamage), "1500000");
    EXPECT_EQ(Shown(result->textMaterial), "x25");
    // The tokens are credited before any reply has come, so a failed post does not cost the player
    // the reward.
    EXPECT_EQ(gm.totalAncientToken, 25);
    EXPECT_EQ(gm.totalBlackPearl, 5);
    // The notice opens once the post has failed. The config can be read without a session, so the
    // health is compared while the player is still signed out.
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return result->Noti->activeSelf(); }));
    EXPECT_FALSE(result->Posted());
    EXPECT_EQ(Config().dataBoss.at(1).currentHP, before);

    SignIn("test_ranked");
    // Confirming the notice closes it and sends the post again, this time with a session.
    result->OnclickOk();
    EXPECT_FALSE(result->Noti->activeSelf());
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return result->Posted(); }));
    // Both attempts are counted, the refused one and the stored one.
    EXPECT_EQ(result->Posts(), 2);
    EXPECT_EQ(Config().dataBoss.at(1).currentHP, before - 1'500'000);
    EXPECT_EQ(gm.totalAncientToken, 25) << "the reward is paid once";
    EXPECT_EQ(result->FightId(), fight) << "a retry sends the fight's id again";

    // The counted post's reply lost on its way: the game's retry of the same fight adds nothing.
    EXPECT_EQ(Call(ranked::UpdateUserDamage(services::Platform::Get().http(), server.Url(), "test_ranked", 1,
                                            1'500'000, fight)),
              "1");
    // The same id was sent again and answered with "1", yet the health has not moved: the server
    // knows the fight and takes the damage off only once.
    EXPECT_EQ(Config().dataBoss.at(1).currentHP, before - 1'500'000);

    // The next fight's result makes an id of its own and counts.
    NewWorld();
    // This is set again after NewWorld, because the result screen takes the boss from the profile.
    GameManager::Get().idWorldBoss = 1;
    auto* next = world->Spawn<SystemClearWorldBoss>(Path(SystemClearWorldBoss::kTemplate));
    ASSERT_NE(next, nullptr);
    next->SetUp({.mode = 7, .timeLeft = 100, .figure = 40'000});
    EXPECT_NE(next->FightId(), fight);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return next->Posted(); }));
    // Both fights together: 1,500,000 + 40,000 = 1,540,000. This also shows that the server kept
    // the first one across the new world.
    EXPECT_EQ(Config().dataBoss.at(1).currentHP, before - 1'540'000);
}

// Each case hands the lobby a fixed reply and weekday, so the result does not depend on the day
// the test is run or on the server's bosses.
TEST_F(RankedScreens, TheWorldBossLobbyOpensTheBossesOfTheDayAndRefusesAStartInOrder) {
    GameManager& gm = GameManager::Get();
    // Boss 1 has no health left and bosses 0 and 2 can be fought. The boss list is JSON text
    // inside the JSON, as the back end sends it.
    const std::string reply =
        R"({"dataBoss":"{\"dataBoss\":[{\"maxHP\":1000,\"currentHP\":246.9},{\"maxHP\":1000,\"currentHP\":0},{\"maxHP\":1000,\"currentHP\":1000}]}","timeEndSeason":3000,"timeStartSeason":7000,"isOpen":1,"AndroidVersion":"1.1.0","IOSVersion":"1.1.0"})";
    struct Case {
        const char* what;
        int weekday;
        std::vector<int> keys;
        int hero, boss;
        std::string refusal;
    } cases[] = {
        {"Friday, boss 1 has fallen", 5, {1, 1, 1}, 0, 1, "Notification/bossDead"},
        {"Thursday, no key and no hero", 4, {0, 1, 1}, -1, 0, "UIText/txt_dialog_noti_notEnoughChaoKey"},
        {"Sunday, boss 2 with a hero of its medal", 0, {1, 1, 1}, 5, 2, ""},
    };
    // On Friday boss 1 is the open one and hero 0 fits it, so the start gets past key and hero and
    // stops at the fallen boss.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.key_worldBoss = c.keys;
        gm.indexLoading = 0;
        auto* lobby = world->Spawn<WorldBossController>(Path(WorldBossController::kTemplate));
        ASSERT_NE(lobby, nullptr);
        lobby->SetServerConfig(reply);
        lobby->SetDayOfWeek(c.weekday);
        world->Frame();
        // The 3000 minutes of the reply: two days are 2880, and the other 120 are two hours.
        EXPECT_EQ(Shown(lobby->_timeEndSeason), "Season ends in 2d 2h 0m");
        EXPECT_EQ(Shown(lobby->healthPercent[0]), "25%");
        EXPECT_EQ(Shown(lobby->textKey[0]), std::to_string(c.keys[0]) + "/1");
        // Friday preselects boss 1 and Thursday boss 0, so only the Sunday case has to tap: there
        // boss 0 is preselected and boss 2 wanted.
        if (lobby->SelectedBoss() != c.boss) lobby->OnclickSelectBoss(c.boss);
        EXPECT_EQ(lobby->SelectedBoss(), c.boss);
        // The hero is set after the boss, because selecting a boss clears a hero that may not
        // fight it.
        gm.idHrOtherMode = c.hero;
        lobby->OnclickStart();
        EXPECT_EQ(lobby->LastRefusal(), c.refusal);
        if (c.refusal.empty()) {
            EXPECT_EQ(gm.key_worldBoss, (std::vector<int>{1, 1, 0}));
            EXPECT_EQ(gm.indexLoading, 7);
            EXPECT_EQ(gm.idWorldBoss, 2);
        } else {
            // A refusal keeps the keys and starts no loading.
            EXPECT_EQ(gm.key_worldBoss, c.keys);
            EXPECT_EQ(gm.indexLoading, 0);
        }
        // The lobby is removed and a frame run before the next case, so that two lobbies do not
        // work on the same profile.
        engine::Destroy(lobby->gameObject());
        world->Frame();
    }
}

// Selecting a boss does two things at once: it sets the locks anew, and it clears a chosen hero
// who is now locked. Unowned heroes have no box at all, while locked ones stay visible but take no
// tap.
TEST_F(RankedScreens, ThePickerLocksOtherMedalsAndSelectingABossClearsAStaleChoice) {
    GameManager& gm = GameManager::Get();
    gm.key_worldBoss = {1, 1, 1};
    gm.idHrOtherMode = 0;  // medal 1
    auto* lobby = world->Spawn<WorldBossController>(Path(WorldBossController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    // Sunday opens all three bosses, which the test needs in order to move between boss 0 and boss
    // 2.
    lobby->SetDayOfWeek(0);
    world->Frame();
    PickHeroWorldBoss* picker = lobby->_pickHero.Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->skeletonHr);
    // This looks at the whole chain of parents, so a figure hidden through its container counts as
    // hidden too.
    auto figureShown = [&] { return picker->skeletonHr->gameObject()->activeInHierarchy(); };
    EXPECT_TRUE(picker->Shown(0));
    EXPECT_FALSE(picker->Shown(1)) << "an unowned hero has no box";
    EXPECT_EQ(gm.idHrOtherMode, -1) << "boss 0 was preselected; hero 0 may not fight it";
    EXPECT_FALSE(figureShown()) << "no hero chosen: no figure";
    // Under boss 0 the heroes 0 and 5 are locked and hero 4 is free, though all three are owned.
    EXPECT_TRUE(picker->Locked(5));
    EXPECT_TRUE(picker->Locked(0));
    EXPECT_FALSE(picker->Locked(4));
    picker->OnclickHero(5);
    EXPECT_EQ(gm.idHrOtherMode, -1) << "a locked hero takes no tap";
    // Boss 2 frees hero 5, so the tap that was ignored a moment ago now chooses it.
    lobby->OnclickSelectBoss(2);
    EXPECT_FALSE(picker->Locked(5));
    picker->OnclickHero(5);
    EXPECT_EQ(gm.idHrOtherMode, 5);
    EXPECT_EQ(Shown(picker->textChosen), GameManager::nameAllheroes[5]);
    EXPECT_TRUE(figureShown());
    lobby->OnclickSelectBoss(0);
    EXPECT_EQ(gm.idHrOtherMode, -1);
    EXPECT_FALSE(figureShown()) << "the stale choice's figure goes with it";
}

// Three players each hit boss 2 and none hits boss 0, so the first tab stays empty and the third
// gets exactly three rows.
TEST_F(RankedScreens, TheRankBoardShowsARowForEachRankedPlayerOfTheTab) {
    for (const char* player : {"test_a", "test_b", "test_c"}) {
        // Each post goes out under its own player's session, hence the new sign-in on every round.
        SignIn(player);
        ASSERT_EQ(Call(ranked::UpdateUserDamage(services::Platform::Get().http(), server.Url(), player, 2,
                                                1000, "")),
                  "1");
    }
    auto* board = world->Spawn<RankWorldBoss>(Path(RankWorldBoss::kTemplate));
    ASSERT_NE(board, nullptr);
    world->Frame();
    EXPECT_TRUE(RankedFramesUntil(*world, [&] { return board->Tab() == 0 && board->RowsShown() == 0; }));
    board->SwitchRankBoard(2);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return board->RowsShown() == 3; }));
    EXPECT_EQ(board->Tab(), 2);

    // The reward board lists the content's reward table, a row a band.
    const std::vector<ranked::RankBand> bands = ranked::WorldBossRankBands();
    ASSERT_FALSE(bands.empty());
    board->OnclickReward();
    EXPECT_TRUE(board->rewardBoard->activeSelf());
    ASSERT_TRUE(board->rewardTable);
    // The expected number comes from the same table the board reads, so a change to the content's
    // bands needs no change here.
    EXPECT_EQ(board->rewardTable->RowsShown(), static_cast<int>(bands.size()));
    // A second tap must not add the rows again.
    board->OnclickReward();
    EXPECT_EQ(board->rewardTable->RowsShown(), static_cast<int>(bands.size())) << "made once";
}

// The player already has a chosen name, so the lobby registers without asking and only has to come
// to rest before its dialogs are opened.
TEST_F(RankedScreens, TheChaosGateLobbysInformationAndRewardIconsOpenTheirDialogs) {
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !lobby->Busy(); }));
    lobby->ShowInfoChaosGate();
    world->Frame();
    auto* info = world->engine().FindObjectOfType<DialogInfoMode>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject()->activeInHierarchy());

    // The reward view: one row a band of the daily rank reward, each reward an icon that opens its dialog.
    lobby->OnclickViewReward();
    ASSERT_TRUE(lobby->_rewardBoard);
    const std::vector<ranked::RankBand> bands = chaos_gate::RankBands();
    EXPECT_EQ(lobby->_rewardBoard->RowsShown(), static_cast<int>(bands.size()));
    // The rows are named by their place from 0, so "Band0" is the band of rank 1.
    engine::Transform* first = lobby->_rewardBoard->rowParent->transform()->Find("Band0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Find("Ranks")->gameObject()->GetComponent<engine::Text>()->text(), "1");
    engine::Transform* icons = first->Find("Icons");
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->childCount(), 2) << "30 chaos coins and 20 gems";
    // No material dialog may be open yet; otherwise the one found after the tap would prove
    // nothing.
    ASSERT_EQ(world->engine().FindObjectOfType<DialogInfoMaterial>(), nullptr);
    auto* button = icons->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The tap goes through the button's own event, so the test covers the link from icon to dialog
    // and not just the dialog.
    button->onClick.Invoke();
    world->Frame();
    EXPECT_NE(world->engine().FindObjectOfType<DialogInfoMaterial>(), nullptr);
}

// Follows a new player through the lobby: the name is asked, the lookup and the registration bring
// one key, and the start spends that key on the server before the run loads.
TEST_F(RankedScreens, TheChaosGateLobbyAsksANewPlayersNameRegistersAndStartsARunOnTheBackEndsKey) {
    GameManager& gm = GameManager::Get();
    // With a name of this form the lobby asks for one before it registers, unlike the name the
    // fixture sets.
    gm.userName = "user_48213";
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    // Both conditions are needed: the name is asked only after the record request has been
    // answered, and the lobby has to be idle to take the name.
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return lobby->NameAsked() && !lobby->Busy(); }));
    EXPECT_EQ(Shown(lobby->TextKey), "0");
    // The registration sends the player's place as the country and time-zone lookup answers it (the
    // back end's stand-in places a German-speaking player in Germany).
    ASSERT_TRUE(services::Platform::Get().localization().SetLanguage("German"));
    lobby->AcceptName("Ranked");
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !lobby->Busy(); }));
    EXPECT_EQ(lobby->Keys(), 1);
    EXPECT_EQ(gm.userName, "Ranked");
    const auto record = ranked::ParseChaoGateRecord(Call(ranked::GetUserDataEndless(
        services::Platform::Get().http(), server.Url(), BackendSession::Get().UserId())));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->country, "de");
    EXPECT_EQ(record->timeZone, "Europe/Berlin");
    // The language goes back to English, and a frame runs before the label is read.
    services::Platform::Get().localization().SetLanguage("English");
    world->Frame();
    EXPECT_EQ(Shown(lobby->TextKey), "1");
    // The back end holds the one key: a start spends it there, and the run is loaded.
    gm.indexLoading = 0;
    // Loading waits for the server to confirm the key, so indexLoading changes some frames after
    // the tap and not during it.
    lobby->OnclickStart();
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return gm.indexLoading == 2; }));
    EXPECT_EQ(Endless("DecreaseEnergy"), "0") << "the key is spent";
}

// The server is stopped only after the name has been asked. The lobby has thus opened normally,
// and the failure falls on the lookup that follows the name.
TEST_F(RankedScreens, AChaosGateRegistrationWhoseLookupGetsNoAnswerClosesTheLobby) {
    GameManager::Get().userName = "user_48213";
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return lobby->NameAsked() && !lobby->Busy(); }));
    server.Stop();
    engine::Ref<ChaoGateController> screen(lobby);
    lobby->AcceptName("Ranked");
    // The lobby may be destroyed already or only marked as gone, so both count. The check below
    // also allows for a screen that no longer exists.
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !screen || screen->Gone(); }));
    EXPECT_EQ(screen ? screen->Keys() : 0, 0) << "nothing registered";
}

// Registering gives the one key and the call after it spends it, so the lobby opens with none. The
// team is emptied too, so both conditions for a start are missing.
TEST_F(RankedScreens, AChaosGateStartWithoutAKeyOrTeamSendsNothing) {
    Register();
    ASSERT_EQ(Endless("DecreaseEnergy"), "1");
    GameManager& gm = GameManager::Get();
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !lobby->Busy(); }));
    EXPECT_EQ(lobby->Keys(), 0);
    gm.ravudeBattle = {-1, -1, -1, -1};
    lobby->OnclickStart();
    // Checked right after the tap, with no frame between: a request under way would show the lobby
    // as busy.
    EXPECT_FALSE(lobby->Busy()) << "no key: notice 24 and no call";
    EXPECT_EQ(gm.ravudeBattle[0], -1);
}

// Stores a run straight on the server and follows it into the list, the player's rank and the
// row's heroes and flag.
TEST_F(RankedScreens, TheChaosGateTopListShowsTheBestRunsAndThePlayersRank) {
    Register();
    // As with the result screen, the server takes the run only after a key was spent for it.
    ASSERT_EQ(Endless("DecreaseEnergy"), "1");
    ASSERT_EQ(Endless("SetUserDataEndless",
                      {{"userName", "Ranked"},
                       {"roundClear", "30"},
                       {"timeClear", "400"},
                       {"formation", R"({"ravudeBattle":[2,-1,7],"levelRavudeBattle":[30,-1,28]})"}}),
              "1");
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !lobby->Busy(); }));
    lobby->OnclickViewReward();
    // Opening the reward view alone does not fetch the rank. The label shows dashes until the top
    // list has been read.
    EXPECT_EQ(Shown(lobby->textMyRankingNow), "--") << "the rank is read with the top list";
    lobby->OnclickRank();
    ASSERT_TRUE(RankedFramesUntil(*world, [&] { return !lobby->Busy(); }));
    EXPECT_EQ(lobby->RowsShown(), 1);
    EXPECT_EQ(lobby->Rank(), 1);
    EXPECT_TRUE(lobby->UIRank->activeSelf());
    engine::Transform* row = lobby->rowParent->transform()->Find("Row0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Find("Round")->gameObject()->GetComponent<engine::Text>()->text(), "Round 30");
    // 400 seconds are 6 minutes and 40 seconds.
    EXPECT_EQ(row->Find("Time")->gameObject()->GetComponent<engine::Text>()->text(), "0:06:40");
    EXPECT_TRUE(row->Find("Hero0")->gameObject()->activeSelf());
    // The stored team is {2, -1, 7}. Its middle place is empty, so the second hero picture is
    // hidden and the third does not move up.
    EXPECT_FALSE(row->Find("Hero1")->gameObject()->activeSelf());
    EXPECT_TRUE(row->Find("Hero2")->gameObject()->activeSelf());
    // The run was posted without a country, so the flag comes from the "de" given at registration;
    // the sprite's name has it in capitals.
    EXPECT_EQ(row->Find("Flag")->gameObject()->GetComponent<engine::Image>()->sprite(), "Flags/DE")
        << "registered from de";
}

TEST_F(RankedScreens, TheChaosGateShopSellsEachOfferOnceForChaosCoins) {
    Register();
    GameManager& gm = GameManager::Get();
    // Puts the profile back to having no offers made yet, so opening the shop creates them.
    gm.checkItemChaoGate = 0;
    // 45 coins pay for one offer of 30 and leave 15, too few for the next at the same price.
    gm.totalCoinChao = 45;
    gm.MaterialFragment.assign(3, 0);
    auto* lobby = world->Spawn<ChaoGateController>(Path(ChaoGateController::kTemplate));
    ASSERT_NE(lobby, nullptr);
    world->Frame();
    lobby->OnclickShop();
    world->Frames(2);
    ShopChaoGateController* shop = lobby->_shop.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CellsShown(), 10);
    EXPECT_EQ(DataController::Get().ListItemChaoGate.size(), 10u);
    // Choosing a cell only opens the question; the coins move with OnclickOK.
    shop->ShowUIBuyItem(4);  // ten of fragment 0 for 30
    EXPECT_TRUE(shop->InfoBuy->activeSelf());
    shop->OnclickOK();
    EXPECT_EQ(gm.totalCoinChao, 15);
    EXPECT_EQ(gm.MaterialFragment[0], 10);
    // A sold offer does not even open the question, while one that is too dear is turned down at
    // OnclickOK, with coins and goods unchanged.
    shop->ShowUIBuyItem(4);
    EXPECT_FALSE(shop->InfoBuy->activeSelf()) << "sold out";
    shop->ShowUIBuyItem(5);
    shop->OnclickOK();
    EXPECT_EQ(gm.totalCoinChao, 15) << "too few coins";
    EXPECT_EQ(gm.MaterialFragment[1], 0);
}

}  // namespace
