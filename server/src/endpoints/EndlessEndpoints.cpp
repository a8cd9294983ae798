// Endless.php: the chaos gate's shared side. Each player's record (keys, the daily refresh, the pending
// rank reward, the best run and its team, country and time zone), the top list and the player's rank, the
// claim of the rank reward, the key a run spends and the run a result posts. Everything but the top list
// acts on the caller's own record only (the session's owner); the top list needs a live session too.
//
// Replies are the game's: "1" done, "0" refused, "-1" nothing there, a decimal integer or a JSON object,
// all with status 200 so the game tells them from a transport failure; a request no game sends (a field
// missing or out of its range, an impossible run) gets 400 with the reason.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "Text.h"
#include "endpoints/EndlessRecords.h"
#include "endpoints/Endpoints.h"
#include "endpoints/RankedForms.h"

namespace backend {

namespace endless {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::size_t kNameLimit = 64, kCountryLimit = 8, kTimeZoneLimit = 64, kFormationLimit = 256;
constexpr int kTopRows = 50;
constexpr int kHeroes = 18, kMostHeroLevel = 999;

// The day the back end counts refreshes by (UTC days).
std::int64_t Today(EndpointContext& context) {
    return context.now() / kDaySeconds;
}

std::string Reply(std::int64_t value) {
    return std::to_string(value);
}

// A run's team as the game sends it, {"ravudeBattle":[h0,h1,h2],"levelRavudeBattle":[l0,l1,l2]}: three
// slots of a hero id with its level, or -1 and -1; at least one hero. A player's team has each hero once
// and knows their levels; a seeded one may repeat a hero and leave its level -1. Written back in the
// game's own order.
std::optional<std::string> ReadFormation(const std::optional<std::string>& text, Registrant who) {
    if (!text || text->size() > kFormationLimit) return std::nullopt;
    const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto slots = [&parsed](const char* key) -> std::optional<std::array<int, 3>> {
        if (!parsed.contains(key) || !parsed[key].is_array() || parsed[key].size() != 3) return std::nullopt;
        std::array<int, 3> out{};
        for (std::size_t i = 0; i < 3; ++i) {
            const nlohmann::json& v = parsed[key][i];
            if (!v.is_number_integer()) return std::nullopt;
            const std::int64_t n = v.get<std::int64_t>();
            if (n < -1 || n > kMostHeroLevel) return std::nullopt;
            out[i] = static_cast<int>(n);
        }
        return out;
    };
    const auto heroes = slots("ravudeBattle"), levels = slots("levelRavudeBattle");
    if (!heroes || !levels) return std::nullopt;
    std::set<int> seen;
    int filled = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int hero = (*heroes)[i], level = (*levels)[i];
        if (hero == -1) {
            if (level != -1) return std::nullopt;
            continue;
        }
        if (hero >= kHeroes) return std::nullopt;
        const bool fresh = seen.insert(hero).second;
        if (who == Registrant::Player && (level < 1 || !fresh)) return std::nullopt;
        if (level == 0) return std::nullopt;
        ++filled;
    }
    if (filled == 0) return std::nullopt;
    nlohmann::ordered_json out;
    out["ravudeBattle"] = *heroes;
    out["levelRavudeBattle"] = *levels;
    return out.dump();
}

std::optional<std::string> ReadText(const Request& request, const char* name, std::size_t limit,
                                    bool mayBeEmpty) {
    std::optional<std::string> value = request.Param(name);
    if (!value || value->size() > limit || (!mayBeEmpty && value->empty())) return std::nullopt;
    return value;
}

// A public name: 1 to 64 characters.
std::optional<std::string> ReadName(const Request& request) {
    std::optional<std::string> name = ReadText(request, "userName", kNameLimit * 4, false);
    if (!name || CharacterCount(*name) > kNameLimit) return std::nullopt;
    return name;
}

// Commits a change that RETURNING shows to have found the player's row: "1"; "0" when it changed nothing.
Response CommitWhenChanged(Transaction& transaction, Statement& change) {
    if (!change.Step()) return Response::Text(200, "0");
    change.Run();
    transaction.Commit();
    return Response::Text(200, "1");
}

// The ranking's order: more rounds first, then the shorter time, then the earlier run, then the account.
constexpr const char* kBetterThanRow =
    "(e.round_clear > r.round_clear OR (e.round_clear = r.round_clear AND (e.time_clear < r.time_clear OR"
    " (e.time_clear = r.time_clear AND (e.best_at < r.best_at OR (e.best_at = r.best_at AND"
    " e.user_id < r.user_id))))))";

// The player's rank, 1 the best; none without a run of at least one round.
std::optional<std::int64_t> RankOf(Transaction& transaction, const std::string& userId) {
    Statement query = transaction.Prepare(
        std::string(
            "SELECT r.round_clear, (SELECT count(*) FROM endless_records e WHERE e.round_clear > 0 AND ") +
        kBetterThanRow + ") FROM endless_records r WHERE r.user_id = ?");
    query.BindText(1, userId);
    if (!query.Step() || query.ColumnInt(0) < 1) return std::nullopt;
    return query.ColumnInt(1) + 1;
}

nlohmann::ordered_json RecordJson(Statement& row, bool own, std::int64_t today) {
    // Columns: user_id, user_name, gold_key, rank_reward, is_reward, refresh_day, round_clear, time_clear,
    // formation, country, time_zone. Another player's keys and rewards are theirs alone.
    nlohmann::ordered_json out;
    out["userID"] = row.ColumnText(0);
    out["userName"] = row.ColumnText(1);
    out["goldKey"] = own ? row.ColumnInt(2) : 0;
    out["rankReward"] = own ? row.ColumnInt(3) : 0;
    out["isReward"] = own ? row.ColumnInt(4) : 0;
    out["isRefresh"] = own && row.ColumnInt(5) < today ? 1 : 0;
    out["roundClear"] = row.ColumnInt(6);
    out["timeClear"] = row.ColumnInt(7);
    out["formation"] = row.ColumnText(8);
    out["country"] = row.ColumnText(9);
    out["timeZone"] = own ? row.ColumnText(10) : std::string();
    return out;
}

constexpr const char* kRecordColumns =
    "user_id, user_name, gold_key, rank_reward, is_reward, refresh_day, round_clear, time_clear, formation,"
    " country, time_zone";

Response GetRecord(EndpointContext& context, const Request&, const std::string& userId) {
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(std::string("SELECT ") + kRecordColumns +
                                          " FROM endless_records WHERE user_id = ?");
    query.BindText(1, userId);
    if (!query.Step()) return Response::Text(200, "-1");
    return Response::Json(200, RecordJson(query, true, Today(context)).dump());
}

// A new record holds one key and counts as refreshed today. A player who has one already (the lobby
// registers again after a "user_" name is replaced) keeps it and its best run: only the name changes.
Response Create(EndpointContext& context, const Request& request, const std::string& userId) {
    const std::optional<Entry> entry = ReadEntry(request, Registrant::Player);
    if (!entry)
        return Response::Text(400, "userName, country, timeZone and formation must be of the game's form");
    Transaction transaction = context.database.Begin();
    Statement rename = transaction.Prepare("UPDATE endless_records SET user_name = ? WHERE user_id = ?");
    rename.BindText(1, entry->userName).BindText(2, userId).Run();
    if (!IsRegistered(transaction, userId)) InsertRecord(context, transaction, userId, *entry);
    transaction.Commit();
    return Response::Text(200, "1");
}

// The daily refresh, once a day: the keys go back to one, and the rank the player holds now becomes the
// reward waiting for them (none without a ranked run).
Response Refresh(EndpointContext& context, const Request&, const std::string& userId) {
    Transaction transaction = context.database.Begin();
    const std::optional<std::int64_t> rank = RankOf(transaction, userId);
    Statement refresh = transaction.Prepare(
        "UPDATE endless_records SET gold_key = 1, refresh_day = ?, rank_reward = ?, is_reward = ?"
        " WHERE user_id = ? AND refresh_day < ? RETURNING gold_key");
    refresh.BindInt(1, Today(context))
        .BindInt(2, rank.value_or(0))
        .BindInt(3, rank ? 1 : 0)
        .BindText(4, userId)
        .BindInt(5, Today(context));
    return CommitWhenChanged(transaction, refresh);
}

Response Rank(EndpointContext& context, const Request&, const std::string& userId) {
    Transaction transaction = context.database.Begin();
    const std::optional<std::int64_t> rank = RankOf(transaction, userId);
    return Response::Text(200, rank ? Reply(*rank) : "-1");
}

Response Top(EndpointContext& context, const Request& request) {
    const Caller caller = SessionOwner(context, request);
    if (!caller.userId) return caller.refusal;
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(std::string("SELECT ") + kRecordColumns +
                                          " FROM endless_records WHERE round_clear > 0"
                                          " ORDER BY round_clear DESC, time_clear, best_at, user_id LIMIT ?");
    query.BindInt(1, kTopRows);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    while (query.Step()) rows.push_back(RecordJson(query, false, 0));
    nlohmann::ordered_json out;
    out["topRank"] = std::move(rows);
    return Response::Json(200, out.dump());
}

// The rank reward, paid once: the rank it is for, then "-1" for every later claim.
Response Claim(EndpointContext& context, const Request&, const std::string& userId) {
    Transaction transaction = context.database.Begin();
    Statement take = transaction.Prepare(
        "UPDATE endless_records SET is_reward = 0 WHERE user_id = ? AND is_reward = 1 AND rank_reward > 0"
        " RETURNING rank_reward");
    take.BindText(1, userId);
    if (!take.Step()) {
        return Response::Text(200, IsRegistered(transaction, userId) ? "-1" : "0");
    }
    const std::int64_t rank = take.ColumnInt(0);
    take.Run();
    transaction.Commit();
    return Response::Text(200, Reply(rank));
}

// A run starts: one key spent, and the run is open until its result is posted.
Response SpendKey(EndpointContext& context, const Request&, const std::string& userId) {
    Transaction transaction = context.database.Begin();
    Statement spend = transaction.Prepare(
        "UPDATE endless_records SET gold_key = gold_key - 1, run_open = 1 WHERE user_id = ? AND gold_key >= 1"
        " RETURNING gold_key");
    spend.BindText(1, userId);
    return CommitWhenChanged(transaction, spend);
}

// A finished run: only a run that a spent key opened, within what the mode allows in its time, and it
// replaces the stored best only when it is better (more rounds, or as many in less time). The name is the
// player's current one either way.
Response PostRun(EndpointContext& context, const Request& request, const std::string& userId) {
    const auto name = ReadName(request);
    const auto time = ranked::ReadWhole(request.Param("timeClear"), 0, kLongestRun);
    const auto rounds = ranked::ReadWhole(request.Param("roundClear"), 0, kLongestRun + 1);
    const auto formation = ReadFormation(request.Param("formation"), Registrant::Player);
    if (!name || !time || !rounds || !formation)
        return Response::Text(400,
                              "userName, roundClear, timeClear and formation must be of the game's form");
    if (!IsPossibleRun(*rounds, *time))
        return Response::Text(400, "no run reaches that many rounds in that time");
    Transaction transaction = context.database.Begin();
    Statement close = transaction.Prepare(
        "UPDATE endless_records SET run_open = 0, user_name = ? WHERE user_id = ? AND run_open = 1"
        " RETURNING round_clear, time_clear");
    close.BindText(1, *name).BindText(2, userId);
    if (!close.Step()) return Response::Text(200, "0");
    const std::int64_t bestRounds = close.ColumnInt(0), bestTime = close.ColumnInt(1);
    close.Run();
    if (*rounds > bestRounds || (*rounds == bestRounds && *rounds > 0 && *time < bestTime)) {
        transaction
            .Prepare(
                "UPDATE endless_records SET round_clear = ?, time_clear = ?, formation = ?, best_at = ?"
                " WHERE user_id = ?")
            .BindInt(1, *rounds)
            .BindInt(2, *time)
            .BindText(3, *formation)
            .BindInt(4, context.now())
            .BindText(5, userId)
            .Run();
    }
    transaction.Commit();
    return Response::Text(200, "1");
}

}  // namespace

