// The comment board and the social dialog on the game's own back end, as a player uses them: the board
// lists another player's comment and pins the player's own, a like reaches the server in the batch sent
// as the board closes, a new comment is posted from the full view; a gift code pays once and answers a
// second try with its notice, and a guest's code opens the sign-in dialog and sends nothing; a check that
// fails (no answer, a wait that ran out, an error status, "0", no reward list) shows its notice.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "backend/BackendServer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "online/TestBackend.h"
#include "online/account/BackendSession.h"
#include "online/social/CommentController.h"
#include "online/social/CommentLikes.h"
#include "online/social/CommentListController.h"
#include "online/social/DialogSocial.h"
#include "online/social/HeroComments.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/notices/NotificeController.h"
#include "ui/startup/LoginDialogs.h"

namespace {

// Used twice: Configure hands it to the server's options, and the gift-code test sends it as the
// X-Admin-Key header when it makes a code. Both uses have to name the same constant or the code
// would not be made.
constexpr const char* kAdminKey = "operators-key-for-the-screens-test";

class SocialScreensTest : public online_test::BackendTest {
protected:
    void Configure(backend::BackendServer::Options& options) override { options.adminKey = kAdminKey; }
    // A fatal assertion in the base SetUp only leaves that function, so the failure is checked
    // here before the server's URL is used. The platform has to know the URL before a screen is
    // opened, since the screens take no URL from the tests.
    void SetUp() override {
        BackendTest::SetUp();
        if (HasFatalFailure()) return;
        services::Platform::Get().SetBackendUrl(server.Url());
    }
    services::HttpClient& http() { return services::Platform::Get().http(); }
    // Start gives the request, WaitBlocking waits for its reply, and Finish takes the session from
    // it. The user id is copied into GameManager only afterwards, because it is Finish that has
    // read the reply. An ASSERT here leaves only this helper, and the calling test goes on.
    void SignIn(const std::string& account, const std::string& name = "Reader") {
        auto started = BackendSession::Get().Start(http(), server.Url(), account,
                                                   *services::Platform::Get().preferences());
        ASSERT_TRUE(started) << started.Message();
        ASSERT_TRUE(http().WaitBlocking(started.Value()));
        ASSERT_TRUE(BackendSession::Get().Finish(*started.Value()));
        GameManager& p = GameManager::Get();
        p.isLogin = 3;
        p.userId = BackendSession::Get().UserId();
        p.userName = name;
    }
    // Writes one comment for hero 2 without going through a screen. It leaves the given account
    // signed in, so a test that comments as several players has to sign in again as the one it
    // wants to play.
    void Comment(const std::string& account, const std::string& text) {
        SignIn(account, "Writer");
        auto made =
            HeroComments::Create(http(), server.Url(), {account, "Writer", 9, 1}, "2", text, "English");
        ASSERT_TRUE(http().WaitBlocking(made));
        ASSERT_TRUE(HeroComments::Written(*made)) << made->Body();
    }
    // Asks the server itself for page 0 of hero 2's newest comments, so it shows what was stored
    // and not what the board displays. A body that cannot be read gives an empty list, which then
    // fails the caller's checks.
    std::vector<CommentHero> Latest() {
        auto page = HeroComments::GetPage(http(), server.Url(), HeroComments::Tab::New, "2", 0);
        EXPECT_TRUE(http().WaitBlocking(page));
        return HeroComments::ReadPage(page->Body()).value_or(std::vector<CommentHero>{});
    }
    // Frames until the condition holds (the replies come from the server's own threads).
    template <class F>
    bool Until(F&& done, int frames = 3000) {
        // The condition is tried before each frame, so one that already holds costs no frame. With
        // 3000 rounds of at least 1 ms each, a condition that never holds gives up after 3 seconds
        // or more.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world_->Frame();
        }
        return done();
    }
    // An empty string stands for three cases: no notice under the object, a notice without its
    // text component, or a text that is empty.
    static std::string NoticeText(engine::GameObject* under) {
        auto* notice = under->GetInterfaceInChildren<NotificeController>();
        return notice && notice->textNotifice ? notice->textNotifice->text() : std::string();
    }

    // Built with the fixture, before SetUp runs, and destroyed before the base class and its
    // server.
    std::unique_ptr<TestWorld> world_ = std::make_unique<TestWorld>();
};

