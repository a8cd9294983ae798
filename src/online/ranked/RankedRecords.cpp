/*
 * Builds the ranked modes' requests and turns their replies into records. A caller sends a
 * request, sorts the finished reply with ReadReply and passes the body on to a parser or number
 * check. Parsing raises no exception on malformed JSON: a wrong outer shape gives nullopt, while a
 * missing or mistyped field inside a record falls back to 0 or empty text. The GETs take their
 * headers from SaveServer and the POSTs from BackendSession. No state is kept between calls.
 */
#include "online/ranked/RankedRecords.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/persistence/SaveServer.h"
#include "services/HttpClient.h"

namespace ranked {

namespace {

using Json = nlohmann::json;

// A fraction is cut toward zero, so 12.7 reads as 12. A number sent as text, such as "12", is not
// converted and reads as 0, as do null and true.
int IntOf(const Json& object, const char* key) {
    // This test has to come first: operator[] on a const json object is undefined for an absent
    // key.
    if (!object.contains(key)) return 0;
    const Json& v = object[key];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return static_cast<int>(v.get<double>());
    return 0;
}

double DoubleOf(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_number() ? object[key].get<double>() : 0.0;
}

std::string TextOf(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string();
}

// Cannot fail, since each absent or mistyped key just leaves 0 or empty text. The formation stays
// as raw text here; FormationChaoGate::Parse is the reader for that form.
DataUserChaoGate RecordOf(const Json& o) {
    DataUserChaoGate r;
    r.userID = TextOf(o, "userID");
    r.userName = TextOf(o, "userName");
    r.goldKey = IntOf(o, "goldKey");
    r.rankReward = IntOf(o, "rankReward");
    r.isReward = IntOf(o, "isReward");
    r.isRefresh = IntOf(o, "isRefresh");
    r.roundClear = IntOf(o, "roundClear");
    r.timeClear = IntOf(o, "timeClear");
    r.formation = TextOf(o, "formation");
    r.country = TextOf(o, "country");
    r.timeZone = TextOf(o, "timeZone");
    return r;
}

// The number must fill the whole body: "12" gives 12, while "12a", " 12" and "+12" give none,
// because from_chars takes neither leading blanks nor a plus sign. Overflow of 64 bits is reported
// through ec. Negative numbers pass, so the callers check the range.
std::optional<std::int64_t> WholeNumber(std::string_view body) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (body.empty() || ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

}  // namespace

// Slots that are absent or hold a negative hero keep -1 in both lists, and a hero beyond levelHero
// gets level 0. With a team of 4, -1, 7 and six levels of which hero 4 has 3, the result is heroes
// [4,-1,7] and levels [3,-1,0].
FormationChaoGate FormationChaoGate::OfTeam(const GameManager& gm) {
    FormationChaoGate f;
    for (std::size_t slot = 0; slot < 3 && slot < gm.ravudeBattle.size(); ++slot) {
        const int hero = gm.ravudeBattle[slot];
        if (hero < 0) continue;
        f.ravudeBattle[slot] = hero;
        f.levelRavudeBattle[slot] = static_cast<std::size_t>(hero) < gm.levelHero.size()
                                        ? gm.levelHero[static_cast<std::size_t>(hero)]
                                        : 0;
    }
    return f;
}

// ordered_json writes the keys in the order they are added; the plain json type would sort them
// and put levelRavudeBattle first.
std::string FormationChaoGate::Json() const {
    nlohmann::ordered_json out;
    out["ravudeBattle"] = ravudeBattle;
    out["levelRavudeBattle"] = levelRavudeBattle;
    return out.dump();
}

std::optional<FormationChaoGate> FormationChaoGate::Parse(std::string_view text) {
    // With exceptions switched off, malformed text yields a discarded value, which is_object()
    // rejects along with arrays and bare numbers.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    FormationChaoGate f;
    // Both lists pass the same checks, and a failure in either drops the whole record, so a caller
    // gets no team with heroes but no levels.
    for (const auto& [key, slots] :
         {std::pair{"ravudeBattle", &f.ravudeBattle}, std::pair{"levelRavudeBattle", &f.levelRavudeBattle}}) {
        if (!parsed.contains(key) || !parsed[key].is_array() || parsed[key].size() != 3) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            // Stricter than IntOf: 3.0 is a floating-point value to the parser and is refused, not
            // cut to 3.
            if (!parsed[key][i].is_number_integer()) return std::nullopt;
            (*slots)[i] = parsed[key][i].get<int>();
        }
    }
    return f;
}

// Only the outer object is required, so "{}" is accepted and gives a record of defaults.
std::optional<DataUserChaoGate> ParseChaoGateRecord(std::string_view text) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return RecordOf(parsed);
}

// Rows keep the order of the reply and are not sorted here. Entries that are not objects are
// dropped, which moves the later ones up a place.
std::optional<std::vector<DataUserChaoGate>> ParseTopRank(std::string_view text) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("topRank") || !parsed["topRank"].is_array())
        return std::nullopt;
    std::vector<DataUserChaoGate> rows;
    for (const Json& row : parsed["topRank"])
        if (row.is_object()) rows.push_back(RecordOf(row));
    return rows;
}

