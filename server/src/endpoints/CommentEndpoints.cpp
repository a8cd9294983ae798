#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "Text.h"
#include "endpoints/Endpoints.h"
#include "endpoints/Fields.h"

namespace backend {

namespace {

constexpr std::int64_t kHeroIdMax = 999;
constexpr std::int64_t kPageSpanMax = 10;  // max - min of a page: eleven comments at most
constexpr std::int64_t kPositionMax = 100000;
constexpr std::size_t kContentMax = 1000;  // characters
constexpr std::size_t kNameMax = 64, kLanguageMax = 32, kUserIdMax = 64;
constexpr std::int64_t kLevelMax = 10000, kAvatarMax = 1000;
constexpr std::size_t kBatchIdsMax = 500;  // ids in one list of a like batch

constexpr const char* kColumns =
    "id, hero_id, user_id, user_name, user_level, avatar_id, content, like_count, dislike_count, "
    "time_upload, language, is_block";

// One row of kColumns as the game's comment record.
nlohmann::ordered_json CommentJson(const Statement& row) {
    nlohmann::ordered_json c;
    c["id"] = row.ColumnInt(0);
    c["heroID"] = row.ColumnText(1);
    c["userID"] = row.ColumnText(2);
    c["userName"] = row.ColumnText(3);
    c["userLevel"] = row.ColumnInt(4);
    c["avatarID"] = row.ColumnInt(5);
    c["content"] = row.ColumnText(6);
    c["likeCount"] = row.ColumnInt(7);
    c["dislikeCount"] = row.ColumnInt(8);
    c["timeUpload"] = row.ColumnText(9);
    c["language"] = row.ColumnText(10);
    c["isBlock"] = row.ColumnInt(11);
    return c;
}

// The hero id as its decimal text, the same text for the same hero ("007" is refused).
std::optional<std::string> ReadHeroId(const Request& request) {
    const std::optional<std::string> text = request.Param("heroID");
    const std::optional<std::int64_t> id = ReadInteger(text, 0, kHeroIdMax);
    if (!id || std::to_string(*id) != *text) return std::nullopt;
    return *text;
}

std::string UploadTime(std::int64_t now) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min);
}

// What a write says of its writer and its text, checked; the refusal's text otherwise.
struct Writing {
    std::string userName, content;
    std::int64_t userLevel = 0, avatarId = 0;
};
std::optional<Writing> ReadWriting(const Request& request, std::string& why) {
    Writing w;
    w.userName = request.Param("userName").value_or("");
    w.content = request.Param("content").value_or("");
    const auto level = ReadInteger(request.Param("userLevel"), 0, kLevelMax);
    const auto avatar = ReadInteger(request.Param("avatarID"), 0, kAvatarMax);
    if (w.userName.empty() || CharacterCount(w.userName) > kNameMax) {
        why = "userName must be 1 to 64 characters";
    } else if (!level || !avatar) {
        why = "userLevel and avatarID must be whole numbers in range";
    } else if (w.content.empty()) {
        why = "a comment must say something";
    } else if (CharacterCount(w.content) > kContentMax) {
        why = "a comment holds at most 1000 characters";
    } else {
        w.userLevel = *level;
        w.avatarId = *avatar;
        return w;
    }
    return std::nullopt;
}

// A page of a hero's listed comments: positions min to max of the tab's order, both included.
Response Page(EndpointContext& context, const Request& request, const char* order) {
    const std::optional<std::string> heroId = ReadHeroId(request);
    const auto min = ReadInteger(request.Param("min"), 0, kPositionMax);
    const auto max = ReadInteger(request.Param("max"), 0, kPositionMax + kPageSpanMax);
    if (!heroId) return Response::Text(400, "heroID must be a hero's id");
    if (!min || !max || *max < *min || *max - *min > kPageSpanMax)
        return Response::Text(400, "min and max must name a page of at most 11 positions");
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(fmt::format(
        "SELECT {} FROM hero_comments WHERE hero_id = ? AND is_block = 0 ORDER BY {} LIMIT ? OFFSET ?",
        kColumns, order));
    query.BindText(1, *heroId).BindInt(2, *max - *min + 1).BindInt(3, *min);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    while (query.Step()) list.push_back(CommentJson(query));
    nlohmann::ordered_json out;
    out["topComment"] = std::move(list);
    return Response::Json(200, out.dump());
}

