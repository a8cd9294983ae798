// The comment board's rules: pages appended in the server's order with the own comment never listed
// twice (it keeps its place for paging and the hot label), a failed page asked for again on the next
// pull, replies to an earlier reload dropped, who may write, and what a press of send does.
#include <gtest/gtest.h>

#include "game/profile/GameManager.h"
#include "online/social/CommentBoard.h"
#include "support/TestWorld.h"

namespace {

using Tab = HeroComments::Tab;

// ownAt is an index into the page, not an id: Page(1, 10, "me", 1) gives "me" the comment with id
// 2. The default of -1 matches no index, so each comment then belongs to a "player" followed by
// its id.
std::vector<CommentHero> Page(int firstId, int count, const std::string& ownUser = "", int ownAt = -1) {
    std::vector<CommentHero> page;
    for (int i = 0; i < count; ++i) {
        CommentHero c;
        c.id = firstId + i;
        c.userID = i == ownAt ? ownUser : "player" + std::to_string(firstId + i);
        page.push_back(c);
    }
    return page;
}

TEST(SocialCommentBoard, TheOwnCommentKeepsItsPlaceButGetsNoSecondRow) {
    CommentBoard board;
    board.Reload("3", Tab::Hot);
    CommentHero own;
    own.id = 2;
    own.userID = "me";
    // The own comment has to be known before the page arrives, since the board recognises the
    // repeated row by it. A true result tells the caller to go on and ask for the first page.
    ASSERT_TRUE(board.OwnArrived(board.OwnTicket(), {HeroComments::Own::Kind::Comment, own}));
    const auto rows = board.PageArrived(board.FirstPage(), Page(1, 10, "me", 1));
    std::vector<int> positions, hot;
    for (const auto& r : rows) {
        positions.push_back(r.position);
        if (r.hot) hot.push_back(r.position);
    }
    // Ids 1 to 10 arrive and id 2, at index 1, is left out, so nine rows remain. Id 3 keeps
    // position 2 instead of moving up to 1.
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The label follows the server's position, not the row number: position 3 is the third row
    // listed, yet it has no label.
    EXPECT_EQ(hot, (std::vector<int>{0, 2})) << "positions 0 and 2 carry the hot label";
    // The next page starts ten on and carries no hot label; the new tab never does.
    const auto next = board.PageArrived(board.NextPage(), Page(11, 4));
    // Only nine rows were listed so far, but this page starts at 10. Counting listed rows would
    // ask for position 9 again.
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(next.front().position, 10);
    EXPECT_FALSE(next.front().hot);
    board.Reload("3", Tab::New);
    for (const auto& r : board.PageArrived(board.FirstPage(), Page(1, 3))) EXPECT_FALSE(r.hot);
}

TEST(SocialCommentBoard, AFailedPageIsAskedForAgainAndStaleRepliesAreDropped) {
    CommentBoard board;
    board.Reload("3", Tab::Hot);
    board.PageArrived(board.FirstPage(), Page(1, 10));
    const CommentBoard::Ticket second = board.NextPage();
    EXPECT_EQ(second.start, 10);
    // nullopt stands for a failed request, which differs from a page that arrived with no
    // comments. It must leave the start of the next page where it was.
    EXPECT_TRUE(board.PageArrived(second, std::nullopt).empty());
    EXPECT_EQ(board.NextPage().start, 10) << "the pull after a failure asks for the same page";
    // A first page that fails is asked for again too.
    board.Reload("3", Tab::Hot);
    board.PageArrived(board.FirstPage(), std::nullopt);
    EXPECT_EQ(board.NextPage().start, 0);

    // Replies to a request of an earlier reload, tab or hero add nothing.
    board.Reload("3", Tab::Hot);
    // Both tickets are taken before the reload for hero 4, so they stay bound to hero 3 and have
    // to be refused afterwards, even though their replies are well formed.
    const CommentBoard::Ticket old = board.FirstPage();
    const CommentBoard::Ticket oldOwn = board.OwnTicket();
    board.Reload("4", Tab::Hot);
    EXPECT_TRUE(board.PageArrived(old, Page(1, 10)).empty());
    EXPECT_TRUE(board.List(Tab::Hot).empty());
    CommentHero own;
    own.id = 9;
    // False also means that no first page may be requested on the strength of this reply, and the
    // stale comment must not become the own comment of hero 4.
    EXPECT_FALSE(board.OwnArrived(oldOwn, {HeroComments::Own::Kind::Comment, own}));
    EXPECT_FALSE(board.OwnComment());
    board.Reload("4", Tab::New);
    EXPECT_FALSE(board.Current(old));
    // A failed own-comment reply asks for no page.
    EXPECT_FALSE(board.OwnArrived(board.OwnTicket(), {HeroComments::Own::Kind::Failed, {}}));
    // Having no comment is a valid answer, so the list can load. The failure just before did not
    // use up the reload: a ticket taken after it is still accepted.
    EXPECT_TRUE(board.OwnArrived(board.OwnTicket(), {HeroComments::Own::Kind::None, {}}));
}

TEST(SocialCommentBoard, OnlyASignedInOwnerOfTheHeroWithANameWrites) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    // levelHero is indexed by hero id and level 0 means not owned, so hero 2 is the only one
    // owned. Id 40 lies past the 18 entries and must be refused without reading the list there.
    p.levelHero.assign(18, 0);
    p.levelHero[2] = 5;
    struct Case {
        const char* what;
        int hero, isLogin;
        const char *userId, *name;
        CommentBoard::Write expected;
    } cases[] = {
        {"a hero not owned", 3, 3, "gg1", "Ana", CommentBoard::Write::NotOwned},
        {"a hero id past the list", 40, 3, "gg1", "Ana", CommentBoard::Write::NotOwned},
        {"not signed in", 2, 0, "gg1", "Ana", CommentBoard::Write::Guest},
        {"a guest account", 2, 2, "guest_1", "Ana", CommentBoard::Write::Guest},
        {"a name of two characters", 2, 3, "gg1", "An", CommentBoard::Write::NeedName},
        {"a generated name", 2, 3, "gg1", "user_123", CommentBoard::Write::NeedName},
        {"a name of three characters", 2, 3, "gg1", "Ana", CommentBoard::Write::Open},
        {"a name of three wide characters", 2, 2, "fb1", "안나다", CommentBoard::Write::Open},
    };
    // The cases share one profile, so each sets all three fields and none depends on the one
    // before. isLogin 2 appears both with "guest_1", refused, and with "fb1", allowed, so the user
    // id decides there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.isLogin = c.isLogin;
        p.userId = c.userId;
        p.userName = c.name;
        EXPECT_EQ(CommentBoard::CanWrite(p, c.hero), c.expected);
    }
}

