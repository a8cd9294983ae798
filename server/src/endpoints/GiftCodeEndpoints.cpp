#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Admin.h"
#include "Crypto.h"
#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "endpoints/Endpoints.h"
#include "endpoints/Fields.h"
#include "endpoints/Mail.h"

namespace backend {

namespace {

constexpr std::int64_t kCodesMax = 1000;    // codes one call makes
constexpr std::int64_t kDaysMax = 3650;     // a code's life
constexpr std::int64_t kUsesMax = 1000000;  // players one code serves
constexpr std::size_t kCodeLength = 10;
constexpr std::size_t kCodeTextMax = 64;  // what a player may type
constexpr std::int64_t kDay = 24 * 3600;
// Letters and digits a player reads without doubt (no 0/O, 1/I/L).
constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

// A new code from the system's random source.
std::string NewCode() {
    const std::string hex = RandomToken();  // 64 hex digits
    std::string code;
    for (std::size_t i = 0; i < kCodeLength; ++i) {
        const unsigned byte = static_cast<unsigned>(std::stoul(hex.substr(i * 2, 2), nullptr, 16));
        code += kAlphabet[byte % kAlphabet.size()];
    }
    return code;
}

// The rewards of a code, {"_id":[...],"_count":[...]}: lists of one length, codes the game pays and
// counts in bounds. The refusal's text otherwise.
std::optional<nlohmann::ordered_json> ReadRewards(const std::string& text, std::string& why) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::optional<std::vector<std::int64_t>> ids, counts;
    if (parsed.is_object() && parsed.contains("_id") && parsed.contains("_count")) {
        ids = ReadIntegerList(parsed["_id"], kMailRewardsMax, 0, INT32_MAX);
        counts = ReadIntegerList(parsed["_count"], kMailRewardsMax, 1, kMailCountMax);
    }
    if (!ids || !counts || ids->empty() || ids->size() != counts->size()) {
        why = "ValueCode must be {\"_id\":[codes],\"_count\":[counts]}: 1 to 20 rewards, counts 1 to 1000000";
        return std::nullopt;
    }
    for (const std::int64_t id : *ids) {
        if (!IsMailRewardCode(static_cast<int>(id))) {
            why = fmt::format("unknown reward code {}", id);
            return std::nullopt;
        }
    }
    nlohmann::ordered_json out;
    out["_id"] = *ids;
    out["_count"] = *counts;
    return out;
}

// The operators make Count codes of one event that each pay ValueCode, end after DayEnd days and serve
// Multiple players; the reply lists the codes, one a line.
Response Make(EndpointContext& context, const Request& request) {
    if (auto refusal = RequireAdmin(context, request)) return *refusal;
    const auto event = ReadInteger(request.Param("EventID"), 0, INT32_MAX);
    const auto count = ReadInteger(request.Param("Count"), 1, kCodesMax);
    const auto days = ReadInteger(request.Param("DayEnd"), 1, kDaysMax);
    const auto uses = ReadInteger(request.Param("Multiple"), 1, kUsesMax);
    if (!event || !count || !days || !uses)
        return Response::Text(400,
                              "EventID, Count (1 to 1000), DayEnd (1 to 3650) and Multiple (1 to 1000000)"
                              " must be whole numbers in range");
    std::string why;
    const auto rewards = ReadRewards(request.Param("ValueCode").value_or(""), why);
    if (!rewards) return Response::Text(400, why);
    Transaction transaction = context.database.Begin();
    Statement insert = transaction.Prepare(
        "INSERT INTO gift_codes (code, event_id, rewards, expires_at, uses_max, uses) VALUES (?, ?, ?, ?, ?, "
        "0)"
        " ON CONFLICT (code) DO NOTHING RETURNING code");
    std::string reply;
    for (std::int64_t made = 0; made < *count;) {
        const std::string code = NewCode();
        insert.BindText(1, code)
            .BindInt(2, *event)
            .BindText(3, rewards->dump())
            .BindInt(4, context.now() + *days * kDay)
            .BindInt(5, *uses);
        const bool fresh = insert.Step();
        insert.Reset();
        if (!fresh) continue;  // drawn before: draw again
        reply += code + "\n";
        ++made;
    }
    transaction.Commit();
    return Response::Text(200, reply);
}

// A player redeems a code, once: the player's use is written and the code's count raised in the one
// transaction that checks them, so a second press, or another back end racing this one, finds the use
// and is refused. "2" no such code, "3" used by as many players as it serves, "4" ended, "5" this player
// used it; else the rewards to pay.
Response Check(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("UserID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const std::string code = request.Param("Code").value_or("");
    if (code.empty() || code.size() > kCodeTextMax) return Response::Text(200, "2");
    const std::int64_t now = context.now();
    Transaction transaction = context.database.Begin();
    Statement known = transaction.Prepare("SELECT expires_at FROM gift_codes WHERE code = ?");
    known.BindText(1, code);
    if (!known.Step()) return Response::Text(200, "2");
    if (known.ColumnInt(0) <= now) return Response::Text(200, "4");
    Statement use = transaction.Prepare(
        "INSERT INTO gift_code_uses (code, user_id, used_at) VALUES (?, ?, ?)"
        " ON CONFLICT (code, user_id) DO NOTHING RETURNING code");
    use.BindText(1, code).BindText(2, userId).BindInt(3, now);
    const bool first = use.Step();
    use.Run();
    if (!first) return Response::Text(200, "5");
    Statement take = transaction.Prepare(
        "UPDATE gift_codes SET uses = uses + 1 WHERE code = ? AND uses < uses_max RETURNING rewards");
    take.BindText(1, code);
    if (!take.Step()) return Response::Text(200, "3");  // leaving uncommitted takes the use back
    const std::string rewards = take.ColumnText(0);
    take.Run();
    transaction.Commit();
    return Response::Json(200, rewards);
}

}  // namespace

// GiftCode.php:
//   POST CheckGiftCode, Code, UserID (the session's owner): the rewards {"_id":[...],"_count":[...]}, or
//       "2", "3", "4", "5" as above.
//   POST MakeNewGiftCode, EventID, Count, DayEnd, Multiple, ValueCode: operators only; the new codes.
void RegisterGiftCodeEndpoints(Router& router, EndpointContext& context) {
    router.Post("/GiftCode.php", "CheckGiftCode",
                [&context](const Request& request) { return Check(context, request); });
    router.Post("/GiftCode.php", "MakeNewGiftCode",
                [&context](const Request& request) { return Make(context, request); });
}

}  // namespace backend