// The player's own comment on a hero, blocked or not: "-1" when there is none.
Response Own(EndpointContext& context, const Request& request) {
    const std::optional<std::string> heroId = ReadHeroId(request);
    const std::string userId = request.Param("userID").value_or("");
    if (!heroId) return Response::Text(400, "heroID must be a hero's id");
    if (userId.empty() || userId.size() > kUserIdMax) return Response::Text(400, "userID must be an account");
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(
        fmt::format("SELECT {} FROM hero_comments WHERE hero_id = ? AND user_id = ?", kColumns));
    query.BindText(1, *heroId).BindText(2, userId);
    if (!query.Step()) return Response::Text(200, "-1");
    return Response::Json(200, CommentJson(query).dump());
}

// A new comment, the session owner's first on the hero.
Response Create(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const std::optional<std::string> heroId = ReadHeroId(request);
    if (!heroId) return Response::Text(400, "heroID must be a hero's id");
    std::string why;
    const std::optional<Writing> w = ReadWriting(request, why);
    if (!w) return Response::Text(400, why);
    const std::string language = request.Param("language").value_or("");
    if (language.size() > kLanguageMax) return Response::Text(400, "language is too long");
    Transaction transaction = context.database.Begin();
    Statement insert = transaction.Prepare(
        "INSERT INTO hero_comments (hero_id, user_id, user_name, user_level, avatar_id, content, like_count,"
        " dislike_count, time_upload, language, is_block) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 0)"
        " ON CONFLICT (hero_id, user_id) DO NOTHING RETURNING id");
    insert.BindText(1, *heroId)
        .BindText(2, userId)
        .BindText(3, w->userName)
        .BindInt(4, w->userLevel)
        .BindInt(5, w->avatarId)
        .BindText(6, w->content)
        .BindText(7, UploadTime(context.now()))
        .BindText(8, language);
    const bool made = insert.Step();
    insert.Run();
    if (!made) return Response::Text(409, "0");  // one comment per hero: the player edits it instead
    transaction.Commit();
    return Response::Text(200, "1");
}

// An edit of the session owner's own comment; another player's answers as one that does not exist.
Response Update(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const auto id = ReadInteger(request.Param("idComment"), 1, INT64_MAX);
    if (!id) return Response::Text(400, "idComment must be a comment's id");
    std::string why;
    const std::optional<Writing> w = ReadWriting(request, why);
    if (!w) return Response::Text(400, why);
    Transaction transaction = context.database.Begin();
    Statement update = transaction.Prepare(
        "UPDATE hero_comments SET user_name = ?, user_level = ?, avatar_id = ?, content = ?, time_upload = ?"
        " WHERE id = ? AND user_id = ? RETURNING id");
    update.BindText(1, w->userName)
        .BindInt(2, w->userLevel)
        .BindInt(3, w->avatarId)
        .BindText(4, w->content)
        .BindText(5, UploadTime(context.now()))
        .BindInt(6, *id)
        .BindText(7, userId);
    const bool changed = update.Step();
    update.Run();
    if (!changed) return Response::Text(404, "0");
    transaction.Commit();
    return Response::Text(200, "1");
}

