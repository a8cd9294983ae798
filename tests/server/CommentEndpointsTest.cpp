// Hero comments (HeroComment.php) on either storage engine: pages in hot and latest order with bounded
// positions, one comment per player and hero written and edited only by its owner within the text limits,
// blocked comments left out of the lists, and like batches that keep one vote per player and comment
// however often they are sent.
#include <gtest/gtest.h>

#include <future>

#include "Database.h"
#include "SocialBackend.h"

namespace {

using backend::testing::SocialBackend;

// Wraps the comment requests so that a test can pair any user id with any token. The helpers that
// write return the raw reply for the test to judge, while those that read return parsed JSON.
class SocialCommentsTest : public SocialBackend {
protected:
    // User and token are separate arguments, so a test can claim one player's id with another
    // player's session.
    httplib::Result Create(const std::string& user, const std::string& token, const std::string& hero,
                           const std::string& content) {
        return Post("/HeroComment.php",
                    {{"CreateNewComment", ""},
                     {"heroID", hero},
                     {"userID", user},
                     {"userName", "Name of " + user},
                     {"userLevel", "12"},
                     {"avatarID", "3"},
                     {"content", content},
                     {"language", "English"}},
                    token);
    }
    // Sends a different name, level and avatar than Create does, so an accepted edit can be
    // recognised by those fields as well as by its text.
    httplib::Result Update(const std::string& user, const std::string& token, const std::string& id,
                           const std::string& content) {
        return Post("/HeroComment.php",
                    {{"UpdateComment", ""},
                     {"idComment", id},
                     {"userID", user},
                     {"userName", "Renamed"},
                     {"userLevel", "13"},
                     {"avatarID", "4"},
                     {"content", content}},
                    token);
    }
    // Wraps the ids in the object the endpoint expects: 4 and 7 become {"_dataLikeHero":[4,7]}.
    // The same key is used for all four lists, the dislikes included, and an empty list is still
    // sent as an object.
    static std::string Ids(const std::vector<int>& ids) {
        return nlohmann::json{{"_dataLikeHero", ids}}.dump();
    }
    // All four lists go out in every batch, even when a test changes just one of them.
    httplib::Result Vote(const std::string& token, const std::vector<int>& like,
                         const std::vector<int>& unlike, const std::vector<int>& dislike,
                         const std::vector<int>& undislike) {
        return Post("/HeroComment.php",
                    {{"SendDataComment", ""},
                     {"idCommentLike", Ids(like)},
                     {"idCommentUnlike", Ids(unlike)},
                     {"idCommentDislike", Ids(dislike)},
                     {"idCommentUndislike", Ids(undislike)}},
                    token);
    }
    // The positions count from 0 and include both ends, so 0 to 9 asks for ten comments. The
    // doubled ampersands put empty parameters into the query, which the server has to pass over. A
    // failed request is recorded and yields an empty list.
    nlohmann::json Page(const char* action, const std::string& hero, int min, int max) {
        auto reply = Get("/HeroComment.php?" + std::string(action) + "=1&&heroID=" + hero +
                         "&&min=" + std::to_string(min) + "&&max=" + std::to_string(max));
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["topComment"]
                                             : nlohmann::json::array();
    }
    nlohmann::json Own(const std::string& hero, const std::string& user) {
        auto reply = Get("/HeroComment.php?GetCommentHeroUserID=1&&heroID=" + hero + "&&userID=" + user);
        EXPECT_TRUE(reply && reply->status == 200);
        // The server answers -1 when the player has no comment on the hero. That becomes a JSON
        // null here, which a test can compare with nullptr.
        if (!reply || reply->body == "-1") return nullptr;
        return nlohmann::json::parse(reply->body);
    }
    // Signs in each player and writes a comment on hero 2; the comments' ids in that order.
    std::vector<int> Comments(const std::vector<std::string>& users) {
        std::vector<int> ids;
        for (const std::string& user : users) {
            // The token is kept in the map, so the test can act as this player later without
            // signing in again.
            tokens[user] = SignIn(user);
            auto made = Create(user, tokens[user], "2", "by " + user);
            EXPECT_TRUE(made && made->body == "1");
            // Creating answers just "1", so the new id has to be read back from the player's own
            // comment.
            ids.push_back(Own("2", user)["id"].get<int>());
        }
        return ids;
    }
    std::map<std::string, std::string> tokens;
};

TEST_P(SocialCommentsTest, APlayerWritesOneCommentPerHeroInTheGamesForm) {
    Comments({"test_ana"});
    const nlohmann::json own = Own("2", "test_ana");
    ASSERT_TRUE(own.is_object());
    const std::vector<std::string> keys = {"id",           "heroID",     "userID",   "userName",
                                           "userLevel",    "avatarID",   "content",  "likeCount",
                                           "dislikeCount", "timeUpload", "language", "isBlock"};
    std::vector<std::string> got;
    for (auto it = own.begin(); it != own.end(); ++it) got.push_back(it.key());
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = keys;
    std::sort(want.begin(), want.end());
    // Both lists are sorted and compared whole, so an extra field in the answer fails the test as
    // much as a missing one.
    EXPECT_EQ(got, want);
    EXPECT_EQ(own["heroID"], "2");
    EXPECT_EQ(own["userName"], "Name of test_ana");
    EXPECT_EQ(own["userLevel"], 12);
    EXPECT_EQ(own["content"], "by test_ana");
    // An exact time can be expected only if the backend under test does not follow the real clock.
    EXPECT_EQ(own["timeUpload"], "2027-01-15 08:00");
    EXPECT_EQ(own["language"], "English");
    EXPECT_EQ(Own("3", "test_ana"), nullptr) << "no comment on another hero: -1";

    // A second comment on the same hero is refused; the first stays as it was.
    auto again = Create("test_ana", tokens["test_ana"], "2", "another");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 409);
    // A refused write answers "0" in the body next to the 409 status.
    EXPECT_EQ(again->body, "0");
    EXPECT_EQ(Own("2", "test_ana")["content"], "by test_ana");
}