std::optional<Entry> ReadEntry(const Request& request, Registrant who) {
    const auto name = ReadName(request);
    const auto country = ReadText(request, "country", kCountryLimit, true);
    const auto timeZone = who == Registrant::Seeded && !request.Param("timeZone")
                              ? std::optional<std::string>("")
                              : ReadText(request, "timeZone", kTimeZoneLimit, true);
    const auto formation = ReadFormation(request.Param("formation"), who);
    if (!name || !country || !timeZone || !formation) return std::nullopt;
    Entry entry{*name, *formation, *country, *timeZone};
    std::transform(entry.country.begin(), entry.country.end(), entry.country.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return entry;
}

bool IsPossibleRun(std::int64_t roundClear, std::int64_t timeClear) {
    return roundClear >= 0 && timeClear >= 0 && timeClear <= kLongestRun && roundClear <= timeClear + 1;
}

bool IsRegistered(Transaction& transaction, const std::string& userId) {
    Statement known = transaction.Prepare("SELECT 1 FROM endless_records WHERE user_id = ?");
    known.BindText(1, userId);
    return known.Step();
}

void InsertRecord(EndpointContext& context, Transaction& transaction, const std::string& userId,
                  const Entry& entry) {
    transaction
        .Prepare(
            "INSERT INTO endless_records (user_id, user_name, gold_key, refresh_day, rank_reward, is_reward,"
            " round_clear, time_clear, formation, country, time_zone, run_open, best_at)"
            " VALUES (?, ?, 1, ?, 0, 0, ?, ?, ?, ?, ?, 0, ?)")
        .BindText(1, userId)
        .BindText(2, entry.userName)
        .BindInt(3, Today(context))
        .BindInt(4, entry.roundClear)
        .BindInt(5, entry.timeClear)
        .BindText(6, entry.formation)
        .BindText(7, entry.country)
        .BindText(8, entry.timeZone)
        .BindInt(9, context.now())
        .Run();
}

}  // namespace endless

