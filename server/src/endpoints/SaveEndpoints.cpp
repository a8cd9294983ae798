#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "endpoints/Endpoints.h"

namespace backend {

namespace {

constexpr std::size_t kKiB = 1024;
// A whole profile form: the record lists are the large part (a full bag of items is some 100 KiB).
constexpr std::size_t kFormLimit = 2 * 1024 * kKiB;
// How many earlier copies of a record the back end keeps beside the current one.
constexpr int kVersionsKept = 5;

enum class Shape { Text, Object, List };

struct Field {
    const char* name;
    std::size_t limit;  // bytes
    Shape shape;
};

// The profile form's fields, in the order of the form; the user record is these in the reply's order.
constexpr std::array<Field, 15> kForm = {{
    {"userID", 64, Shape::Text},
    {"userName", 256, Shape::Text},
    {"email", 254, Shape::Text},
    {"platform", 64, Shape::Text},
    {"version", 32, Shape::Text},
    {"standardData", 64 * kKiB, Shape::Object},
    {"itemBags", 512 * kKiB, Shape::List},
    {"heroInfo", 256 * kKiB, Shape::List},
    {"missionSystem", 128 * kKiB, Shape::List},
    {"missionDaily", 128 * kKiB, Shape::List},
    {"itemRefresh", 128 * kKiB, Shape::List},
    {"listMissionEvent", 128 * kKiB, Shape::List},
    {"newMonster", 64 * kKiB, Shape::List},
    {"eventSpecial", 64 * kKiB, Shape::Object},
    {"listSkinRavude", 64 * kKiB, Shape::List},
}};

constexpr std::array<const char*, 17> kRecordOrder = {
    "id",          "userID",       "userName",         "password",     "email",         "platform",
    "version",     "standardData", "itemBags",         "heroInfo",     "missionSystem", "missionDaily",
    "itemRefresh", "newMonster",   "listMissionEvent", "eventSpecial", "listSkinRavude"};

// The form's fields checked and gathered, or why not: every field within its size, the records JSON of
// their shape (a list field {"Items":[...]} or empty, as a profile that never carried it sends).
std::optional<nlohmann::json> ReadForm(const Request& request, std::string& why) {
    nlohmann::json form = nlohmann::json::object();
    for (const Field& field : kForm) {
        const std::string value = request.Param(field.name).value_or("");
        if (value.size() > field.limit) {
            why = std::string(field.name) + " is too long";
            return std::nullopt;
        }
        if (field.shape != Shape::Text && !value.empty()) {
            const nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
            const bool ok = field.shape == Shape::Object ? parsed.is_object()
                                                         : parsed.is_object() && parsed.contains("Items") &&
                                                               parsed["Items"].is_array();
            if (!ok) {
                why = std::string(field.name) + " is not a record of its kind";
                return std::nullopt;
            }
        }
        form[field.name] = value;
    }
    return form;
}

// A revision the client sends: a whole decimal number from 0.
std::optional<std::int64_t> ReadRevision(const Request& request) {
    const std::optional<std::string> text = request.Param("revision");
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < 0) return std::nullopt;
    return value;
}

Response WithRevision(Response response, std::int64_t revision) {
    response.headers.emplace_back("X-Revision", std::to_string(revision));
    return response;
}

Response Fetch(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare("SELECT revision, record FROM user_records WHERE user_id = ?");
    query.BindText(1, userId);
    if (!query.Step()) return Response::Text(404, "0");
    const std::int64_t revision = query.ColumnInt(0);
    const nlohmann::json stored = nlohmann::json::parse(query.ColumnText(1));
    // The user record: every field a text, in the record's order; no password is ever kept or sent.
    nlohmann::ordered_json out;
    for (const char* key : kRecordOrder) {
        const std::string k = key;
        out[k] = k == "id" ? userId : k == "password" ? std::string() : stored.value(k, std::string());
    }
    out["revision"] = std::to_string(revision);
    return WithRevision(Response::Json(200, out.dump()), revision);
}

Response Register(EndpointContext& context, const Request& request) {
    std::string why;
    const std::optional<nlohmann::json> form = ReadForm(request, why);
    if (!form) return Response::Text(400, why);
    const std::string userId = (*form)["userID"];
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction transaction = context.database.Begin();
    Statement known = transaction.Prepare("SELECT 1 FROM user_records WHERE user_id = ?");
    known.BindText(1, userId);
    if (known.Step()) return Response::Text(409, "0");
    transaction
        .Prepare("INSERT INTO user_records (user_id, revision, record, updated_at) VALUES (?, 1, ?, ?)")
        .BindText(1, userId)
        .BindText(2, form->dump())
        .BindInt(3, context.now())
        .Run();
    transaction.Commit();
    return WithRevision(Response::Text(200, "1"), 1);
}

// An upload replaces the record only when it was made from the copy that is stored now (its revision);
// one made from an older copy would undo another device's progress, and is refused.
Response Upload(EndpointContext& context, const Request& request) {
    std::string why;
    const std::optional<nlohmann::json> form = ReadForm(request, why);
    if (!form) return Response::Text(400, why);
    const std::string userId = (*form)["userID"];
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const std::optional<std::int64_t> base = ReadRevision(request);
    if (!base) return Response::Text(400, "revision must be the revision the upload was made from");

    Transaction transaction = context.database.Begin();
    Statement current =
        transaction.Prepare("SELECT revision, record, updated_at FROM user_records WHERE user_id = ?");
    current.BindText(1, userId);
    if (!current.Step()) return Response::Text(404, "0");
    const std::int64_t stored = current.ColumnInt(0);
    if (*base != stored) return WithRevision(Response::Text(409, "-2"), stored);

    // The revision is raised by the statement that checks it: of two uploads made from one copy, the
    // second finds no row at that revision.
    Statement update = transaction.Prepare(
        "UPDATE user_records SET revision = revision + 1, record = ?, updated_at = ? WHERE user_id = ? AND "
        "revision = ? RETURNING revision");
    update.BindText(1, form->dump()).BindInt(2, context.now()).BindText(3, userId).BindInt(4, stored);
    if (!update.Step()) return WithRevision(Response::Text(409, "-2"), stored + 1);
    update.Run();
    transaction
        .Prepare("INSERT INTO user_record_versions (user_id, revision, record, saved_at) VALUES (?, ?, ?, ?)")
        .BindText(1, userId)
        .BindInt(2, stored)
        .BindText(3, current.ColumnText(1))
        .BindInt(4, current.ColumnInt(2))
        .Run();
    transaction.Prepare("DELETE FROM user_record_versions WHERE user_id = ? AND revision <= ?")
        .BindText(1, userId)
        .BindInt(2, stored - kVersionsKept)
        .Run();
    transaction.Commit();
    return WithRevision(Response::Text(200, "1"), stored + 1);
}

}  // namespace

// SaveDataUser.php: the cloud copy of a player's profile, for its owner only.
//   GET ?GetUserData&userID=U: the user record as JSON (with its "revision"), 404 "0" when there is none.
//   POST RegisterNewUser + the profile form: "1" and the record at revision 1; 409 "0" when one exists.
//   POST SetUserData + the profile form + revision: "1" and the new revision (header X-Revision); 409 "-2"
//   when the form was made from another revision than the stored one (X-Revision tells which).
void RegisterSaveEndpoints(Router& router, EndpointContext& context) {
    router.Get("/SaveDataUser.php", "GetUserData",
               [&context](const Request& request) { return Fetch(context, request); });
    router.Post(
        "/SaveDataUser.php", "RegisterNewUser",
        [&context](const Request& request) { return Register(context, request); }, kFormLimit);
    router.Post(
        "/SaveDataUser.php", "SetUserData",
        [&context](const Request& request) { return Upload(context, request); }, kFormLimit);
}

}  // namespace backend