TEST_P(SocialCommentsTest, WritesAreRefusedWithoutTheOwnersSessionOrOutsideTheLimits) {
    const std::vector<int> ids = Comments({"test_ana", "test_bo"});
    const std::string ana = tokens["test_ana"], bo = tokens["test_bo"];
    const std::string anaComment = std::to_string(ids[0]);
    const std::string thousand(1000, 'x');
    // 1000 characters of three bytes each.
    std::string wide;
    // Adds up to 3000 bytes. The table below expects this text to be accepted, which shows that
    // the limit of 1000 counts characters and not bytes.
    for (int i = 0; i < 1000; ++i) wide += "\xE3\x81\x82";
    // The requests are stored as functions and run in table order, and that order matters. The
    // refused attempts on hero 4 must leave no comment there, or the 1000-character one would meet
    // a 409; the wide text then goes to hero 5 because hero 4 is taken. Editing another player's
    // comment gives 404, not 403.
    struct Case {
        const char* what;
        std::function<httplib::Result()> call;
        int status;
    } cases[] = {
        {"create without a token", [&] { return Create("test_cy", "", "4", "hi"); }, 401},
        {"create as another player", [&] { return Create("test_ana", bo, "4", "hi"); }, 403},
        {"an empty comment", [&] { return Create("test_ana", ana, "4", ""); }, 400},
        {"1001 characters", [&] { return Create("test_ana", ana, "4", thousand + "x"); }, 400},
        {"a hero id that is no number", [&] { return Create("test_ana", ana, "2 OR 1=1", "hi"); }, 400},
        {"a hero id out of range", [&] { return Create("test_ana", ana, "100000", "hi"); }, 400},
        {"1000 characters", [&] { return Create("test_ana", ana, "4", thousand); }, 200},
        {"1000 wide characters", [&] { return Create("test_ana", ana, "5", wide); }, 200},
        {"edit without a token", [&] { return Update("test_ana", "", anaComment, "edited"); }, 401},
        {"edit of another player's comment", [&] { return Update("test_bo", bo, anaComment, "mine now"); },
         404},
        {"edit to nothing", [&] { return Update("test_ana", ana, anaComment, ""); }, 400},
        {"edit by its owner", [&] { return Update("test_ana", ana, anaComment, "edited"); }, 200},
        {"a like batch without a token", [&] { return Vote("", {ids[0]}, {}, {}, {}); }, 401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = c.call();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
    }
    // The refused edits ran before the accepted one, so this shows the outcome of the owner's
    // edit, while the check on test_bo's comment shows that nobody else's text moved.
    const nlohmann::json edited = Own("2", "test_ana");
    EXPECT_EQ(edited["content"], "edited");
    EXPECT_EQ(edited["userName"], "Renamed");
    EXPECT_EQ(edited["avatarID"], 4);
    EXPECT_EQ(edited["heroID"], "2") << "an edit keeps the hero";
    EXPECT_EQ(Own("2", "test_bo")["content"], "by test_bo");
    // Both comments on hero 2 should have no likes, so it does not matter which of them the hot
    // order puts first.
    EXPECT_EQ(Page("GetTopCommentWorld", "2", 0, 9)[0]["likeCount"], 0)
        << "the refused batch counted nothing";
}

TEST_P(SocialCommentsTest, PagesFollowTheirOrderWithinBoundedPositionsAndHideBlockedComments) {
    std::vector<std::string> users;
    // Thirteen comments fill one page of ten and leave three for the next, which tests a full
    // page, a partial one and an empty one.
    for (int i = 0; i < 13; ++i) users.push_back("test_p" + std::to_string(i));
    const std::vector<int> ids = Comments(users);
    // Latest first, ten a page, both ends included.
    const nlohmann::json first = Page("GetLastestCommentWorld", "2", 0, 9);
    ASSERT_EQ(first.size(), 10u);
    // The ids are in order of creation, so the newest is ids[12] at position 0. Position 9 is then
    // ids[3], and the second page holds ids[2], ids[1] and ids[0].
    EXPECT_EQ(first[0]["id"], ids[12]);
    EXPECT_EQ(first[9]["id"], ids[3]);
    const nlohmann::json second = Page("GetLastestCommentWorld", "2", 10, 19);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2]["id"], ids[0]);
    EXPECT_TRUE(Page("GetLastestCommentWorld", "2", 20, 29).empty());
    EXPECT_TRUE(Page("GetLastestCommentWorld", "7", 0, 9).empty());

    // The most liked first: two likes on the oldest, one on the second oldest.
    ASSERT_EQ(Vote(tokens["test_p5"], {ids[0], ids[1]}, {}, {}, {})->body, "1");
    ASSERT_EQ(Vote(tokens["test_p6"], {ids[0]}, {}, {ids[2]}, {})->body, "1");
    const nlohmann::json hot = Page("GetTopCommentWorld", "2", 0, 9);
    EXPECT_EQ(hot[0]["id"], ids[0]);
    EXPECT_EQ(hot[0]["likeCount"], 2);
    EXPECT_EQ(hot[1]["id"], ids[1]);
    // A dislike ranks a comment below those without votes, so ids[2] is the last of the thirteen
    // and closes the second page.
    EXPECT_EQ(Page("GetTopCommentWorld", "2", 10, 19).back()["id"], ids[2]) << "a disliked one comes last";

    // A blocked comment is listed to no one.
    {
        // The flag is set directly in the database, next to the running backend, and takes effect
        // there with the commit.
        auto database = backend::Database::Open(scratch->Location());
        backend::Transaction t = database->Begin();
        t.Prepare("UPDATE hero_comments SET is_block = 1 WHERE id = ?").BindInt(1, ids[0]).Run();
        t.Commit();
    }
    for (const char* tab : {"GetTopCommentWorld", "GetLastestCommentWorld"}) {
        // Twelve comments remain visible, so the two pages together cover them all and the blocked
        // one cannot hide beyond the range that is read.
        for (int start : {0, 10}) {
            for (const auto& c : Page(tab, "2", start, start + 9)) EXPECT_NE(c["id"], ids[0]) << tab;
        }
    }

    // Pages past the bounds are refused.
    for (const char* query : {"min=0&&max=11", "min=5&&max=4", "min=-1&&max=8", "min=a&&max=9", "max=9"}) {
        SCOPED_TRACE(query);
        auto reply = Get(std::string("/HeroComment.php?GetTopCommentWorld=1&&heroID=2&&") + query);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
    }
}

