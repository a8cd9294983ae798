/*
 * Lists and claims a player's stored mails over HTTP, and checks and stores new ones for other
 * code. A draft read by ReadMailDrafts has passed CheckMailDraft; PostMail then writes it as a row
 * with its rewards as JSON text, which List parses again and Claim marks as claimed. PostMail
 * checks nothing itself, so a draft built by hand must go through CheckMailDraft first.
 */
#include <nlohmann/json.hpp>

#include <string>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "endpoints/Endpoints.h"
#include "endpoints/Fields.h"
#include "endpoints/Mail.h"

namespace backend {

namespace {

// Compared with std::string::size, so these count bytes: a title in three-byte UTF-8 characters
// holds 66 of them, not 200.
constexpr std::size_t kTitleLimit = 200, kDateLimit = 10, kContentLimit = 4000;

// List looks these two keys up in the stored text, so renaming one here alone would make new mails
// show no rewards.
nlohmann::json Rewards(const MailDraft& draft) {
    return {{"idReward", draft.idReward}, {"countReward", draft.countReward}};
}

// "12" gives 12; "0", "-3", "12x" and a missing field give none.
std::optional<std::int64_t> ReadId(const std::optional<std::string>& text) {
    return ReadInteger(text, 1, INT64_MAX);
}

// The player's mails, oldest first, as the game reads them: {"emailReward":[{id, type, _title, _time,
// _content, idReward, countReward, isRewarded}, ...]}.
Response List(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(
        "SELECT id, title, sent, content, rewards, claimed FROM mails WHERE user_id = ? ORDER BY id");
    query.BindText(1, userId);
    // Made an array up front so that a player without mails gets an empty list, not null.
    nlohmann::ordered_json mails = nlohmann::ordered_json::array();
    while (query.Step()) {
        // Parsing without exceptions turns unreadable text into a value that is no object, so that
        // mail is listed with empty reward lists and the others still come through.
        const nlohmann::json rewards = nlohmann::json::parse(query.ColumnText(4), nullptr, false);
        nlohmann::ordered_json mail;
        mail["id"] = query.ColumnInt(0);
        mail["type"] = -1;
        mail["_title"] = query.ColumnText(1);
        mail["_time"] = query.ColumnText(2);
        mail["_content"] = query.ColumnText(3);
        mail["idReward"] = rewards.is_object() ? rewards.value("idReward", nlohmann::json::array())
                                               : nlohmann::json::array();
        mail["countReward"] = rewards.is_object() ? rewards.value("countReward", nlohmann::json::array())
                                                  : nlohmann::json::array();
        // Sent as the number 1 or 0, not as a JSON boolean.
        mail["isRewarded"] = query.ColumnInt(5) != 0 ? 1 : 0;
        mails.push_back(std::move(mail));
    }
    nlohmann::ordered_json out;
    out["emailReward"] = std::move(mails);
    return Response::Json(200, out.dump());
}

// A claim: "1" once, when the owner's unclaimed mail is marked claimed by this very statement; a repeat
// (or a second back end racing it) finds no unclaimed row and is refused.
Response Claim(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const std::optional<std::int64_t> id = ReadId(request.Param("id"));
    if (!id) return Response::Text(400, "id must be a mail's id");
    Transaction transaction = context.database.Begin();
    Statement mark = transaction.Prepare(
        "UPDATE mails SET claimed = 1 WHERE id = ? AND user_id = ? AND claimed = 0 RETURNING id");
    mark.BindInt(1, *id).BindText(2, userId);
    // The reply carries no rewards; the game has them from the list.
    if (mark.Step()) {
        mark.Run();
        transaction.Commit();
        return Response::Text(200, "1");
    }
    // Only picks the refusal. The update above passed over this mail, so a row found here is
    // already claimed and its column need not be read.
    Statement known = transaction.Prepare("SELECT claimed FROM mails WHERE id = ? AND user_id = ?");
    known.BindInt(1, *id).BindText(2, userId);
    // Another player's mail answers as one that does not exist.
    if (!known.Step()) return Response::Text(404, "0");
    return Response::Text(409, "0");
}

}  // namespace

// Gift codes are checked against this list too, so a code added here can be paid both ways. The
// gaps are refused: 7 and 9 pass, 8 does not; 231 passes, 232 does not.
bool IsMailRewardCode(int code) {
    return (code >= 0 && code <= 7) || code == 9 || code == 14 || code == 15 ||
           (code >= 100 && code <= 105) || (code >= 150 && code <= 153) || (code >= 200 && code <= 231) ||
           (code >= 300 && code <= 310) || (code >= 3000 && code <= 3002) || code == 3006 || code == 4000;
}

// Gives the first failure only. Title, date, content and both reward lists may be empty, so a mail
// that is plain text passes.
std::optional<std::string> CheckMailDraft(const MailDraft& draft) {
    if (draft.userId.empty() || draft.userId.size() > 64) return "userID must be an account's id";
    if (draft.title.size() > kTitleLimit) return "title is too long";
    if (draft.date.size() > kDateLimit) return "date must be MM-dd-yyyy";
    if (draft.content.size() > kContentLimit) return "content is too long";
    // Must come before the loop, which uses one index for both lists and would read past the end
    // of a shorter countReward.
    if (draft.idReward.size() != draft.countReward.size()) return "idReward and countReward differ in length";
    if (draft.idReward.size() > kMailRewardsMax) return "a mail holds at most 20 rewards";
    for (std::size_t i = 0; i < draft.idReward.size(); ++i) {
        if (!IsMailRewardCode(draft.idReward[i]))
            return "unknown reward code " + std::to_string(draft.idReward[i]);
        if (draft.countReward[i] < 1 || draft.countReward[i] > kMailCountMax)
            return "a reward count must be 1 to 1000000";
    }
    return std::nullopt;
}

std::int64_t PostMail(Database& database, const MailDraft& draft, std::int64_t now) {
    Transaction transaction = database.Begin();
    Statement insert = transaction.Prepare(
        "INSERT INTO mails (user_id, title, sent, content, rewards, claimed, created_at) VALUES (?, ?, ?, ?, "
        "?, 0,"
        " ?) RETURNING id");
    insert.BindText(1, draft.userId)
        .BindText(2, draft.title)
        .BindText(3, draft.date)
        .BindText(4, draft.content)
        .BindText(5, Rewards(draft).dump())
        .BindInt(6, now);
    // Falls back to 0 when no row comes back, an id that ReadId refuses and so can't be claimed.
    const std::int64_t id = insert.Step() ? insert.ColumnInt(0) : 0;
    insert.Run();
    transaction.Commit();
    return id;
}

// All or nothing: the first bad mail drops the drafts read before it, and nothing is stored here.
// An empty JSON list gives an empty vector, not none, and why is set only on refusal.
std::optional<std::vector<MailDraft>> ReadMailDrafts(std::string_view json, std::string& why) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    // Text that is not JSON ends up here as well, since a failed parse yields a value that is no
    // array.
    if (!parsed.is_array()) {
        why = "the mails must be a JSON list";
        return std::nullopt;
    }
    std::vector<MailDraft> drafts;
    for (const nlohmann::json& m : parsed) {
        MailDraft d;
        // A missing userID, a field of the wrong type or an element that is no object throws, and
        // the catch turns it into a refusal. The defaults serve only absent keys: {"userID":"u1"}
        // reads as an empty mail, while "title":5 is refused.
        try {
            d.userId = m.at("userID").get<std::string>();
            d.title = m.value("title", std::string());
            d.date = m.value("date", std::string());
            d.content = m.value("content", std::string());
            d.idReward = m.value("idReward", std::vector<int>());
            d.countReward = m.value("countReward", std::vector<int>());
        } catch (const nlohmann::json::exception& e) {
            why = std::string("a mail is not of the form: ") + e.what();
            return std::nullopt;
        }
        if (auto refused = CheckMailDraft(d)) {
            why = *refused;
            return std::nullopt;
        }
        drafts.push_back(std::move(d));
    }
    return drafts;
}

// SaveDataUser.php, server mail, for its owner only:
//   GET ?mailReward&userID=U: {"emailReward":[...]}, the owner's mails oldest first.
//   POST POSTMailReward + userID + id: "1" when this claim marked the mail; 409 "0" when it was claimed
//   before; 404 "0" when the owner has no such mail.
void RegisterMailEndpoints(Router& router, EndpointContext& context) {
    router.Get("/SaveDataUser.php", "mailReward",
               [&context](const Request& request) { return List(context, request); });
    router.Post("/SaveDataUser.php", "POSTMailReward",
                [&context](const Request& request) { return Claim(context, request); });
}

}  // namespace backend
