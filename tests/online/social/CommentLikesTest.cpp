// Likes and dislikes of hero comments: a press toggles the vote the player sees and the comment's counts,
// the batch carries only what differs from the votes the server counted (never both of a pair), a
// delivered batch writes exactly what was sent into the profile's lists (once each) while presses made
// meanwhile stay pending, a failed batch keeps everything, and only one batch travels at a time.
#include <gtest/gtest.h>

#include <thread>

#include "game/profile/GameManager.h"
#include "online/TestBackend.h"
#include "online/account/BackendSession.h"
#include "online/social/CommentLikes.h"
#include "online/social/HeroComments.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

CommentHero Comment(int id, int likes = 0, int dislikes = 0) {
    CommentHero c;
    c.id = id;
    c.likeCount = likes;
    c.dislikeCount = dislikes;
    return c;
}

TEST(SocialCommentLikes, PressesToggleTheVoteAndTheCountsAndPendOnlyTheDifference) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    p._listLikeComment = {7};  // counted by the server in an earlier run
    p._listDislikeComment = {9};
    CommentLikes& likes = CommentLikes::Get();
    // 9 keeps the dislike count it had before the player's earlier dislike was counted.
    CommentHero fresh = Comment(5, 2, 0), liked = Comment(7, 4, 0), disliked = Comment(9, 0, 3);
    using B = HeroComments::Batch;
    struct Step {
        const char* what;
        CommentHero* comment;
        bool like;
        int vote, likes, dislikes;
        B pending;
    } steps[] = {
        {"like a fresh comment", &fresh, true, 1, 3, 0, {{5}, {}, {}, {}}},
        {"like it again: back to nothing", &fresh, true, 0, 2, 0, {}},
        {"withdraw a counted like", &liked, true, 0, 3, 0, {{}, {7}, {}, {}}},
        {"like it once more: nothing to send", &liked, true, 1, 4, 0, {}},
        {"dislike a counted like", &liked, false, -1, 3, 1, {{}, {7}, {7}, {}}},
        {"like a counted dislike", &disliked, true, 1, 1, 2, {{9}, {7}, {7}, {9}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.like) {
            likes.PressLike(p, *s.comment);
        } else {
            likes.PressDislike(p, *s.comment);
        }
        EXPECT_EQ(likes.Vote(p, s.comment->id), s.vote);
        EXPECT_EQ(s.comment->likeCount, s.likes);
        EXPECT_EQ(s.comment->dislikeCount, s.dislikes);
        EXPECT_EQ(likes.Pending(p), s.pending);
    }
}

TEST(SocialCommentLikes, ADeliveredBatchWritesWhatWasSentIntoTheProfileOnce) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    p._listLikeComment = {1, 1, 2};  // an id twice, as an older client left it
    p._listDislikeComment = {3};
    CommentLikes::Apply(p, {{4, 3}, {1}, {2}, {}});
    EXPECT_EQ(p._listLikeComment, (std::vector<int>{4, 3}));
    EXPECT_EQ(p._listDislikeComment, (std::vector<int>{2}));
    // The same batch again changes nothing more.
    CommentLikes::Apply(p, {{4, 3}, {1}, {2}, {}});
    EXPECT_EQ(p._listLikeComment, (std::vector<int>{4, 3}));
    EXPECT_EQ(p._listDislikeComment, (std::vector<int>{2}));
}