std::optional<ServerWorldBoss> ParseServerWorldBoss(std::string_view text) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    ServerWorldBoss s;
    s.timeEndSeason = IntOf(parsed, "timeEndSeason");
    s.timeStartSeason = IntOf(parsed, "timeStartSeason");
    s.isOpen = IntOf(parsed, "isOpen");
    s.AndroidVersion = TextOf(parsed, "AndroidVersion");
    s.IOSVersion = TextOf(parsed, "IOSVersion");
    // The boss list arrives as JSON text inside a JSON string, and that text is again an object
    // with a dataBoss key. If it can't be read, the season fields are still returned, with an
    // empty boss list.
    const Json bosses = Json::parse(TextOf(parsed, "dataBoss"), nullptr, false);
    // An entry that is not an object still takes a place, with zero health, because the index
    // identifies the boss: if entry 1 of three is bad, entry 2 must stay at index 2.
    if (bosses.is_object() && bosses.contains("dataBoss") && bosses["dataBoss"].is_array())
        for (const Json& b : bosses["dataBoss"])
            s.dataBoss.push_back(b.is_object() ? DataBoss{DoubleOf(b, "maxHP"), DoubleOf(b, "currentHP")}
                                               : DataBoss{});
    return s;
}

std::optional<std::vector<PlayerWorldBoss>> ParseRankWorldBoss(std::string_view text) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("rank") || !parsed["rank"].is_array()) return std::nullopt;
    std::vector<PlayerWorldBoss> rows;
    for (const Json& row : parsed["rank"]) {
        if (!row.is_object()) continue;
        PlayerWorldBoss p;
        p.userID = TextOf(row, "userID");
        p.userName = TextOf(row, "userName");
        // Read as 64 bits instead of through IntOf, whose result stops at 2,147,483,647.
        p.damage =
            row.contains("damage") && row["damage"].is_number() ? row["damage"].get<std::int64_t>() : 0;
        // The profile is a second JSON text within the row. When it can't be read the player still
        // gets a row, with avatarID and levelTeam at 0.
        const Json standard = Json::parse(TextOf(row, "standardData"), nullptr, false);
        if (standard.is_object()) {
            p.avatarID = IntOf(standard, "avatarID");
            p.levelTeam = IntOf(standard, "levelTeam");
        }
        rows.push_back(std::move(p));
    }
    return rows;
}

// A request still under way also reads as Failed, so callers wait for it to finish first. Without
// hasNothing, "-1" comes back as Value and is left to the next check; IsCountedSuccess and
// ReadRank both reject it.
Reply ReadReply(const services::HttpRequest& request, bool hasNothing) {
    if (!request.Done() || !request.Ok()) return Reply::Failed;
    if (request.Body() == "0") return Reply::Refused;
    if (hasNothing && request.Body() == "-1") return Reply::Nothing;
    return Reply::Value;
}

// "1" and "25" succeed; "0", "-3" and "1 ok" do not.
bool IsCountedSuccess(std::string_view body) {
    const std::optional<std::int64_t> n = WholeNumber(body);
    return n && *n > 0;
}

std::optional<int> ReadRank(std::string_view body) {
    const std::optional<std::int64_t> n = WholeNumber(body);
    // The upper bound keeps the cast to int below in range; a larger number counts as malformed
    // and is not clamped.
    if (!n || *n < 1 || *n > 1'000'000'000) return std::nullopt;
    return static_cast<int>(*n);
}

// The operation is a bare key in the query, followed by the encoded fields. The player's id goes
// through EncodeForm and is not pasted into the address as it stands.
std::shared_ptr<services::HttpRequest> GetUserDataEndless(services::HttpClient& http, const std::string& url,
                                                          const std::string& userId) {
    return http.Get(
        url + kEndlessPath + "?GetUserDataEndless&" + services::HttpClient::EncodeForm({{"userID", userId}}),
        SaveServer::GetHeaders());
}

std::shared_ptr<services::HttpRequest> GetUserRankEndless(services::HttpClient& http, const std::string& url,
                                                          const std::string& userId) {
    return http.Get(
        url + kEndlessPath + "?GetUserRankEndless&" + services::HttpClient::EncodeForm({{"userID", userId}}),
        SaveServer::GetHeaders());
}

std::shared_ptr<services::HttpRequest> GetTopRankEndless(services::HttpClient& http, const std::string& url) {
    return http.Get(url + kEndlessPath + "?GetTopRankEndless", SaveServer::GetHeaders());
}

// The operation travels as the first form field with an empty value, the counterpart of the bare
// query key in the GETs.
std::shared_ptr<services::HttpRequest> PostEndless(
    services::HttpClient& http, const std::string& url, const char* operation, const std::string& userId,
    const std::vector<std::pair<std::string, std::string>>& more) {
    services::HttpFields fields = {{operation, ""}, {"userID", userId}};
    fields.insert(fields.end(), more.begin(), more.end());
    return http.PostForm(url + kEndlessPath, fields, BackendSession::Get().AuthHeaders());
}

std::shared_ptr<services::HttpRequest> GetRankWorldBoss(services::HttpClient& http, const std::string& url,
                                                        int bossId) {
    return http.Get(url + kWorldBossPath + "?GetRankWorldBoss&" +
                        services::HttpClient::EncodeForm({{"bossID", std::to_string(bossId)}}),
                    SaveServer::GetHeaders());
}

std::shared_ptr<services::HttpRequest> UpdateUserDamage(services::HttpClient& http, const std::string& url,
                                                        const std::string& userId, int bossId,
                                                        std::int64_t damage, const std::string& fightId) {
    services::HttpFields fields = {{"UpdateUserDamage", ""},
                                   {"userID", userId},
                                   {"bossID", std::to_string(bossId)},
                                   {"damage", std::to_string(damage)}};
    // The field is left out altogether when there is no id, so an empty fightID is not sent.
    if (!fightId.empty()) fields.emplace_back("fightID", fightId);
    return http.PostForm(url + kWorldBossPath, fields, BackendSession::Get().AuthHeaders());
}

}  // namespace ranked
