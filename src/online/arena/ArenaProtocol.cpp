/*
 * Builds the HTTP requests of the arena's back end and turns their replies into checked records. A
 * request function assembles its fields and hands back the HttpRequest. Once that has finished,
 * ReplyOf condenses it into a Reply, a body plus a transport outcome, and the matching Read
 * function parses the body. The Read functions that take a Reply pass on a transport outcome other
 * than Ok before they look at the body, so a failed call keeps its own reason and an unreadable
 * body becomes Refused. Nothing is kept here between calls: the session and the language are read
 * from their singletons when a request is built.
 */
#include "online/arena/ArenaProtocol.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <set>

#include "online/account/BackendSession.h"
#include "services/HttpClient.h"
#include "services/JsonRecord.h"
#include "services/Localization.h"
#include "services/Platform.h"

namespace ArenaProtocol {
namespace {

// Hero ids run from 0 to 17 and qualities from 0 to 4. ReadBoardTeam rejects a team with anything
// outside these ranges, so a new hero or quality step must be raised here too.
constexpr int kHeroes = 18, kMaxQuality = 4;
constexpr std::size_t kMaxRecords = 50;  // the most rows a list reply may hold

// Headers for the GET calls: the no-cache pair keeps a stored copy from answering for the back
// end, and the session's headers are asked for anew on each request.
services::HttpHeaders GetHeaders() {
    services::HttpHeaders headers = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                     {"Pragma", "no-cache"}};
    for (const auto& h : BackendSession::Get().AuthHeaders()) headers.push_back(h);
    return headers;
}

std::shared_ptr<services::HttpRequest> Query(services::HttpClient& http, const std::string& url,
                                             const std::string& operation,
                                             const services::HttpFields& fields) {
    // The operation stands as a bare key in front of the fields, as in "?GetPVPHistory&userID=7".
    // GetTopRank passes no fields, and the test below then spares it a trailing "&".
    std::string query = url + kEndpoint + "?" + operation;
    if (!fields.empty()) query += "&" + services::HttpClient::EncodeForm(fields);
    return http.Get(query, GetHeaders());
}

std::shared_ptr<services::HttpRequest> Form(services::HttpClient& http, const std::string& url,
                                            const std::string& operation, services::HttpFields fields) {
    // A POST names its operation by a first field with an empty value: BuyShop sends the fields
    // BuyShop, userID, idShop in that order. The vector is taken by value, so the insert leaves
    // the caller's list alone.
    fields.insert(fields.begin(), {operation, ""});
    return http.PostForm(url + kEndpoint, fields, BackendSession::Get().AuthHeaders());
}

// The positions matter: InsertNewUser takes the avatar off the end, and EnterBattle picks fields
// by index, 0 for userID up to 6 for avatar. A field added or moved here changes what both of them
// send.
services::HttpFields UploadFields(const std::string& userId, const Upload& u) {
    return {{"userID", userId},
            {"userName", u.userName},
            {"levelTeam", std::to_string(u.levelTeam)},
            {"power", std::to_string(u.power)},
            {"teamInfo", u.teamInfo},
            {"talent", u.talent},
            {"avatar", u.avatar}};
}

// Accepts text that is a number from first to last character. "12" gives 12, while "12a", " 12",
// "+12", an empty string or a value too large for long long give nothing.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Compares with ASCII ranges instead of the locale's letter test, so two bytes of one accented
// UTF-8 letter do not pass as a country code.
bool TwoLetters(const std::string& text) {
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// A record of a list checked as outside input: none when its team does not read.
std::optional<DataUserArena> SoundRecord(const nlohmann::json& row) {
    if (!row.is_object()) return std::nullopt;
    DataUserArena record;
    // FromJson takes text, so the parsed row is written out again for it. A row it cannot map is
    // dropped, not repaired.
    if (!services::JsonRecord::FromJson(row.dump(), record)) return std::nullopt;
    if (!ReadBoardTeam(record.teamInfo)) return std::nullopt;
    // From here on odd values are mended and the row stays: a country "USA" becomes empty, an
    // avatar that is no valid number becomes "0", and -3 stars become 0.
    record.country = FlagCode(record.country);
    record.avatar = std::to_string(AvatarOf(record.avatar));
    record.star = std::max(0, record.star);
    return record;
}

ListReply ReadList(const Reply& reply, const char* field) {
    ListReply out;
    out.outcome = reply.transport;
    if (out.outcome != Outcome::Ok) return out;
    // With the last argument false, a parse error yields a discarded value instead of an
    // exception. That value is no object, so the test below catches it.
    const nlohmann::json parsed = nlohmann::json::parse(reply.body, nullptr, false);
    // The order of these tests counts: operator[] on a const json object must not be given a
    // missing key, so contains comes first. A list of 51 rows is refused as a whole, not cut to
    // 50.
    if (!parsed.is_object() || !parsed.contains(field) || !parsed[field].is_array() ||
        parsed[field].size() > kMaxRecords) {
        out.outcome = Outcome::Refused;
        return out;
    }
    // One bad row does not spoil the list: it is counted in dropped and the others are kept in the
    // order received.
    for (const nlohmann::json& row : parsed[field]) {
        if (std::optional<DataUserArena> record = SoundRecord(row))
            out.records.push_back(std::move(*record));
        else
            ++out.dropped;
    }
    return out;
}

}  // namespace

std::shared_ptr<services::HttpRequest> GetUserData(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId) {
    return Query(http, url, "GetUserDataNew", {{"userID", userId}});
}

std::shared_ptr<services::HttpRequest> InsertNewUser(services::HttpClient& http, const std::string& url,
                                                     const std::string& userId, const Upload& upload,
                                                     const std::string& country,
                                                     const std::string& timeZone) {
    services::HttpFields fields = UploadFields(userId, upload);
    // The registration's order: avatar goes last, after the country and time zone.
    const auto avatar = fields.back();
    // Taken off before the two additions and put back after them, which works because UploadFields
    // ends with the avatar.
    fields.pop_back();
    fields.emplace_back("country", country);
    fields.emplace_back("timeZone", timeZone);
    fields.push_back(avatar);
    return Form(http, url, "InsertNewUser", std::move(fields));
}

std::shared_ptr<services::HttpRequest> GetCompetitor(services::HttpClient& http, const std::string& url,
                                                     const std::string& userId, int refresh) {
    return Query(http, url, "GetCompetitor", {{"userID", userId}, {"isRefresh", std::to_string(refresh)}});
}

std::shared_ptr<services::HttpRequest> GetHistory(services::HttpClient& http, const std::string& url,
                                                  const std::string& userId) {
    return Query(http, url, "GetPVPHistory", {{"userID", userId}});
}

// Sends no user id: the top list is asked for without fields, and the session goes along in the
// headers.
std::shared_ptr<services::HttpRequest> GetTopRank(services::HttpClient& http, const std::string& url) {
    return Query(http, url, "GetTopRank", {});
}

std::shared_ptr<services::HttpRequest> SeasonReward(services::HttpClient& http, const std::string& url,
                                                    const std::string& userId, int season, int starReward) {
    return Form(http, url, "GetRewardSeasonFix",
                {{"userID", userId},
                 {"currentSeason", std::to_string(season)},
                 {"starReward", std::to_string(starReward)}});
}

std::shared_ptr<services::HttpRequest> UpdatePlayer(services::HttpClient& http, const std::string& url,
                                                    const std::string& userId, const Upload& upload) {
    return Form(http, url, "UpdatePlayer", UploadFields(userId, upload));
}

std::shared_ptr<services::HttpRequest> EnterBattle(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId, const Upload& upload,
                                                   const std::string& opponentId) {
    services::HttpFields fields = UploadFields(userId, upload);
    // The battle's order: avatar and name first.
    services::HttpFields ordered = {fields[0], fields[6], fields[1], fields[2],
                                    fields[3], fields[4], fields[5]};
    // The opponent travels under the same key as in SendResult; its spelling is part of the
    // request and has to stay as it is.
    ordered.emplace_back("comperitID", opponentId);
    return Form(http, url, "EnterBattle", std::move(ordered));
}

std::shared_ptr<services::HttpRequest> BuyShop(services::HttpClient& http, const std::string& url,
                                               const std::string& userId, int idShop) {
    return Form(http, url, "BuyShop", {{"userID", userId}, {"idShop", std::to_string(idShop)}});
}

std::shared_ptr<services::HttpRequest> ResetEnergy(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId) {
    return Form(http, url, "ResetEnergy", {{"userID", userId}});
}

std::shared_ptr<services::HttpRequest> SendResult(services::HttpClient& http, const std::string& url,
                                                  const std::string& userId, const std::string& opponentId,
                                                  int victory) {
    return Form(http, url, "SendResult",
                {{"userID", userId}, {"comperitID", opponentId}, {"victory", std::to_string(victory)}});
}

// Sends no session headers, unlike Query and Form, and uses its own path instead of kEndpoint.
// Accept-Language carries the tag from LanguageTag.
std::shared_ptr<services::HttpRequest> Lookup(services::HttpClient& http, const std::string& url,
                                              const std::string& language) {
    return http.Get(url + kLookupPath, {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                        {"Pragma", "no-cache"},
                                        {"Accept-Language", language}});
}

std::shared_ptr<services::HttpRequest> LookupPlace(services::HttpClient& http, const std::string& url) {
    return Lookup(http, url, LanguageTag(services::Platform::Get().localization().Language()));
}

Reply ReplyOf(const services::HttpRequest& request) {
    Reply reply;
    reply.body = request.Body();
    // An HTTP error is split by its status: a 503 counts as Failed, a 404 as Refused. The body is
    // copied in each case, but the readers use it only when the transport is Ok.
    switch (request.GetOutcome()) {
        case services::HttpRequest::Outcome::Success:
            reply.transport = Outcome::Ok;
            break;
        case services::HttpRequest::Outcome::HttpError:
            reply.transport = request.StatusCode() >= 500 ? Outcome::Failed : Outcome::Refused;
            break;
        // The two cases are told apart by the words in the error text, so a client that phrased
        // its timeout differently would turn this Refused into Failed.
        case services::HttpRequest::Outcome::TransportError:
            // A reply that never came within the wait is the back end's failure, not the network's.
            reply.transport =
                request.Error().find("timed out") != std::string::npos ? Outcome::Refused : Outcome::Failed;
            break;
        default:
            reply.transport = Outcome::Failed;
    }
    return reply;
}

// The body must be exactly "1"; even "1" followed by a line break is refused.
Outcome ReadDone(const Reply& reply) {
    if (reply.transport != Outcome::Ok) return reply.transport;
    return reply.body == "1" ? Outcome::Ok : Outcome::Refused;
}

// For calls that answer with a number: "5" is a success, while "0", "-1" and text that is no whole
// number are refusals. The number itself is not handed on.
Outcome ReadCount(const Reply& reply) {
    if (reply.transport != Outcome::Ok) return reply.transport;
    const std::optional<long long> n = WholeNumber(reply.body);
    return n && *n > 0 ? Outcome::Ok : Outcome::Refused;
}

OwnReply ReadOwn(const Reply& reply) {
    OwnReply out;
    out.outcome = reply.transport;
    if (out.outcome != Outcome::Ok) return out;
    // "-1" is the answer for a player without a record. The outcome stays Ok and registered is not
    // set, so the caller must look at registered before using the record.
    if (reply.body == "-1") return out;
    const nlohmann::json parsed = nlohmann::json::parse(reply.body, nullptr, false);
    if (!parsed.is_object() || !services::JsonRecord::FromJson(reply.body, out.record)) {
        out.outcome = Outcome::Refused;
        return out;
    }
    out.registered = true;
    out.record.star = std::max(0, out.record.star);
    out.record.country = FlagCode(out.record.country);
    return out;
}

// The team arrives as JSON text inside a string field and is parsed on its own. Both arrays need
// exactly three entries, matched by position: entry i of InfoHero describes the hero at entry i of
// ravudeBattle.
std::optional<BoardTeam> ReadBoardTeam(const std::string& teamInfo) {
    const nlohmann::json team = nlohmann::json::parse(teamInfo, nullptr, false);
    if (!team.is_object()) return std::nullopt;
    const auto ids = team.find("ravudeBattle");
    const auto heroes = team.find("InfoHero");
    if (ids == team.end() || !ids->is_array() || ids->size() != 3) return std::nullopt;
    if (heroes == team.end() || !heroes->is_array() || heroes->size() != 3) return std::nullopt;
    BoardTeam out;
    std::set<int> seen;
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& id = (*ids)[i];
        if (!id.is_number_integer()) return std::nullopt;
        const auto h = id.get<long long>();
        // -1 marks an empty slot. It is skipped before the duplicate test, so [-1, 4, -1] is valid
        // while [4, 4, -1] is rejected, and the hero data beside an empty slot is not looked at.
        if (h == -1) continue;
        if (h < 0 || h >= kHeroes || !seen.insert(static_cast<int>(h)).second) return std::nullopt;
        const nlohmann::json& hero = (*heroes)[i];
        if (!hero.is_object() || !hero.contains("heroInfo") || !hero["heroInfo"].is_object())
            return std::nullopt;
        const nlohmann::json& info = hero["heroInfo"];
        // A missing quality counts as 0, but one that is present must be an integer within range;
        // a text or 5 rejects the whole team.
        const nlohmann::json quality = info.contains("quality") ? info["quality"] : nlohmann::json(0);
        if (!quality.is_number_integer() || quality.get<long long>() < 0 ||
            quality.get<long long>() > kMaxQuality)
            return std::nullopt;
        out.ids[i] = static_cast<int>(h);
        out.quality[i] = quality.get<int>();
    }
    return out;
}