class SocialCommentLikesBackend : public online_test::BackendTest {
protected:
    void SignIn(const std::string& account) {
        services::Platform::Get().SetBackendUrl(server.Url());
        auto started = BackendSession::Get().Start(http(), server.Url(), account,
                                                   *services::Platform::Get().preferences());
        ASSERT_TRUE(started) << started.Message();
        auto reply = started.Value();
        ASSERT_TRUE(http().WaitBlocking(reply));
        ASSERT_TRUE(BackendSession::Get().Finish(*reply));
        GameManager::Get().isLogin = 3;
        GameManager::Get().userId = BackendSession::Get().UserId();
    }
    services::HttpClient& http() { return services::Platform::Get().http(); }
    // Frames until the batch on its way is done.
    void Settle(TestWorld& world) {
        for (int i = 0; i < 3000 && CommentLikes::Get().Sending(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Frame();
        }
        ASSERT_FALSE(CommentLikes::Get().Sending());
    }
    int MakeComment(const std::string& account) {
        SignIn(account);
        auto made =
            HeroComments::Create(http(), server.Url(), {account, "Writer", 3, 1}, "4", "Hello", "English");
        EXPECT_TRUE(http().WaitBlocking(made));
        EXPECT_TRUE(HeroComments::Written(*made)) << made->Body();
        auto own = HeroComments::GetOwn(http(), server.Url(), "4", account);
        EXPECT_TRUE(http().WaitBlocking(own));
        return HeroComments::ReadOwn(*own).comment.id;
    }
    int Likes(int id) {
        auto page = HeroComments::GetPage(http(), server.Url(), HeroComments::Tab::New, "4", 0);
        EXPECT_TRUE(http().WaitBlocking(page));
        for (const CommentHero& c : HeroComments::ReadPage(page->Body()).value_or(std::vector<CommentHero>{}))
            if (c.id == id) return c.likeCount;
        return -1;
    }
};

TEST_F(SocialCommentLikesBackend, OneBatchTravelsAtATimeAndPressesMadeMeanwhileStayPending) {
    TestWorld world;
    const int first = MakeComment("test_writer1");
    const int second = MakeComment("test_writer2");
    SignIn("test_reader");
    GameManager& p = GameManager::Get();
    CommentLikes& likes = CommentLikes::Get();
    CommentHero a = Comment(first), b = Comment(second);
    likes.PressLike(p, a);
    std::vector<CommentLikes::Outcome> ends;
    likes.Send(p, [&](CommentLikes::Outcome o) { ends.push_back(o); });
    ASSERT_TRUE(likes.Sending());
    // Pressed while the batch travels: not in it, and a second send waits for the first.
    likes.PressLike(p, b);
    likes.Send(p, [&](CommentLikes::Outcome o) { ends.push_back(o); });
    Settle(world);
    EXPECT_EQ(ends, (std::vector<CommentLikes::Outcome>{CommentLikes::Outcome::Delivered,
                                                        CommentLikes::Outcome::Delivered}));
    EXPECT_EQ(p._listLikeComment, (std::vector<int>{first}));
    EXPECT_EQ(likes.Pending(p).like, (std::vector<int>{second})) << "the later press is still to go";
    EXPECT_EQ(Likes(first), 1);
    EXPECT_EQ(Likes(second), 0);

    // The next batch takes it; a withdrawal then goes as an unlike.
    likes.Send(p, nullptr);
    Settle(world);
    EXPECT_EQ(Likes(second), 1);
    likes.PressLike(p, a);
    EXPECT_EQ(likes.Pending(p).unlike, (std::vector<int>{first}));
    likes.Send(p, nullptr);
    Settle(world);
    EXPECT_EQ(Likes(first), 0);
    EXPECT_EQ(p._listLikeComment, (std::vector<int>{second}));
    EXPECT_EQ(likes.Pending(p), HeroComments::Batch{});
}

TEST_F(SocialCommentLikesBackend, AFailedBatchKeepsItsChangesForTheNext) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    CommentLikes& likes = CommentLikes::Get();
    CommentHero c = Comment(42);
    likes.PressLike(p, c);
    // No session: the back end refuses the batch.
    services::Platform::Get().SetBackendUrl(server.Url());
    std::optional<CommentLikes::Outcome> end;
    likes.Send(p, [&](CommentLikes::Outcome o) { end = o; });
    Settle(world);
    EXPECT_EQ(end, CommentLikes::Outcome::Refused);
    EXPECT_TRUE(p._listLikeComment.empty());
    EXPECT_EQ(likes.Pending(p).like, (std::vector<int>{42}));
    // No back end at all: it fails at once.
    services::Platform::Get().SetBackendUrl("");
    end.reset();
    likes.Send(p, [&](CommentLikes::Outcome o) { end = o; });
    EXPECT_EQ(end, CommentLikes::Outcome::Failed);
    EXPECT_EQ(likes.Pending(p).like, (std::vector<int>{42}));
}

}  // namespace
