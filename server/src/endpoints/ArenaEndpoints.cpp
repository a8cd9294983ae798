// PVPMode.php, the arena: the players' records, the opponents offered to each, entering a battle and its
// result, the history, the top list, the season change, the PvP-coin shop and the paid key reset; and
// /check, the country and time-zone lookup the game asks once when it registers a player.
//
// Every call names its session (Sessions.h) and acts only for the session's owner. The back end keeps
// every shared number: it spends the key when a battle is entered, moves both players' stars and pays the
// coins when the result of a battle it let start comes in (once), prices the shop's offers itself and
// pays the season reward from the stars it stored for the season that ended. Other players' uploads are
// checked before they are stored: a team of heroes 0 to 17 in three slots, qualities 0 to 4, talents of
// their lengths and levels.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "Text.h"
#include "endpoints/ArenaPlayers.h"
#include "endpoints/Endpoints.h"

namespace backend {
namespace {

using arena::Upload;

constexpr const char* kPath = "/PVPMode.php";
// A team record carries three heroes' worn items: more than the default form's few fields.
constexpr std::size_t kArenaBodyLimit = 96 * 1024;
// Both limits count the bytes of the parameter's text and are tested before it is parsed, so an
// oversized record costs no JSON work.
constexpr std::size_t kTeamLimit = 64 * 1024, kTalentLimit = 2 * 1024;
// The day's refill, the stock a new player starts with and the amount a key reset restores all use
// this number, so with three resets a player can enter at most 5 + 3 x 5 = 20 battles a day.
constexpr int kKeysPerDay = 5;
constexpr int kKeyResetsPerDay = 3;
constexpr int kCompetitorsShown = 3;
// The pool is larger than the three shown so that a refresh can bring different opponents. With
// equal sizes a refresh would return the same nearest three in another order.
constexpr int kCompetitorPool = 10;  // the nearest players by stars a set is drawn from
constexpr int kHistoryRows = 5;      // the rows of the game's history board
constexpr int kTopRows = 10;
// Paid to an attacker who wins. A defender who holds gets a star and a counted win but no coins.
constexpr int kWinCoins = 3;
// Hero ids run from 0 to kHeroes - 1, while the kMax values are themselves allowed.
constexpr int kHeroes = 18, kMaxQuality = 4, kMaxHeroLevel = 300, kMaxItems = 9, kMaxTalentLevel = 3,
              kMaxPet = 99, kMaxAvatar = 99;
// context.now() divided by this gives the day number kept in key_day. The division drops the
// remainder, so the number changes at the same moment for all players, whatever their stored time
// zone.
constexpr std::int64_t kDaySeconds = 86400;

// The shop's offers by id: their price in PvP coins.
constexpr std::array<int, 12> kShopPrices = {25, 15, 15, 15, 60, 60, 60, 180, 450, 50, 120, 120};

// Refusals with a reason send it as the plain text body; those without one send "0", the
// counterpart of the "1" that the changing calls answer on success.
Response Refuse(int status, std::string why = "0") {
    return Response::Text(status, std::move(why));
}

// Reads a whole decimal number within lo to hi, both included. An absent, empty, malformed,
// overflowing or out-of-range value gives the same nullopt, so callers need a single test and
// cannot tell the cases apart.
std::optional<std::int64_t> ReadInt(const std::optional<std::string>& text, std::int64_t lo,
                                    std::int64_t hi) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    // from_chars takes no leading space or plus sign and does not depend on the locale. It stops
    // at the first character that does not fit, so "12x" parses as 12 with end before the x, and
    // the comparison of end below is what refuses it.
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// The type is tested first because get on a string or an object would throw. A number written as
// 3.0 is a float to the parser and is refused even though its value is whole.
bool IsInt(const nlohmann::json& v, std::int64_t lo, std::int64_t hi) {
    return v.is_number_integer() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
}

// Why a defence team record (InfoTeamArena JSON) is refused; empty when it is sound. Its hero count is
// put in heroes.
std::string CheckTeam(const std::string& text, int& heroes) {
    // The count grows slot by slot, so after a refusal it may hold a partial number. It means
    // something only when the returned reason is empty.
    heroes = 0;
    if (text.size() > kTeamLimit) return "teamInfo is too long";
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // value is not an object, so the next test refuses it along with valid JSON of another kind.
    const nlohmann::json team = nlohmann::json::parse(text, nullptr, false);
    if (!team.is_object()) return "teamInfo is not a team record";
    // The two arrays run in parallel: slot i of ravudeBattle names the hero whose record is slot i
    // of InfoHero. Both must hold exactly three entries, which lets the loop index them without
    // further checks.
    const auto ids = team.find("ravudeBattle");
    const auto infos = team.find("InfoHero");
    if (ids == team.end() || !ids->is_array() || ids->size() != 3) return "teamInfo needs three slots";
    if (infos == team.end() || !infos->is_array() || infos->size() != 3) return "teamInfo needs three heroes";
    // The pet may be left out altogether, but when the field is there it must be an integer from
    // -1 up; a null is refused.
    if (const auto pet = team.find("idPet"); pet != team.end() && !IsInt(*pet, -1, kMaxPet))
        return "teamInfo has an unknown pet";
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& id = (*ids)[i];
        if (!IsInt(id, -1, kHeroes - 1)) return "a hero id must be -1 or 0 to 17";
        // -1 marks an empty slot, and its InfoHero entry is not looked at. A team of three empty
        // slots therefore passes with heroes at 0, and StoreUpload then keeps that player out of
        // the opponents offered.
        if (id.get<int>() == -1) continue;
        // insert reports false in second when the id is already in the set, so ids 4, -1, 4 are
        // refused at the third slot. Empty slots never reach the set and may repeat.
        if (!seen.insert(id.get<int>()).second) return "a hero stands in two slots";
        ++heroes;
        const nlohmann::json& hero = (*infos)[i];
        if (!hero.is_object()) return "a hero of the team is not a record";
        // The level is required, while the item list tested next may be absent. The first
        // condition also protects the second, since a missing field leaves no value to
        // dereference.
        if (const auto level = hero.find("levelHero");
            level == hero.end() || !IsInt(*level, 1, kMaxHeroLevel))
            return "a hero's level is out of range";
        if (const auto items = hero.find("listItem");
            items != hero.end() && (!items->is_array() || items->size() > kMaxItems))
            return "a hero wears more than nine items";
        const auto info = hero.find("heroInfo");
        if (info == hero.end() || !info->is_object()) return "a hero has no hero record";
        if (const auto quality = info->find("quality");
            quality == info->end() || !IsInt(*quality, 0, kMaxQuality))
            return "a hero's quality must be 0 to 4";
    }
    return {};
}

// Gives the reason a talent record is refused, or an empty string when it is accepted, the same
// convention as CheckTeam, so ReadUpload can chain the two through one string.
std::string CheckTalent(const std::string& text) {
    if (text.size() > kTalentLimit) return "talent is too long";
    const nlohmann::json talent = nlohmann::json::parse(text, nullptr, false);
    if (!talent.is_object()) return "talent is not a talent record";
    // Each row pairs a field with the exact number of levels it must hold. A list that is one
    // short or one long is refused, and fields not named here are ignored.
    for (const auto& [name, length] :
         {std::pair{"talentAttack", 14u}, {"talentDefense", 12u}, {"talentSupport", 13u}}) {
        const auto levels = talent.find(name);
        if (levels == talent.end() || !levels->is_array() || levels->size() != length)
            return std::string(name) + " must hold " + std::to_string(length) + " levels";
        for (const nlohmann::json& level : *levels)
            if (!IsInt(level, 0, kMaxTalentLevel)) return std::string(name) + " holds a level out of range";
    }
    return {};
}

// The running season's number, or 0 when the table has no arena row. Callers read it inside their
// own transaction and compare it with the season stored in a player's row.
std::int64_t Season(Transaction& t) {
    Statement q = t.Prepare("SELECT season FROM mode_config WHERE mode = 'arena'");
    return q.Step() ? q.ColumnInt(0) : 0;
}

// A stored player, as the columns read it.
struct Player {
    // The members are a working copy of one row. Changing them stores nothing until a statement
    // such as the one in StoreKeys writes them back.
    std::string userId, userName, avatar, teamInfo, talent, country, timeZone, competitors;
    std::int64_t levelTeam = 0, power = 0, keys = 0, keyDay = 0, resetsUsed = 0, winStreak = 0,
                 topWinStreak = 0, winCurrent = 0, loseCurrent = 0, winTotal = 0, loseTotal = 0, coins = 0,
                 star = 0, season = 0, starOldSeason = 0;
};

// The order is a contract with ReadPlayer, which reads by position: eight text columns at 0 to 7,
// then fifteen integers at 8 to 22. A column added or moved here must be added or moved there too.
constexpr const char* kPlayerColumns =
    "user_id, user_name, avatar, team_info, talent, country, time_zone, competitors, level_team, power,"
    " key_energy, key_day, resets_used, win_streak, top_win_streak, win_current, lose_current, win_total,"
    " lose_total, coin_pvp, star, season, star_old_season";

Player ReadPlayer(const Statement& q) {
    Player p;
    p.userId = q.ColumnText(0);
    p.userName = q.ColumnText(1);
    p.avatar = q.ColumnText(2);
    p.teamInfo = q.ColumnText(3);
    p.talent = q.ColumnText(4);
    p.country = q.ColumnText(5);
    p.timeZone = q.ColumnText(6);
    p.competitors = q.ColumnText(7);
    std::int64_t* ints[] = {&p.levelTeam, &p.power,        &p.keys,       &p.keyDay,      &p.resetsUsed,
                            &p.winStreak, &p.topWinStreak, &p.winCurrent, &p.loseCurrent, &p.winTotal,
                            &p.loseTotal, &p.coins,        &p.star,       &p.season,      &p.starOldSeason};
    // The pointer table lists the integer members in column order, so entry 0 is filled from
    // column 8 (level_team) and entry 14 from column 22 (star_old_season). The 15 must match the
    // length of the table.
    for (int i = 0; i < 15; ++i) *ints[i] = q.ColumnInt(8 + i);
    return p;
}

// nullopt means the user has no arena record yet. Callers turn that into their own answer: "-1" in
// GetUserData, 404 in the other operations that test it.
std::optional<Player> FindPlayer(Transaction& t, const std::string& userId) {
    Statement q =
        t.Prepare(std::string("SELECT ") + kPlayerColumns + " FROM arena_players WHERE user_id = ?");
    q.BindText(1, userId);
    if (!q.Step()) return std::nullopt;
    return ReadPlayer(q);
}

// The keys and key resets of a new day: the keys refill to five and the day's resets start again.
void NewDay(Player& p, std::int64_t today) {
    // Only the copy in memory changes, so a caller that wants the refill kept must call StoreKeys.
    // Keys are set, not added: a player with two left yesterday has five today, not seven.
    if (p.keyDay == today) return;
    p.keyDay = today;
    p.keys = kKeysPerDay;
    p.resetsUsed = 0;
}

// Writes the three values as they stand in p rather than as differences, so p should have been
// read in the same transaction, and NewDay applied to it, before this is called.
void StoreKeys(Transaction& t, const Player& p) {
    t.Prepare("UPDATE arena_players SET key_energy = ?, key_day = ?, resets_used = ? WHERE user_id = ?")
        .BindInt(1, p.keys)
        .BindInt(2, p.keyDay)
        .BindInt(3, p.resetsUsed)
        .BindText(4, p.userId)
        .Run();
}

// One more than the number of players with strictly more stars, so equal stars share a rank: for
// 30, 20, 20 and 10 stars the ranks are 1, 2, 2 and 4. It runs a count query for each record
// built.
std::int64_t RankOf(Transaction& t, std::int64_t star) {
    Statement q = t.Prepare("SELECT COUNT(*) FROM arena_players WHERE star > ?");
    q.BindInt(1, star);
    return q.Step() ? q.ColumnInt(0) + 1 : 1;
}

// The record of DataUserArena's fields in their order. Another player's keys, coins and season are their
// own: their record shows them as 0.
nlohmann::ordered_json Record(Transaction& t, const Player& p, bool own, std::int64_t season) {
    // ordered_json writes keys in the order they are inserted, where the plain json type would
    // sort them by name. Moving an assignment here changes the order in the answer.
    nlohmann::ordered_json r;
    r["userID"] = p.userId;
    r["userName"] = p.userName;
    r["avatar"] = p.avatar;
    r["levelTeam"] = p.levelTeam;
    r["power"] = p.power;
    r["teamInfo"] = p.teamInfo;
    r["talent"] = p.talent;
    r["country"] = p.country;
    r["timeZone"] = own ? p.timeZone : std::string();
    r["keyEnergy"] = own ? p.keys : 0;
    r["winStreak"] = p.winStreak;
    r["topWinStreak"] = p.topWinStreak;
    // Both top-streak fields are filled from the same stored value, since the table keeps a single
    // best streak that is not reset with the season.
    r["totalTopWinStreak"] = p.topWinStreak;
    r["winCurrent"] = p.winCurrent;
    r["loseCurrent"] = p.loseCurrent;
    r["winTotal"] = p.winTotal;
    r["loseTotal"] = p.loseTotal;
    // The offered set and the battle history are left blank in the record; GetCompetitor and
    // GetHistory deliver them.
    r["competitor"] = "";
    r["pvpHistory"] = "";
    r["coinPVP"] = own ? p.coins : 0;
    r["star"] = p.star;
    r["isBoss"] = 0;
    r["rank"] = RankOf(t, p.star);
    r["currentSeason"] = own ? p.season : 0;
    // A record not yet brought into the running season shows the stars it ended the old one with.
    r["starOldSeason"] = own ? (p.season != season ? p.star : p.starOldSeason) : 0;
    return r;
}

std::vector<std::string> Competitors(const Player& p) {
    std::vector<std::string> ids;
    // The column holds a JSON array of user ids, "[]" for a new player. Text that does not parse
    // gives an empty list, which makes GetCompetitor draw a new set and EnterBattle refuse the
    // opponent.
    const nlohmann::json list = nlohmann::json::parse(p.competitors, nullptr, false);
    if (list.is_array())
        for (const nlohmann::json& id : list)
            if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// The season reward of a star count: (tier counted from 1) x 70 + (stars within the tier) x 5 PvP coins,
// with 105 stars and more as tier 7 and 15 stars.
std::int64_t SeasonCoins(std::int64_t stars) {
    // Tiers are 15 stars wide. With 37 stars, 37 / 15 + 1 is tier 3 and 37 % 15 is 7, which pays 3
    // x 70 + 7 x 5 = 245. With 0 stars the reward is still 70. 104 stars pay 560, and from 105 on
    // it stays at 490 + 75 = 565.
    const std::int64_t tier = stars > 104 ? 7 : stars / 15 + 1;
    const std::int64_t within = stars > 104 ? 15 : stars % 15;
    return tier * 70 + within * 5;
}

// Escapes the five characters with a meaning in XML. teamInfo is JSON full of quotes and names are
// free text, so both must pass through here before they go between tags. The bytes of multi-byte
// UTF-8 characters match none of the cases and are copied unchanged.
std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The player a call names; only that player's session is let act for it.
std::string UserOf(const Request& request) {
    // A request without the parameter yields an empty id, which is handed to RequireOwner like any
    // other, so the operations need no separate test for it.
    return request.Param("userID").value_or("");
}

// ---------------------------------------------------------------- the operations

Response GetUserData(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction t = context.database.Begin();
    std::optional<Player> p = FindPlayer(t, userId);
    // An unregistered player is a normal answer here, sent with status 200, not an error as in the
    // other operations.
    if (!p) return Response::Text(200, "-1");
    // Although this is a read, it brings the keys up to the current day and stores them, so the
    // record sent and the row agree. Record must come after it, or the first call of a day would
    // show yesterday's keys.
    NewDay(*p, context.now() / kDaySeconds);
    StoreKeys(t, *p);
    const std::int64_t season = Season(t);
    const std::string body = Record(t, *p, true, season).dump();
    t.Commit();
    return Response::Json(200, body);
}

Response InsertNewUser(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    std::string why;
    std::optional<arena::Registration> registration = arena::ReadRegistration(request, why);
    if (!registration) return Refuse(400, why);
    Transaction t = context.database.Begin();
    // The test and the insert share one transaction. A second registration gets 409 and leaves the
    // existing record, with its stars and coins, as it was.
    if (arena::IsRegistered(t, userId)) return Refuse(409);
    arena::InsertPlayer(context, t, userId, *registration, 0);
    t.Commit();
    return Response::Text(200, "1");
}

// Overwrites the profile part of a row and leaves country, time zone, stars, coins and keys alone.
// has_team is derived from the hero count, and it is the flag GetCompetitor selects opponents by.
void StoreUpload(Transaction& t, const std::string& userId, const Upload& u) {
    t.Prepare(
         "UPDATE arena_players SET user_name = ?, avatar = ?, level_team = ?, power = ?, team_info = ?,"
         " talent = ?, has_team = ? WHERE user_id = ?")
        .BindText(1, u.userName)
        .BindText(2, u.avatar)
        .BindInt(3, u.levelTeam)
        .BindInt(4, u.power)
        .BindText(5, u.teamInfo)
        .BindText(6, u.talent)
        .BindInt(7, u.heroes > 0 ? 1 : 0)
        .BindText(8, userId)
        .Run();
}

Response UpdatePlayer(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    std::string why;
    // The upload is checked in full before the transaction opens, so a bad request never starts
    // one.
    std::optional<Upload> u = arena::ReadUpload(request, why);
    if (!u) return Refuse(400, why);
    Transaction t = context.database.Begin();
    // An UPDATE that matches no row is not an error in SQL, so without this test an unregistered
    // player would be told "1" with nothing stored.
    if (!FindPlayer(t, userId)) return Refuse(404);
    StoreUpload(t, userId, *u);
    t.Commit();
    return Response::Text(200, "1");
}

// The offered opponents: the set offered last, or (on a refresh, or when there is none) a new one drawn
// from the players with a defence team nearest in stars.
Response GetCompetitor(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const bool refresh = request.Param("isRefresh").value_or("0") == "1";
    Transaction t = context.database.Begin();
    std::optional<Player> me = FindPlayer(t, userId);
    if (!me) return Refuse(404);
    std::vector<std::string> ids = Competitors(*me);
    // An empty stored set counts as none. If no player with a team was found last time, "[]" was
    // stored and the next call draws again without a refresh being asked for.
    if (refresh || ids.empty()) {
        // Orders by the distance in stars in either direction, leaving out the caller, so nobody
        // can be offered themselves. For a caller with 20 stars, players with 18 and 22 are
        // equally near, and user_id settles which comes first when the limit cuts between them.
        Statement near = t.Prepare(
            "SELECT user_id FROM arena_players WHERE has_team = 1 AND user_id <> ?"
            " ORDER BY ABS(star - ?), user_id LIMIT ?");
        near.BindText(1, userId).BindInt(2, me->star).BindInt(3, kCompetitorPool);
        std::vector<std::string> pool;
        while (near.Step()) pool.push_back(near.ColumnText(0));
        // Shuffling the pool and keeping its first three picks three different players at random.
        // A pool of fewer than three is offered as it is.
        std::shuffle(pool.begin(), pool.end(), std::mt19937(std::random_device{}()));
        if (pool.size() > static_cast<std::size_t>(kCompetitorsShown)) pool.resize(kCompetitorsShown);
        ids = pool;
        // The set must be stored, not just sent: EnterBattle accepts an opponent only if the id
        // stands in this column.
        t.Prepare("UPDATE arena_players SET competitors = ? WHERE user_id = ?")
            .BindText(1, nlohmann::json(ids).dump())
            .BindText(2, userId)
            .Run();
    }
    const std::int64_t season = Season(t);
    std::vector<Player> shown;
    // An offered id whose player can no longer be found is left out of the answer, so the list may
    // be shorter than the stored set.
    for (const std::string& id : ids)
        if (std::optional<Player> p = FindPlayer(t, id)) shown.push_back(std::move(*p));
    // Most stars first. Among equal stars the stable sort keeps the order of the stored set, so
    // repeated calls without a refresh give those players the same order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Player& a, const Player& b) { return a.star > b.star; });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Player& p : shown) list.push_back(Record(t, p, false, season));
    nlohmann::ordered_json out;
    out["listCompetitor"] = std::move(list);
    t.Commit();
    return Response::Json(200, out.dump());
}

Response GetTopRank(EndpointContext& context, const Request& request) {
    // This call takes no userID. The session alone tells who is asking, which is needed to decide
    // whose record is shown in full.
    Caller caller = SessionOwner(context, request);
    if (!caller.userId) return caller.refusal;
    Transaction t = context.database.Begin();
    const std::int64_t season = Season(t);
    // Equal stars are ordered by total wins and then by id, which gives the list a fixed order.
    // The rank in each record looks at stars alone, so neighbours in the list may carry the same
    // rank.
    Statement q = t.Prepare(std::string("SELECT ") + kPlayerColumns +
                            " FROM arena_players ORDER BY star DESC, win_total DESC, user_id LIMIT ?");
    q.BindInt(1, kTopRows);
    std::vector<Player> top;
    while (q.Step()) top.push_back(ReadPlayer(q));
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // If the caller is among the top players, their own entry carries their keys, coins and
    // season; the others have those fields blanked by Record.
    for (const Player& p : top) list.push_back(Record(t, p, p.userId == *caller.userId, season));
    nlohmann::ordered_json out;
    out["topRank"] = std::move(list);
    return Response::Json(200, out.dump());
}

// The player's last battles, oldest of them first, as <history><battle>...</battle>...</history>; "" when
// there are none.
Response GetHistory(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction t = context.database.Begin();
    // Takes battles from both sides, as attacker or defender. result >= 0 leaves out the battles
    // EnterBattle has opened with -1 and SendResult has not settled yet.
    Statement q = t.Prepare(
        "SELECT id, attacker, defender, result, attacker_change, defender_change FROM arena_battles"
        " WHERE (attacker = ? OR defender = ?) AND result >= 0 ORDER BY id DESC LIMIT ?");
    q.BindText(1, userId).BindText(2, userId).BindInt(3, kHistoryRows);
    struct Row {
        std::int64_t id, result, attackerChange, defenderChange;
        std::string attacker, defender;
    };
    std::vector<Row> rows;
    // Row lists its integers first and its strings last, so the columns are read out of query
    // order here: 0, 3, 4, 5 and then 1, 2. A change to the query or to Row must keep this
    // mapping.
    while (q.Step())
        rows.push_back({q.ColumnInt(0), q.ColumnInt(3), q.ColumnInt(4), q.ColumnInt(5), q.ColumnText(1),
                        q.ColumnText(2)});
    if (rows.empty()) return Response::Text(200, "");
    // The query has to sort newest first for LIMIT to keep the latest five; turning the rows round
    // afterwards gives the order of the answer, so ids 9, 8, 7, 6, 5 are sent as 5 to 9.
    std::reverse(rows.begin(), rows.end());
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>";
    for (const Row& r : rows) {
        const bool attack = r.attacker == userId;
        const std::string otherId = attack ? r.defender : r.attacker;
        // An opponent whose record is not found becomes a default Player, so the battle is still
        // listed, with an empty name and zeros.
        const Player other = FindPlayer(t, otherId).value_or(Player{});
        // The stored result is seen from the attacker: 1 means the attacker won. The defender's
        // view is the reverse, so a result of 0 is a victory for the defender.
        const bool won = attack ? r.result == 1 : r.result == 0;
        auto field = [&xml](const char* name, const std::string& value) {
            xml += std::string("<") + name + ">" + XmlText(value) + "</" + name + ">";
        };
        xml += "<battle>";
        field("idBattle", std::to_string(r.id));
        field("idComperit", otherId);
        field("name", other.userName);
        // The change comes from the battle as it was settled, while the opponent's stars, level,
        // power and team below are today's values, not those at the time of the battle.
        field("pointChange", std::to_string(attack ? r.attackerChange : r.defenderChange));
        field("star", std::to_string(other.star));
        field("levelTeam", std::to_string(other.levelTeam));
        field("power", std::to_string(other.power));
        field("teamInfo", other.teamInfo);
        field("country", other.country);
        field("avatar", other.avatar.empty() ? "0" : other.avatar);
        field("victory", won ? "1" : "0");
        field("isAttack", attack ? "1" : "0");
        xml += "</battle>";
    }
    xml += "</history>";
    Response response = Response::Text(200, std::move(xml));
    response.contentType = "application/xml; charset=utf-8";
    return response;
}

// The season change: pays the reward of the stars stored for the season that ended, once, and starts the
// running season from 0 stars. The starReward the game computed is not taken: the back end counts it.
Response SeasonReward(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction t = context.database.Begin();
    std::optional<Player> p = FindPlayer(t, userId);
    if (!p) return Refuse(404);
    const std::int64_t season = Season(t);
    const auto asked = ReadInt(request.Param("currentSeason"), 0, INT32_MAX);
    // The game must name the season it believes is running. A client still holding the old number
    // is refused rather than moved on.
    if (!asked || *asked != season) return Refuse(400, "currentSeason is not the running season");
    // A player already in the running season has been paid or joined during it. This test makes a
    // repeated call harmless, since the first one sets season to the running number.
    if (p->season == season) return Refuse(409);
    // In an UPDATE the right-hand sides all read the row as it was before the statement, so
    // star_old_season receives the old stars although star is set to 0 beside it. Totals and
    // streaks are kept. A player who was away for several seasons moves straight to the running
    // one with a single reward.
    t.Prepare(
         "UPDATE arena_players SET coin_pvp = coin_pvp + ?, star_old_season = star, star = 0, win_current = "
         "0,"
         " lose_current = 0, season = ? WHERE user_id = ? AND season <> ?")
        .BindInt(1, SeasonCoins(p->star))
        .BindInt(2, season)
        .BindText(3, userId)
        .BindInt(4, season)
        .Run();
    t.Commit();
    return Response::Text(200, "1");
}

// Entering a battle against one of the offered opponents: spends a key and stores the attacking
// player's team as their defence; the battle waits for its one result.
Response EnterBattle(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    std::string why;
    std::optional<Upload> u = arena::ReadUpload(request, why);
    if (!u) return Refuse(400, why);
    const std::string opponent = request.Param("comperitID").value_or("");
    Transaction t = context.database.Begin();
    std::optional<Player> p = FindPlayer(t, userId);
    if (!p) return Refuse(404);
    const std::vector<std::string> offered = Competitors(*p);
    // Binds the battle to the set GetCompetitor stored. The set is not used up by a battle, so the
    // same opponent can be entered again as long as keys last.
    if (opponent.empty() || std::find(offered.begin(), offered.end(), opponent) == offered.end())
        return Refuse(400, "comperitID is not an offered opponent");
    // Must run before the key test, or a player who spent all five yesterday would be refused on
    // the first battle of today.
    NewDay(*p, context.now() / kDaySeconds);
    if (p->keys < 1) return Refuse(409, "no key left");
    --p->keys;
    StoreKeys(t, *p);
    StoreUpload(t, userId, *u);
    // Spending the key, storing the team and opening the battle are committed together, so no key
    // is lost without a battle. The result of -1 marks it as waiting; the key is not given back if
    // no result arrives.
    t.Prepare(
         "INSERT INTO arena_battles (attacker, defender, entered_at, result, attacker_change, "
         "defender_change)"
         " VALUES (?, ?, ?, -1, 0, 0)")
        .BindText(1, userId)
        .BindText(2, opponent)
        .BindInt(3, context.now())
        .Run();
    t.Commit();
    return Response::Text(200, "1");
}

// The result of a battle entered before: both players' stars and counts move, the winner of an attack
// is paid its coins. A result with no battle of that pair waiting is refused.
Response SendResult(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    const std::string opponent = request.Param("comperitID").value_or("");
    const auto victory = ReadInt(request.Param("victory"), 0, 1);
    if (!victory) return Refuse(400, "victory must be 0 or 1");
    Transaction t = context.database.Begin();
    // The same pair may have several battles waiting, each paid for with its own key. The one with
    // the lowest id is settled first, and one call settles one battle.
    Statement pending = t.Prepare(
        "SELECT id FROM arena_battles WHERE attacker = ? AND defender = ? AND result = -1 ORDER BY id LIMIT "
        "1");
    pending.BindText(1, userId).BindText(2, opponent);
    if (!pending.Step()) return Refuse(409, "no battle of this pair waits for a result");
    const std::int64_t battle = pending.ColumnInt(0);
    std::optional<Player> me = FindPlayer(t, userId), other = FindPlayer(t, opponent);
    if (!me || !other) return Refuse(404);
    const bool won = *victory == 1;
    // Both star counts are taken before either player's row changes, so the bonus and the limits
    // below compare the standings from before this result.
    const std::int64_t s = me->star, o = other->star;
    std::int64_t mine = 0, theirs = 0;
    if (won) {
        // A win is worth 1 star, or 2 when the opponent is at least 5 ahead. With 10 stars against
        // 15, 10 < 11 gives 2; against 14, 10 < 10 is false and gives 1.
        mine = 1 + (s < o - 4 ? 1 : 0);
        // The beaten defender loses 1 star but cannot fall below zero: with 0 stars the smaller of
        // 1 and 0 is taken.
        theirs = -std::min<std::int64_t>(1, o);
    } else {
        // A lost attack costs 1 star, or 2 when the attacker was at least 5 ahead, as with 20
        // against 15. Taking the minimum with s means an attacker with no stars loses none.
        mine = -std::min<std::int64_t>(1 + (s > o + 4 ? 1 : 0), s);
        theirs = 1;
    }
    // The condition on -1 is repeated in the write, and RETURNING yields a row only if the battle
    // was still waiting. Without that row nothing below runs, so one battle moves stars and pays
    // coins once. The changes are stored for GetHistory.
    Statement mark = t.Prepare(
        "UPDATE arena_battles SET result = ?, attacker_change = ?, defender_change = ? WHERE id = ? AND "
        "result = -1"
        " RETURNING id");
    mark.BindInt(1, *victory).BindInt(2, mine).BindInt(3, theirs).BindInt(4, battle);
    if (!mark.Step()) return Refuse(409, "no battle of this pair waits for a result");
    mark.Run();
    // Applies one side's outcome as differences to the row. win is bound as 1 or 0, so the same
    // statement raises either the win or the loss counters, and a loss sets the streak back to 0.
    auto apply = [&t](const std::string& id, std::int64_t change, bool win, std::int64_t coins) {
        t.Prepare(
             "UPDATE arena_players SET star = star + ?, coin_pvp = coin_pvp + ?,"
             " win_current = win_current + ?, win_total = win_total + ?, lose_current = lose_current + ?,"
             " lose_total = lose_total + ?, win_streak = CASE WHEN ? = 1 THEN win_streak + 1 ELSE 0 END"
             " WHERE user_id = ?")
            .BindInt(1, change)
            .BindInt(2, coins)
            .BindInt(3, win ? 1 : 0)
            .BindInt(4, win ? 1 : 0)
            .BindInt(5, win ? 0 : 1)
            .BindInt(6, win ? 0 : 1)
            .BindInt(7, win ? 1 : 0)
            .BindText(8, id)
            .Run();
        // A separate statement because the one above reads win_streak as it was before the raise.
        // Only here is the new streak visible to compare with the best one.
        t.Prepare(
             "UPDATE arena_players SET top_win_streak = win_streak WHERE user_id = ? AND win_streak > "
             "top_win_streak")
            .BindText(1, id)
            .Run();
    };
    apply(userId, mine, won, won ? kWinCoins : 0);
    apply(opponent, theirs, !won, 0);
    t.Commit();
    return Response::Text(200, "1");
}

// A purchase of the shop's offer by its id, at the back end's price.
Response BuyShop(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    // The id is the index into kShopPrices, and its range comes from the array's size, so adding a
    // price opens the new offer without a change here.
    const auto offer = ReadInt(request.Param("idShop"), 0, static_cast<std::int64_t>(kShopPrices.size()) - 1);
    if (!offer) return Refuse(400, "idShop must be one of the shop's offers");
    const int price = kShopPrices[static_cast<std::size_t>(*offer)];
    Transaction t = context.database.Begin();
    // The balance test and the deduction are one statement, so coins cannot go below zero. Offer 4
    // costs 60: a player with exactly 60 is left with 0, one with 59 matches no row. A player
    // without an arena record matches none either and gets the same refusal.
    Statement take = t.Prepare(
        "UPDATE arena_players SET coin_pvp = coin_pvp - ? WHERE user_id = ? AND coin_pvp >= ? RETURNING "
        "coin_pvp");
    take.BindInt(1, price).BindText(2, userId).BindInt(3, price);
    if (!take.Step()) return Refuse(409, "not enough PvP coins");
    take.Run();
    t.Commit();
    return Response::Text(200, "1");
}

// The paid key reset: refills the keys once they are spent, up to three times a day.
Response ResetEnergy(EndpointContext& context, const Request& request) {
    const std::string userId = UserOf(request);
    if (auto refusal = RequireOwner(context, request, userId)) return *refusal;
    Transaction t = context.database.Begin();
    std::optional<Player> p = FindPlayer(t, userId);
    if (!p) return Refuse(404);
    // Counting the new day first means a player who ran out yesterday is refused here with "keys
    // are left" and keeps all three resets. That refusal does not store the refill, which the next
    // call works out again from key_day.
    NewDay(*p, context.now() / kDaySeconds);
    if (p->keys > 0) return Refuse(409, "keys are left");
    if (p->resetsUsed >= kKeyResetsPerDay) return Refuse(409, "no key reset left today");
    p->keys = kKeysPerDay;
    ++p->resetsUsed;
    StoreKeys(t, *p);
    t.Commit();
    return Response::Text(200, "1");
}

// The lookup stand-in: the country of the request's language region ("Accept-Language: de-DE" is de) and
// its time zone; a request that names no region is placed in the United States.
Response Lookup(const Request& request) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kZones = {{
        {"US", "America/New_York"},
        {"GB", "Europe/London"},
        {"DE", "Europe/Berlin"},
        {"FR", "Europe/Paris"},
        {"ES", "Europe/Madrid"},
        {"BR", "America/Sao_Paulo"},
        {"RU", "Europe/Moscow"},
        {"VN", "Asia/Ho_Chi_Minh"},
        {"TH", "Asia/Bangkok"},
        {"KR", "Asia/Seoul"},
        {"CN", "Asia/Shanghai"},
        {"JP", "Asia/Tokyo"},
    }};
    std::string country = "US";
    const std::string language = request.Header("Accept-Language").value_or("");
    // Looks at the first dash or underscore anywhere in the header, so "en,de-DE" gives DE.
    const std::size_t dash = language.find_first_of("-_");
    // Two characters must follow the dash. "de-D" has its dash at 2 and a length of 4, so 5 <= 4
    // fails and the country stays US.
    if (dash != std::string::npos && dash + 3 <= language.size()) {
        std::string region = language.substr(dash + 1, 2);
        // Clearing bit 0x20 turns a lower-case ASCII letter into its capital and leaves capitals
        // alone. Digits turn into characters outside A to Z, so the numeric region in "es-419"
        // fails the next test and falls back to US.
        for (char& c : region) c = static_cast<char>(c & ~0x20);
        if (std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            country = region;
    }
    // A region outside the table keeps its own country code but gets UTC: "en-CA" answers CA with
    // UTC.
    std::string_view zone = "UTC";
    for (const auto& [code, name] : kZones)
        if (code == country) zone = name;
    nlohmann::ordered_json out;
    out["country_code"] = country;
    // The doubled braces make an object with one key, so the answer nests the zone as
    // time_zone.id.
    out["time_zone"] = {{"id", std::string(zone)}};
    return Response::Json(200, out.dump());
}

}  // namespace

namespace arena {

// Reads and checks the fields shared by registration, profile updates and battle entry. On a
// refusal it returns nullopt with the reason in why, which the caller sends with status 400;
// nothing is stored here.
std::optional<Upload> ReadUpload(const Request& request, std::string& why) {
    Upload u;
    u.userName = request.Param("userName").value_or("");
    if (u.userName.empty() || CharacterCount(u.userName) > 64) {
        why = "userName must be a name";
        return std::nullopt;
    }
    u.avatar = request.Param("avatar").value_or("");
    // The avatar must read as a number from 0 to 99 but stays text, as its column does. An absent
    // avatar is an empty string, which ReadInt refuses.
    if (!ReadInt(u.avatar, 0, kMaxAvatar)) {
        why = "avatar must be an avatar's number";
        return std::nullopt;
    }
    const auto level = ReadInt(request.Param("levelTeam"), 0, 1000);
    const auto power = ReadInt(request.Param("power"), 0, 100'000'000);
    if (!level || !power) {
        why = "levelTeam and power must be whole numbers in range";
        return std::nullopt;
    }
    u.levelTeam = *level;
    u.power = *power;
    u.teamInfo = request.Param("teamInfo").value_or("");
    u.talent = request.Param("talent").value_or("");
    // A missing team or talent arrives as empty text, which is not valid JSON and is refused as
    // such. The talent is checked only after the team passes, so why keeps the first reason found.
    why = CheckTeam(u.teamInfo, u.heroes);
    if (why.empty()) why = CheckTalent(u.talent);
    if (!why.empty()) return std::nullopt;
    return u;
}

std::optional<Registration> ReadRegistration(const Request& request, std::string& why) {
    std::optional<Upload> upload = ReadUpload(request, why);
    if (!upload) return std::nullopt;
    std::string country = request.Param("country").value_or("");
    // The two-byte length and the ASCII ranges are checked before the case change below, which is
    // correct only for letters.
    if (country.size() != 2 || !std::all_of(country.begin(), country.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        })) {
        why = "country must be two letters";
        return std::nullopt;
    }
    // Setting bit 0x20 makes the letters lower case, so "DE" and "De" are both stored as "de".
    // Lookup answers in capitals, so the two forms differ in case.
    for (char& c : country) c = static_cast<char>(c | 0x20);
    // The zone name is limited in bytes and otherwise kept as sent; an absent one is stored as
    // empty text.
    std::string timeZone = request.Param("timeZone").value_or("");
    if (timeZone.size() > 64) {
        why = "timeZone is too long";
        return std::nullopt;
    }
    return Registration{std::move(*upload), std::move(country), std::move(timeZone)};
}

bool IsRegistered(Transaction& transaction, const std::string& userId) {
    return FindPlayer(transaction, userId).has_value();
}

// Adds the row inside the caller's transaction and does not commit, so the caller can combine it
// with other work. It does not look for an existing record; InsertNewUser calls IsRegistered
// first.
void InsertPlayer(EndpointContext& context, Transaction& t, const std::string& userId,
                  const Registration& registration, std::int64_t star) {
    const Upload& u = registration.upload;
    // A new player starts in the running season, so SeasonReward refuses them until the season
    // number changes.
    const std::int64_t season = Season(t);
    // The literals in VALUES cover the columns without a parameter: an empty opponent set, eight
    // zeros from resets_used to coin_pvp, and star_old_season. The fifteen placeholders follow the
    // column list, so a new column needs its value at the same position and the later binds
    // renumbered.
    t.Prepare(
         "INSERT INTO arena_players (user_id, user_name, avatar, team_info, talent, country, time_zone,"
         " competitors, level_team, power, has_team, key_energy, key_day, resets_used, win_streak,"
         " top_win_streak, win_current, lose_current, win_total, lose_total, coin_pvp, star, season,"
         " star_old_season, created_at)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, '[]', ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, 0, ?)")
        .BindText(1, userId)
        .BindText(2, u.userName)
        .BindText(3, u.avatar)
        .BindText(4, u.teamInfo)
        .BindText(5, u.talent)
        .BindText(6, registration.country)
        .BindText(7, registration.timeZone)
        .BindInt(8, u.levelTeam)
        .BindInt(9, u.power)
        .BindInt(10, u.heroes > 0 ? 1 : 0)
        .BindInt(11, kKeysPerDay)
        .BindInt(12, context.now() / kDaySeconds)
        .BindInt(13, star)
        .BindInt(14, season)
        .BindInt(15, context.now())
        .Run();
}

}  // namespace arena