TEST(SocialCommentBoard, SendCreatesUpdatesTheOwnCommentOnlyAndRefusesTextsOutOfBounds) {
    CommentBoard board;
    board.Reload("3", Tab::Hot);
    // The reply that there is no own comment comes first, because whether a new text creates a
    // comment depends on it.
    ASSERT_TRUE(board.OwnArrived(board.OwnTicket(), {HeroComments::Own::Kind::None, {}}));
    const std::string thousand(1000, 'x');
    using S = CommentBoard::Send;
    // Id -1 stands for a comment not yet written. The length limit includes its end: 1000
    // characters pass and 1001 are refused.
    EXPECT_EQ(board.SendKind(-1, "Great hero"), S::Create);
    EXPECT_EQ(board.SendKind(-1, thousand), S::Create);
    EXPECT_EQ(board.SendKind(-1, thousand + "x"), S::TextRefused);
    EXPECT_EQ(board.SendKind(-1, ""), S::TextRefused);
    EXPECT_EQ(board.SendKind(17, "another player's"), S::Nothing);

    board.Reload("3", Tab::Hot);
    CommentHero own;
    own.id = 12;
    own.userID = "me";
    board.OwnArrived(board.OwnTicket(), {HeroComments::Own::Kind::Comment, own});
    EXPECT_EQ(board.SendKind(12, "edited"), S::Update);
    EXPECT_EQ(board.SendKind(-1, "a second one"), S::Nothing)
        << "the full view on a new comment sends nothing";
    EXPECT_EQ(board.SendKind(0, "edited"), S::Nothing);
    EXPECT_EQ(board.SendKind(13, "someone else's"), S::Nothing);
    // The id is the player's own, so here the text alone causes the refusal; editing does not
    // allow an empty comment.
    EXPECT_EQ(board.SendKind(12, ""), S::TextRefused);
}

TEST(SocialCommentProtocol, RequestsAndRecordsInTheServersForm) {
    // Both bounds are inclusive, so a page of ten starting at 0 ends at 9 and the next runs from
    // 10 to 19.
    EXPECT_EQ(HeroComments::PageUrl("http://b", Tab::Hot, "3", 0),
              "http://b/HeroComment.php?GetTopCommentWorld=1&&heroID=3&&min=0&&max=9");
    EXPECT_EQ(HeroComments::PageUrl("http://b", Tab::New, "3", 10),
              "http://b/HeroComment.php?GetLastestCommentWorld=1&&heroID=3&&min=10&&max=19");
    const services::HttpFields empty = HeroComments::BatchFields({});
    // The first field names the request and the four lists of the batch follow. An empty list is
    // still sent, as an empty array, so the count stays at five.
    ASSERT_EQ(empty.size(), 5u);
    EXPECT_EQ(empty[0].first, "SendDataComment");
    for (std::size_t i = 1; i < empty.size(); ++i) EXPECT_EQ(empty[i].second, R"({"_dataLikeHero":[]})");
    EXPECT_EQ(HeroComments::BatchFields({{1, 2}, {}, {}, {}})[1].second, R"({"_dataLikeHero":[1,2]})");

    const CommentHero c(4, "3", "u", "Name", 7, 2, "<b>bold</b>", 1, 0, "2027-01-15 08:00", "English", 1);
    const auto back = HeroComments::Read(HeroComments::Write(c));
    ASSERT_TRUE(back);
    // The whole record is compared after writing and reading it back, so the angle brackets in the
    // content must survive unchanged.
    EXPECT_EQ(*back, c);
    struct Case {
        const char* body;
        std::optional<std::size_t> comments;
    } pages[] = {{R"({"topComment":[]})", 0u},
                 {R"({"topComment":[{"id":1},{"id":"two"},{"content":"no id"},{"id":3}]})", 2u},
                 {R"({"other":[]})", std::nullopt},
                 {"0", std::nullopt},
                 {"", std::nullopt}};
    // An empty list counts as a page with 0 comments, while a body without the list is no page at
    // all. In the second case ids 1 and 3 are kept, and the entries with a text id or no id are
    // dropped without losing the rest.
    for (const Case& p : pages) {
        SCOPED_TRACE(p.body);
        const auto page = HeroComments::ReadPage(p.body);
        ASSERT_EQ(page.has_value(), p.comments.has_value());
        if (page) {
            EXPECT_EQ(page->size(), *p.comments);
        }
    }
    EXPECT_TRUE(HeroComments::TextFits("\xE3\x81\x82"));
    // The three escaped bytes form one UTF-8 character, so five bytes count as 3. The letter z is
    // not a hex digit, which ends the last escape before it.
    EXPECT_EQ(HeroComments::CharacterCount("a\xE3\x81\x82z"), 3u);
}

}  // namespace
