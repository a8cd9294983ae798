#pragma once
// RankedRecords: the records the chaos gate (Endless.php) and the world boss (WorldBoss.php,
// WorldBossController.php) exchange with the back end, their JSON forms, the requests the lobbies and
// result screens send, and how a reply is read. Every request carries the session's token.
//
// A reply is read in one order: a transport or HTTP failure first, then the exact text "0", then "-1"
// where the operation has it, then the operation's own form.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/HttpRequest.h"

class GameManager;

namespace services {
class HttpClient;
}

namespace ranked {

// ------------------------------------------------------------------ records

// A team of the chaos gate, {"ravudeBattle":[h0,h1,h2],"levelRavudeBattle":[l0,l1,l2]}: hero id and
// level per slot, -1 and -1 for an empty slot.
struct FormationChaoGate {
    std::array<int, 3> ravudeBattle{-1, -1, -1};
    std::array<int, 3> levelRavudeBattle{-1, -1, -1};

    // The first three slots of the profile's attack team, each hero with its level.
    static FormationChaoGate OfTeam(const GameManager& gm);
    std::string Json() const;
    // None for a text that is not this record (a slot list that is not three whole numbers).
    static std::optional<FormationChaoGate> Parse(std::string_view text);
};

// The player's endless-mode record; keys a reply lacks keep their defaults.
struct DataUserChaoGate {
    std::string userID, userName;
    int goldKey = 0, rankReward = 0, isReward = 0, isRefresh = 0, roundClear = 0, timeClear = 0;
    std::string formation, country, timeZone;
};
std::optional<DataUserChaoGate> ParseChaoGateRecord(std::string_view text);
// {"topRank":[...]}: the best runs, best first. None when the text is no such object.
std::optional<std::vector<DataUserChaoGate>> ParseTopRank(std::string_view text);

struct DataBoss {
    double maxHP = 0, currentHP = 0;
};
// The world boss's configuration; dataBoss holds the bosses' health in boss order.
struct ServerWorldBoss {
    std::vector<DataBoss> dataBoss;
    int timeEndSeason = 0, timeStartSeason = 0, isOpen = 0;
    std::string AndroidVersion, IOSVersion;
};
// The reply of SeverConfig, its dataBoss text read in a second step; none when it is no such object.
std::optional<ServerWorldBoss> ParseServerWorldBoss(std::string_view text);

// One ranked player of a boss, with the two fields of their profile the board shows.
struct PlayerWorldBoss {
    std::string userID, userName;
    std::int64_t damage = 0;
    int avatarID = 0, levelTeam = 0;
};
// {"rank":[{userID, userName, damage, standardData}, ...]}, best first; none when it is no such object.
std::optional<std::vector<PlayerWorldBoss>> ParseRankWorldBoss(std::string_view text);

// ------------------------------------------------------------------ replies

enum class Reply { Failed, Refused, Nothing, Value };
// What a finished request answered: Failed (transport or HTTP failure), Refused ("0"), Nothing ("-1",
// where the operation has it), else Value.
Reply ReadReply(const services::HttpRequest& request, bool hasNothing);
// The success of DecreaseEnergy, SetUserDataEndless and CreateUserDataEndless: "1" or another whole
// positive number, nothing else (a malformed reply is a failure).
bool IsCountedSuccess(std::string_view body);
// A rank reply: a whole positive number, none otherwise.
std::optional<int> ReadRank(std::string_view body);

// ------------------------------------------------------------------ requests

inline constexpr const char* kEndlessPath = "/Endless.php";
inline constexpr const char* kWorldBossPath = "/WorldBoss.php";

// The Endless.php requests; the GETs send the no-cache headers, all send the session's token.
std::shared_ptr<services::HttpRequest> GetUserDataEndless(services::HttpClient& http, const std::string& url,
                                                          const std::string& userId);
std::shared_ptr<services::HttpRequest> GetUserRankEndless(services::HttpClient& http, const std::string& url,
                                                          const std::string& userId);
std::shared_ptr<services::HttpRequest> GetTopRankEndless(services::HttpClient& http, const std::string& url);
// A POST of the operation with the player's id and the further fields, in order.
std::shared_ptr<services::HttpRequest> PostEndless(
    services::HttpClient& http, const std::string& url, const char* operation, const std::string& userId,
    const std::vector<std::pair<std::string, std::string>>& more = {});
std::shared_ptr<services::HttpRequest> GetRankWorldBoss(services::HttpClient& http, const std::string& url,
                                                        int bossId);
// One fight's damage. The fight's id, made once per fight and sent again with each retry of its post, makes
// the back end count the fight once however many of its posts arrive; empty sends none.
std::shared_ptr<services::HttpRequest> UpdateUserDamage(services::HttpClient& http, const std::string& url,
                                                        const std::string& userId, int bossId,
                                                        std::int64_t damage, const std::string& fightId);

}  // namespace ranked
