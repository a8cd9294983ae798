// WorldBoss.php: the world boss's damage rankings and the damage of every fight. The three bosses' health
// is shared by every player and lives in the database only: a fight's damage lowers it in one UPDATE, so
// any number of back-end processes on one database agree on it.
//
//   GET  ?GetRankWorldBoss&bossID=B   {"rank":[{userID, userName, damage, standardData}, ...]} best first;
//                                     standardData carries only what the board shows (avatarID, levelTeam)
//   POST UpdateUserDamage=, userID, bossID, damage[, fightID]   "1" when counted; a fight id already
//                                     counted for the player answers "1" again and adds nothing
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "backend/BackendServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/RankedForms.h"
#include "endpoints/WorldBoss.h"

namespace backend {

namespace {
namespace worldboss {

constexpr int kBosses = 3, kRankRows = 50;
// The most one fight can deal: the battle counts a hit only up to the health its boss has left, and the
// battle's boss starts with 50,000,000.
constexpr std::int64_t kMostDamageOfAFight = 50'000'000;
// How long a counted fight's id is remembered: its posts are retried only while its result is open.
constexpr std::int64_t kFightIdSeconds = 24 * 3600;

// Takes note of the player's fight, forgetting their fights older than a day; false when the fight was
// counted before.
bool FirstCountOfFight(EndpointContext& context, Transaction& transaction, const std::string& userId,
                       const std::string& fightId) {
    const std::int64_t now = context.now();
    transaction.Prepare("DELETE FROM world_boss_fights WHERE user_id = ? AND counted_at < ?")
        .BindText(1, userId)
        .BindInt(2, now - kFightIdSeconds)
        .Run();
    Statement taken = transaction.Prepare(
        "INSERT INTO world_boss_fights (user_id, fight_id, counted_at) VALUES (?, ?, ?)"
        " ON CONFLICT (user_id, fight_id) DO NOTHING RETURNING fight_id");
    taken.BindText(1, userId).BindText(2, fightId).BindInt(3, now);
    return taken.Step();
}

struct Season {
    std::int64_t number = 0;
    std::string bosses;
};

std::optional<Season> CurrentSeason(Transaction& transaction) {
    Statement query =
        transaction.Prepare("SELECT season, boss_data FROM mode_config WHERE mode = 'world_boss'");
    if (!query.Step()) return std::nullopt;
    return Season{query.ColumnInt(0), query.ColumnText(1)};
}

// The season's bosses, made at the health the configuration lists when they are not there yet (a boss the
// list lacks gets none, so it counts as fallen).
void MakeSeasonBosses(Transaction& transaction, const Season& season) {
    const nlohmann::json listed = nlohmann::json::parse(season.bosses, nullptr, false);
    const nlohmann::json bosses =
        listed.is_object() && listed.contains("dataBoss") ? listed["dataBoss"] : nlohmann::json::array();
    for (int id = 0; id < kBosses; ++id) {
        std::int64_t most = 0, now = 0;
        if (bosses.is_array() && static_cast<std::size_t>(id) < bosses.size() && bosses[id].is_object()) {
            const auto number = [&](const char* key) {
                const nlohmann::json& v = bosses[id].contains(key) ? bosses[id][key] : nlohmann::json();
                return v.is_number() ? static_cast<std::int64_t>(v.get<double>()) : std::int64_t{0};
            };
            most = number("maxHP");
            now = number("currentHP");
        }
        transaction
            .Prepare(
                "INSERT INTO world_boss_health (season, boss_id, max_hp, current_hp) VALUES (?, ?, ?, ?)"
                " ON CONFLICT (season, boss_id) DO NOTHING")
            .BindInt(1, season.number)
            .BindInt(2, id)
            .BindInt(3, most)
            .BindInt(4, now)
            .Run();
    }
}

Response Ranking(EndpointContext& context, const Request& request) {
    const Caller caller = SessionOwner(context, request);
    if (!caller.userId) return caller.refusal;
    const auto boss = ranked::ReadWhole(request.Param("bossID"), 0, kBosses - 1);
    if (!boss) return Response::Text(400, "bossID must be 0, 1 or 2");
    Transaction transaction = context.database.Begin();
    const std::optional<Season> season = CurrentSeason(transaction);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    if (season) {
        Statement query = transaction.Prepare(
            "SELECT d.user_id, d.damage, r.record, e.user_name FROM world_boss_damage d"
            " LEFT JOIN user_records r ON r.user_id = d.user_id LEFT JOIN endless_records e ON e.user_id = "
            "d.user_id"
            " WHERE d.season = ? AND d.boss_id = ? ORDER BY d.damage DESC, d.updated_at, d.user_id LIMIT ?");
        query.BindInt(1, season->number).BindInt(2, *boss).BindInt(3, kRankRows);
        while (query.Step()) {
            const std::string record = query.ColumnIsNull(2) ? std::string() : query.ColumnText(2);
            nlohmann::ordered_json row;
            row["userID"] = query.ColumnText(0);
            row["userName"] =
                ranked::PublicName(record, query.ColumnIsNull(3) ? std::string() : query.ColumnText(3));
            row["damage"] = query.ColumnInt(1);
            row["standardData"] = ranked::BoardStandard(record);
            rows.push_back(std::move(row));
        }
    }
    nlohmann::ordered_json out;
    out["rank"] = std::move(rows);
    return Response::Json(200, out.dump());
}

// One fight's damage: within what one fight can deal, added to the player's ranking and taken from the
// boss's shared health (never below 0) in the same transaction, once for each fight id (a post without one,
// from an older game, counts each time).
Response PostDamage(EndpointContext& context, const Request& request) {
    const std::string userId = request.Param("userID").value_or("");
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const auto boss = ranked::ReadWhole(request.Param("bossID"), 0, kBosses - 1);
    const auto damage = ranked::ReadWhole(request.Param("damage"), 0, kMostDamageOfAFight);
    if (!boss) return Response::Text(400, "bossID must be 0, 1 or 2");
    if (!damage) return Response::Text(400, "damage must be a whole number no fight exceeds");
    const std::optional<std::string> fightId = request.Param("fightID");
    if (fightId && !BackendServer::IsAccountName(*fightId))  // the same alphabet as an account's name
        return Response::Text(400, "fightID must be 1 to 64 letters, digits, _ - or .");
    Transaction transaction = context.database.Begin();
    const std::optional<Season> season = CurrentSeason(transaction);
    if (!season) return Response::Text(200, "0");
    if (fightId && !FirstCountOfFight(context, transaction, userId, *fightId))
        return Response::Text(200, "1");
    MakeSeasonBosses(transaction, *season);
    transaction
        .Prepare(
            "UPDATE world_boss_health SET current_hp = CASE WHEN current_hp > ?1 THEN current_hp - ?1 ELSE 0 "
            "END"
            " WHERE season = ?2 AND boss_id = ?3")
        .BindInt(1, *damage)
        .BindInt(2, season->number)
        .BindInt(3, *boss)
        .Run();
    transaction
        .Prepare(
            "INSERT INTO world_boss_damage (season, boss_id, user_id, damage, fights, updated_at)"
            " VALUES (?1, ?2, ?3, ?4, 1, ?5) ON CONFLICT (season, boss_id, user_id) DO UPDATE SET"
            " damage = world_boss_damage.damage + ?4, fights = world_boss_damage.fights + 1, updated_at = ?5")
        .BindInt(1, season->number)
        .BindInt(2, *boss)
        .BindText(3, userId)
        .BindInt(4, *damage)
        .BindInt(5, context.now())
        .Run();
    transaction.Commit();
    return Response::Text(200, "1");
}

}  // namespace worldboss
}  // namespace

std::string WorldBossHealth(Database& database, std::int64_t season, const std::string& seasonBosses) {
    Transaction transaction = database.Begin();
    worldboss::MakeSeasonBosses(transaction, {season, seasonBosses});
    Statement query = transaction.Prepare(
        "SELECT max_hp, current_hp FROM world_boss_health WHERE season = ? ORDER BY boss_id");
    query.BindInt(1, season);
    nlohmann::ordered_json bosses = nlohmann::ordered_json::array();
    while (query.Step()) {
        nlohmann::ordered_json boss;
        boss["maxHP"] = query.ColumnInt(0);
        boss["currentHP"] = query.ColumnInt(1);
        bosses.push_back(std::move(boss));
    }
    transaction.Commit();
    nlohmann::ordered_json out;
    out["dataBoss"] = std::move(bosses);
    return out.dump();
}

void RegisterWorldBossEndpoints(Router& router, EndpointContext& context) {
    router.Get("/WorldBoss.php", "GetRankWorldBoss",
               [&context](const Request& request) { return worldboss::Ranking(context, request); });
    router.Post("/WorldBoss.php", "UpdateUserDamage",
                [&context](const Request& request) { return worldboss::PostDamage(context, request); });
}

}  // namespace backend