TEST_F(SocialScreensTest, TheBoardPinsTheOwnCommentLikesInABatchAndPostsFromTheFullView) {
    Comment("test_other", "Strong early on");
    Comment("test_me", "My first words");
    SignIn("test_me", "Ana");
    // The list is sized to 18 entries first, so that index 2, the hero this board shows, exists
    // when its level is set.
    GameManager::Get().levelHero.assign(18, 0);
    GameManager::Get().levelHero[2] = 4;

    engine::GameObject* hero = world_->Create("HeroScreen");
    auto* board = ravude::ui::Screen::OpenOn<CommentListController>(hero);
    ASSERT_TRUE(board);
    board->ShowHero(2);
    // Not being busy is not enough by itself, as the row count also has to show that both comments
    // have arrived.
    ASSERT_TRUE(Until([&] { return !board->Busy() && board->Rows().size() == 2; }));
    EXPECT_EQ(board->Rows()[0]->_commentHero.userID, "test_me") << "the own comment stands first";
    EXPECT_EQ(board->Rows()[1]->_commentHero.content, "Strong early on");
    EXPECT_FALSE(board->Rows()[0]->textComment->richText()) << "comments show as typed";

    // A like shows at once and reaches the server with the batch of the close.
    CommentController* other = board->Rows()[1].Get();
    other->OnclickLike();
    // No frame runs between the click and this check, so the count of 1 comes from the board and
    // not from a reply.
    EXPECT_EQ(other->_commentHero.likeCount, 1);
    EXPECT_EQ(other->textNumberLike->text(), "1");

    // The full view on the own comment edits it.
    board->OnclickWriteComment();
    // The full view holds the id of the comment it will change. With an own comment on the board
    // that is its id; without one it is -1, as the next test shows.
    EXPECT_EQ(board->IdCommentShow(), board->Board().OwnComment()->id);
    board->_contentInputField->SetText("Edited after ten stages");
    board->SendComment();
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    EXPECT_EQ(NoticeText(board->gameObject()).empty(), false);

    // The raw board pointer cannot tell whether the board still exists. The Ref turns false once
    // it is destroyed, which is how the wait below sees the close.
    engine::Ref<CommentListController> alive(board);
    board->OnclickReturnComment();
    // The batch of likes is sent as the board closes and can still be travelling when the board is
    // gone, so both have to be over before the server is asked for its comments.
    ASSERT_TRUE(Until([&] { return !alive && !CommentLikes::Get().Sending(); }));
    EXPECT_EQ(GameManager::Get()._listLikeComment.size(), 1u);
    // Flags are gathered over the whole page, so the checks do not depend on the order in which
    // the server lists the comments.
    bool edited = false, liked = false;
    for (const CommentHero& c : Latest()) {
        edited |= c.userID == "test_me" && c.content == "Edited after ten stages";
        liked |= c.userID == "test_other" && c.likeCount == 1;
    }
    EXPECT_TRUE(edited);
    EXPECT_TRUE(liked);
}

TEST_F(SocialScreensTest, TheBoardRefusesAnEmptyCommentAndAGuestsWriting) {
    SignIn("test_me", "Ana");
    GameManager::Get().levelHero.assign(18, 0);
    GameManager::Get().levelHero[2] = 4;
    auto* board = ravude::ui::Screen::OpenOn<CommentListController>(world_->Create("HeroScreen"));
    ASSERT_TRUE(board);
    board->ShowHero(2);
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    board->OnclickWriteComment();
    EXPECT_EQ(board->IdCommentShow(), -1) << "no own comment yet: a new one";
    // The input field was never filled. The refusal comes without a frame or a reply, so the
    // notice can be checked at once.
    board->SendComment();
    EXPECT_FALSE(board->Busy()) << "an empty comment is not sent";
    EXPECT_EQ(NoticeText(board->gameObject()), "A comment holds 1 to 1000 characters.");

    // Only the user id changes: isLogin keeps the 3 set by SignIn and the session stays open.
    GameManager::Get().userId = "guest_7";
    board->OnclickWriteComment();
    EXPECT_TRUE(board->gameObject()->GetInterfaceInChildren<LoginDialog>());
}