std::string FlagCode(const std::string& country) {
    return TwoLetters(country) ? country : std::string();
}

// Unreadable or out-of-range avatars fall back to 0, so the result always lies between 0 and
// kMaxAvatar.
int AvatarOf(const std::string& text) {
    const std::optional<long long> n = WholeNumber(text);
    return n && *n >= 0 && *n <= kMaxAvatar ? static_cast<int>(*n) : 0;
}

ListReply ReadCompetitors(const Reply& reply) {
    ListReply out = ReadList(reply, "listCompetitor");
    // An empty opponent list is a refusal with empty set, so the caller can tell it from an
    // unreadable reply. This also holds when rows came but SoundRecord dropped them all.
    // ReadTopRank, in contrast, accepts an empty list.
    if (out.outcome == Outcome::Ok && out.records.empty()) {
        out.outcome = Outcome::Refused;
        out.empty = true;
    }
    return out;
}

ListReply ReadTopRank(const Reply& reply) {
    return ReadList(reply, "topRank");
}

HistoryReply ReadHistory(const Reply& reply) {
    HistoryReply out;
    out.outcome = reply.transport;
    if (out.outcome != Outcome::Ok) return out;
    const std::string& xml = reply.body;
    // An empty body means no battles yet and stays Ok; it has to be caught here because the XML
    // parser reports an empty document as an error.
    if (xml.empty()) return out;
    // No document type, hence no entity of the sender's: only XML's own five and character references.
    if (xml.find("<!DOCTYPE") != std::string::npos || xml.find("<!ENTITY") != std::string::npos) {
        out.outcome = Outcome::Refused;
        return out;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype)) {
        out.outcome = Outcome::Refused;
        return out;
    }
    // The order fixes the indices used below: text[0] is idBattle, text[7] teamInfo, text[11]
    // isAttack. A change here must be carried into the number calls and both loops' array size.
    static constexpr const char* kChildren[] = {"idBattle", "idComperit", "name",    "pointChange",
                                                "star",     "levelTeam",  "power",   "teamInfo",
                                                "country",  "avatar",     "victory", "isAttack"};
    for (const pugi::xpath_node& node : doc.select_nodes("//battle")) {
        const pugi::xml_node battle = node.node();
        std::string text[12];
        for (int i = 0; i < 12; ++i) {
            const pugi::xml_node child = battle.child(kChildren[i]);
            // Stricter than the JSON lists: one battle lacking a child refuses the whole history,
            // and entries already read are cleared so no partial list gets out.
            if (!child) {
                out.outcome = Outcome::Refused;
                out.entries.clear();
                return out;
            }
            text[i] = child.text().get();
        }
        // Converts one child to int, checking the range before the cast: "3000000000" fits long
        // long but not int, so it returns false and the history is refused.
        auto number = [&](int i, int& to) {
            const std::optional<long long> n = WholeNumber(text[i]);
            if (!n || *n < INT32_MIN || *n > INT32_MAX) return false;
            to = static_cast<int>(*n);
            return true;
        };
        InfoHistoryArena e;
        e.idComperit = text[1];
        e.name = text[2];
        e.teamInfo = text[7];
        e.country = FlagCode(text[8]);
        e.avatar = std::to_string(AvatarOf(text[9]));
        if (!number(0, e.idBattle) || !number(3, e.pointChange) || !number(4, e.star) ||
            !number(5, e.levelTeam) || !number(6, e.power) || !number(10, e.victory) ||
            !number(11, e.isAttack) || !ReadBoardTeam(e.teamInfo)) {
            out.outcome = Outcome::Refused;
            out.entries.clear();
            return out;
        }
        e.star = std::max(0, e.star);
        // Reduced to a plain 0 or 1: a 7 becomes 1.
        e.isAttack = e.isAttack != 0 ? 1 : 0;
        out.entries.push_back(std::move(e));
    }
    // Only the last battles fit the board.
    if (out.entries.size() > kHistoryRows)
        out.entries.erase(out.entries.begin(), out.entries.end() - static_cast<std::ptrdiff_t>(kHistoryRows));
    return out;
}