//   GET  ?GetUserDataEndless&userID=U   the record, or "-1"
//   GET  ?GetUserRankEndless&userID=U   the rank, or "-1" without a ranked run
//   GET  ?GetTopRankEndless             {"topRank":[...]} best first
//   POST CreateUserDataEndless=, userID, userName, roundClear, timeClear, formation, country, timeZone
//   POST UserRefresh=, userID           "1" once a day, else "0"
//   POST UserGetReward=, userID         the rank to pay once, then "-1"
//   POST DecreaseEnergy=, userID        "1" and one key spent, "0" without a key
//   POST SetUserDataEndless=, userID, userName, roundClear, timeClear, formation
void RegisterEndlessEndpoints(Router& router, EndpointContext& context) {
    // Every operation but the top list acts on the record of the session's owner only.
    using Handler = Response (*)(EndpointContext&, const Request&, const std::string&);
    const auto owned = [&context](Handler handler) {
        return [&context, handler](const Request& request) {
            const std::string userId = request.Param("userID").value_or("");
            if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
            return handler(context, request, userId);
        };
    };
    router.Get("/Endless.php", "GetUserDataEndless", owned(endless::GetRecord));
    router.Get("/Endless.php", "GetUserRankEndless", owned(endless::Rank));
    router.Get("/Endless.php", "GetTopRankEndless",
               [&context](const Request& request) { return endless::Top(context, request); });
    router.Post("/Endless.php", "CreateUserDataEndless", owned(endless::Create));
    router.Post("/Endless.php", "UserRefresh", owned(endless::Refresh));
    router.Post("/Endless.php", "UserGetReward", owned(endless::Claim));
    router.Post("/Endless.php", "DecreaseEnergy", owned(endless::SpendKey));
    router.Post("/Endless.php", "SetUserDataEndless", owned(endless::PostRun));
}

}  // namespace backend