TEST_F(SocialScreensTest, AGiftCodePaysOnceAndASecondTryShowsItsNotice) {
    services::HttpHeaders key = {{"X-Admin-Key", kAdminKey}};
    // The two lists in ValueCode run side by side: _id 0 with 333 pays coins and _id 2 with 33
    // pays stones, the amounts checked below.
    auto made = http().PostForm(server.Url() + "/GiftCode.php",
                                {{"MakeNewGiftCode", ""},
                                 {"EventID", "10"},
                                 {"Count", "1"},
                                 {"DayEnd", "7"},
                                 {"Multiple", "5"},
                                 {"ValueCode", R"({"_id":[0,2],"_count":[333,33]})"}},
                                key);
    ASSERT_TRUE(http().WaitBlocking(made));
    ASSERT_TRUE(made->Ok()) << made->Body();
    // The code is the reply's first line. If there is no line break, find gives npos and substr
    // keeps the whole body.
    const std::string code = made->Body().substr(0, made->Body().find('\n'));

    // A guest gets the sign-in dialog and no check.
    GameManager& p = GameManager::Get();
    p.isLogin = 0;
    p.userId = "";
    auto* dialog = ravude::ui::Screen::OpenOn<DialogSocial>(world_->Create("Menu"));
    ASSERT_TRUE(dialog);
    world_->Frames(40);
    dialog->_inputCode->SetText(code);
    dialog->SubmitCode();
    EXPECT_FALSE(dialog->Checking());
    EXPECT_TRUE(dialog->gameObject()->GetInterfaceInChildren<LoginDialog>());

    SignIn("test_redeemer");
    // Read after the sign-in and before the first press, so the differences below are the reward
    // alone.
    const int coins = p.totalCoin, stones = p.totalStone;
    dialog->SubmitCode();
    dialog->SubmitCode();  // a second press while the first travels does nothing
    ASSERT_TRUE(Until([&] { return !dialog->Checking(); }));
    EXPECT_EQ(p.totalCoin, coins + 333);
    EXPECT_EQ(p.totalStone, stones + 33);
    EXPECT_EQ(dialog->_inputCode->text(), "");

    // The paid check cleared the field, so the code has to be typed again for the second try.
    dialog->_inputCode->SetText(code);
    dialog->SubmitCode();
    ASSERT_TRUE(Until([&] { return !dialog->Checking(); }));
    EXPECT_EQ(p.totalCoin, coins + 333) << "paid once";
    EXPECT_EQ(NoticeText(dialog->gameObject()), "You have already used this gift code.");
    EXPECT_EQ(dialog->_inputCode->text(), code) << "a refused code stays typed";
}

// A check that ends in nothing to pay still tells the player, and leaves the code typed and nothing paid.
TEST_F(SocialScreensTest, AGiftCodeCheckThatFailsShowsItsNoticeAndKeepsTheCode) {
    const std::string noAnswer = "The connection failed. Please check your network and try again.";
    const std::string failed = "Something went wrong. Please try again later.";
    // A gift-code server of the case's answer: its status, its body, and how long it takes.
    httplib::Server fake;
    // The handler captures these three by reference, so a case sets the fake server's answer by
    // assigning them before it submits the code.
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    fake.Post("/GiftCode.php", [&](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(delay);
        res.status = status;
        res.set_content(body, "text/plain");
    });
    const int port = fake.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it gets its own thread, and the
    // test waits for is_running before it goes on.
    std::thread serving([&] { fake.listen_after_bind(); });
    while (!fake.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string fakeUrl = "http://127.0.0.1:" + std::to_string(port);
    // Stopping the fixture's back end leaves its URL without a listener, which serves the
    // unreachable case.
    server.Stop();
    const std::string closedUrl = server.Url();

    GameManager& p = GameManager::Get();
    // The player is set by hand, because SignIn would need the back end that was just stopped.
    p.isLogin = 3;
    p.userId = "test_unlucky";
    auto* dialog = ravude::ui::Screen::OpenOn<DialogSocial>(world_->Create("Menu"));
    ASSERT_TRUE(dialog);
    world_->Frames(40);
    // The client belongs to the shared Platform, so its usual wait is kept here and put back after
    // the cases.
    const std::chrono::milliseconds usualWait = http().Timeout();
    // Each row pairs a server answer with the notice it must lead to. In the wait case the reply
    // takes 800 ms and the client waits 150 ms, so a good answer still counts as none. Status 200
    // alone is no success either: "0", a list without _count and an unknown reward id all give the
    // failure notice.
    struct Case {
        const char* what;
        bool reachable;
        int status;
        std::string body;
        std::chrono::milliseconds delay, wait;
        std::string notice;
    } cases[] = {
        {"no back end listening", false, 200, "", {}, usualWait, noAnswer},
        {"a wait that ran out", true, 200, "2", std::chrono::milliseconds(800),
         std::chrono::milliseconds(150), noAnswer},
        {"an error status", true, 500, "down", {}, usualWait, failed},
        {"the back end failed", true, 200, "0", {}, usualWait, failed},
        {"no reward list", true, 200, R"({"_id":[0]})", {}, usualWait, failed},
        {"rewards the game does not pay", true, 200, R"({"_id":[99],"_count":[5]})", {}, usualWait, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services::Platform::Get().SetBackendUrl(c.reachable ? fakeUrl : closedUrl);
        status = c.status;
        body = c.body;
        delay = c.delay;
        http().SetTimeout(c.wait);
        const int gems = p.totalGem, coins = p.totalCoin;
        dialog->_inputCode->SetText("CODE12345");
        dialog->SubmitCode();
        ASSERT_TRUE(Until([&] { return !dialog->Checking(); }));
        EXPECT_EQ(NoticeText(dialog->gameObject()), c.notice);
        EXPECT_EQ(dialog->_inputCode->text(), "CODE12345");
        EXPECT_EQ(p.totalGem, gems);
        EXPECT_EQ(p.totalCoin, coins);
    }
    http().SetTimeout(usualWait);
    // Stop has to come before join, since the serving thread returns only once the server has
    // stopped.
    fake.stop();
    serving.join();
}

}  // namespace