// A like batch of the session's owner: four lists of comment ids, applied to the owner's one vote per
// comment. A like or dislike sets the vote, an unlike or undislike withdraws that vote; applying the same
// batch again changes nothing more. Ids of no comment are passed over.
Response Votes(EndpointContext& context, const Request& request) {
    const Caller caller = SessionOwner(context, request);
    if (!caller.userId) return caller.refusal;
    std::vector<std::int64_t> lists[4];
    const char* names[4] = {"idCommentLike", "idCommentUnlike", "idCommentDislike", "idCommentUndislike"};
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json parsed =
            nlohmann::json::parse(request.Param(names[i]).value_or(""), nullptr, false);
        std::optional<std::vector<std::int64_t>> ids;
        if (parsed.is_object() && parsed.contains("_dataLikeHero"))
            ids = ReadIntegerList(parsed["_dataLikeHero"], kBatchIdsMax, 1, INT64_MAX);
        if (!ids) return Response::Text(400, fmt::format("{} must be {{\"_dataLikeHero\":[ids]}}", names[i]));
        lists[i] = std::move(*ids);
    }
    Transaction transaction = context.database.Begin();
    Statement cast = transaction.Prepare(
        "INSERT INTO comment_votes (comment_id, user_id, vote) SELECT id, ?, ? FROM hero_comments WHERE id = "
        "?"
        " ON CONFLICT (comment_id, user_id) DO UPDATE SET vote = excluded.vote");
    Statement withdraw =
        transaction.Prepare("DELETE FROM comment_votes WHERE comment_id = ? AND user_id = ? AND vote = ?");
    std::set<std::int64_t> touched;
    const int votes[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const bool set = i % 2 == 0;
        for (const std::int64_t id : lists[i]) {
            touched.insert(id);
            Statement& statement = set ? cast : withdraw;
            if (set) {
                cast.BindText(1, *caller.userId).BindInt(2, votes[i]).BindInt(3, id);
            } else {
                withdraw.BindInt(1, id).BindText(2, *caller.userId).BindInt(3, votes[i]);
            }
            statement.Run();
            statement.Reset();
        }
    }
    Statement count = transaction.Prepare(
        "UPDATE hero_comments SET"
        " like_count = (SELECT COUNT(*) FROM comment_votes WHERE comment_id = ?1 AND vote = 1),"
        " dislike_count = (SELECT COUNT(*) FROM comment_votes WHERE comment_id = ?1 AND vote = -1)"
        " WHERE id = ?1");
    for (const std::int64_t id : touched) {
        count.BindInt(1, id).Run();
        count.Reset();
    }
    transaction.Commit();
    return Response::Text(200, "1");
}

}  // namespace

// HeroComment.php: reads for everyone, writes by the session's owner only.
//   GET GetTopCommentWorld / GetLastestCommentWorld, heroID, min, max (max - min at most 10):
//       {"topComment":[...]}, most liked first / latest first, blocked comments left out.
//   GET GetCommentHeroUserID, heroID, userID: the comment, or "-1".
//   POST CreateNewComment: "1"; 409 "0" when the player has a comment on the hero already.
//   POST UpdateComment: "1"; 404 "0" for a comment that is not the player's.
//   POST SendDataComment: "1" once the four lists are applied.
void RegisterCommentEndpoints(Router& router, EndpointContext& context) {
    router.Get("/HeroComment.php", "GetTopCommentWorld", [&context](const Request& request) {
        return Page(context, request, "like_count - dislike_count DESC, like_count DESC, id DESC");
    });
    router.Get("/HeroComment.php", "GetLastestCommentWorld",
               [&context](const Request& request) { return Page(context, request, "id DESC"); });
    router.Get("/HeroComment.php", "GetCommentHeroUserID",
               [&context](const Request& request) { return Own(context, request); });
    router.Post("/HeroComment.php", "CreateNewComment",
                [&context](const Request& request) { return Create(context, request); });
    router.Post("/HeroComment.php", "UpdateComment",
                [&context](const Request& request) { return Update(context, request); });
    router.Post(
        "/HeroComment.php", "SendDataComment",
        [&context](const Request& request) { return Votes(context, request); }, 64 * 1024);
}

}  // namespace backend