void RegisterArenaEndpoints(Router& router, EndpointContext& context) {
    // The stored lambda copies the handler pointer but holds context by reference, so the context
    // must outlive the router's use of these routes.
    auto get = [&](const char* action, Response (*handler)(EndpointContext&, const Request&)) {
        router.Get(kPath, action, [&context, handler](const Request& r) { return handler(context, r); });
    };
    // Same wrapping as for GET, with the larger body limit passed along, since three of these
    // calls carry a whole team record.
    auto post = [&](const char* action, Response (*handler)(EndpointContext&, const Request&)) {
        router.Post(
            kPath, action, [&context, handler](const Request& r) { return handler(context, r); },
            kArenaBodyLimit);
    };
    get("GetUserDataNew", GetUserData);
    get("GetCompetitor", GetCompetitor);
    get("GetPVPHistory", GetHistory);
    get("GetTopRank", GetTopRank);
    post("InsertNewUser", InsertNewUser);
    post("UpdatePlayer", UpdatePlayer);
    post("EnterBattle", EnterBattle);
    post("SendResult", SendResult);
    post("GetRewardSeasonFix", SeasonReward);
    post("BuyShop", BuyShop);
    post("ResetEnergy", ResetEnergy);
    // Registered on its own path without an action, and the handler is given neither the context
    // nor a session check: it answers from the request's headers alone.
    router.Get("/check", [](const Request& r) { return Lookup(r); });
}

}  // namespace backend