TEST_P(SocialCommentsTest, ALikeBatchKeepsOneVotePerPlayerAndCommentHoweverOftenItIsSent) {
    const std::vector<int> ids = Comments({"test_ana", "test_bo"});
    const std::string cy = SignIn("test_cy");
    // Finds a comment by id in the latest order, which votes do not change. A comment that is not
    // on the page gives (-1, -1), a pair no step expects, so a lost comment fails the check
    // instead of passing as zero votes.
    auto counts = [&](int index) {
        for (const auto& c : Page("GetLastestCommentWorld", "2", 0, 9))
            if (c["id"] == ids[index]) return std::pair<int, int>(c["likeCount"], c["dislikeCount"]);
        return std::pair<int, int>(-1, -1);
    };
    // The steps build on each other: the two pairs are the likes and dislikes of each comment
    // after this step and all those before it.
    struct Step {
        const char* what;
        std::vector<int> like, unlike, dislike, undislike;
        std::pair<int, int> ana, bo;
    } steps[] = {
        {"a like", {ids[0]}, {}, {}, {}, {1, 0}, {0, 0}},
        {"the same batch again", {ids[0]}, {}, {}, {}, {1, 0}, {0, 0}},
        {"an id twice in one list", {ids[1], ids[1]}, {}, {}, {}, {1, 0}, {1, 0}},
        {"a dislike turns the like", {}, {}, {ids[0]}, {}, {0, 1}, {1, 0}},
        {"an unlike of a vote that is a dislike", {}, {ids[0]}, {}, {}, {0, 1}, {1, 0}},
        {"an undislike", {}, {}, {}, {ids[0]}, {0, 0}, {1, 0}},
        {"the undislike again", {}, {}, {}, {ids[0]}, {0, 0}, {1, 0}},
        {"an unknown id", {987654}, {}, {}, {}, {0, 0}, {1, 0}},
        {"nothing", {}, {}, {}, {}, {0, 0}, {1, 0}},
    };
    // On the first comment, a like gives (1, 0) and repeating it changes nothing. A dislike
    // replaces it, giving (0, 1), which an unlike leaves alone because it removes likes only. The
    // undislike then returns it to (0, 0). The second comment keeps its single like throughout,
    // although its id was sent twice.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        auto reply = Vote(cy, s.like, s.unlike, s.dislike, s.undislike);
        ASSERT_TRUE(reply);
        // Repeated, unknown and empty entries still count as success, so a client may send the
        // same batch again when it does not know whether the first one arrived.
        EXPECT_EQ(reply->body, "1");
        EXPECT_EQ(counts(0), s.ana);
        EXPECT_EQ(counts(1), s.bo);
    }
    // Batches racing from one player count one vote.
    std::vector<std::future<void>> racing;
    // The steps above left this player without a vote on the comment, so the five requests compete
    // to insert the first one. The async policy makes them run on their own threads instead of
    // waiting for get.
    for (int i = 0; i < 5; ++i)
        racing.push_back(std::async(std::launch::async, [&] { Vote(cy, {ids[0]}, {}, {}, {}); }));
    // Waits for all the requests to finish, so the count below is the final one.
    for (auto& f : racing) f.get();
    EXPECT_EQ(counts(0), std::make_pair(1, 0));

    // Lists that are not the batch's form are refused.
    for (const char* bad : {"", "[1,2]", "{\"_dataLikeHero\":[\"1\"]}", "{\"_dataLikeHero\":[-4]}"}) {
        SCOPED_TRACE(bad);
        // Only the like list is malformed and the other three are valid, so the 400 must come from
        // that one. The forms are no text at all, a bare array without the wrapping object, an id
        // given as a string and a negative id.
        auto reply = Post("/HeroComment.php",
                          {{"SendDataComment", ""},
                           {"idCommentLike", bad},
                           {"idCommentUnlike", Ids({})},
                           {"idCommentDislike", Ids({})},
                           {"idCommentUndislike", Ids({})}},
                          cy);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
    }
}

// The vote and paging rules are enforced partly in the database, so the whole suite runs against
// each engine and must give the same results.
INSTANTIATE_TEST_SUITE_P(Engines, SocialCommentsTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