LookupReply ReadLookup(const Reply& reply) {
    LookupReply out;
    out.outcome = reply.transport;
    if (out.outcome != Outcome::Ok) return out;
    const nlohmann::json parsed = nlohmann::json::parse(reply.body, nullptr, false);
    // Set to Refused in advance, so each early return below reports a refusal; Ok is set only
    // after country and zone have both passed.
    out.outcome = Outcome::Refused;
    if (!parsed.is_object() || !parsed.contains("country_code") || !parsed["country_code"].is_string())
        return out;
    std::string country = parsed["country_code"].get<std::string>();
    if (!TwoLetters(country)) return out;
    // Setting bit 0x20 lowers an ASCII letter: 'V' is 0x56 and becomes 0x76, 'v'. It is correct
    // only for letters, which the TwoLetters test just ensured.
    for (char& c : country) c = static_cast<char>(c | 0x20);
    const nlohmann::json zone = parsed.contains("time_zone") ? parsed["time_zone"] : nlohmann::json();
    std::string id;
    if (zone.is_object() && zone.contains("id") && zone["id"].is_string()) id = zone["id"].get<std::string>();
    // A zone id that is missing, empty or longer than 64 bytes refuses the lookup. The country is
    // stored after this test, so it is not handed out without a zone.
    if (id.empty() || id.size() > 64) return out;
    out.country = country;
    out.timeZone = id;
    out.outcome = Outcome::Ok;
    return out;
}

std::string LanguageTag(const std::string& language) {
    static constexpr std::pair<const char*, const char*> kTags[] = {
        {"German", "de-DE"},  {"Spanish", "es-ES"},    {"Portuguese", "pt-BR"},
        {"Russian", "ru-RU"}, {"Vietnamese", "vi-VN"}, {"Thai", "th-TH"},
        {"Korean", "ko-KR"},  {"Chinese", "zh-CN"},    {"Indonesian", "id-ID"},
    };
    // The name must match exactly, case included: "German" gives de-DE, while "german" or a
    // language not in the table gets en-US.
    for (const auto& [name, tag] : kTags)
        if (language == name) return tag;
    return "en-US";
}

}  // namespace ArenaProtocol
