#pragma once
// ArenaProtocol: the arena server's requests (PVPMode.php) and how their replies are read. Every call
// carries the session's token; the back end acts only for its owner.
//
//   own record   GET ?GetUserDataNew&userID=U            record JSON | "-1" not registered | "0"
//   register     POST InsertNewUser, userID, userName, levelTeam, power, teamInfo, talent, country,
//                timeZone, avatar                           "1" (or a positive number) | "0"
//   opponents    GET ?GetCompetitor&userID=U&isRefresh=R {"listCompetitor":[record, ...]}
//   history      GET ?GetPVPHistory&userID=U             XML <battle>... | "" none
//   top list     GET ?GetTopRank                         {"topRank":[record, ...]}
//   season       POST GetRewardSeasonFix, userID, currentSeason, starReward      "1"
//   defence      POST UpdatePlayer, userID, userName, levelTeam, power, teamInfo, talent, avatar   "1"
//   battle       POST EnterBattle, the same and comperitID (the opponent fought)                "1"
//   shop         POST BuyShop, userID, idShop (the back end prices the offer)                   "1"
//   key reset    POST ResetEnergy, userID                                                       "1"
//   result       POST SendResult, userID, comperitID, victory                                   "1"
//   lookup       GET /check?format=1 with the game's language as Accept-Language
//                {"country_code":"DE","time_zone":{"id":"Europe/Berlin", ...}}
//
// A reply is Failed (notice 22) when no answer came, Refused (notice 21) for "0", an HTTP refusal, a
// wait that ran out or any text not of the form the call expects. Other players' records are outside
// input: a record whose team does not read (three slots of heroes 0 to 17, qualities 0 to 4) is left
// out of a list, a country code that is not two letters shows no flag, an avatar that is no number
// shows avatar 0.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DataUserArena.h"
#include "services/HttpRequest.h"

namespace services {
class HttpClient;
}

namespace ArenaProtocol {

inline constexpr const char* kEndpoint = "/PVPMode.php";
inline constexpr const char* kLookupPath = "/check?format=1";
inline constexpr std::size_t kHistoryRows = 5;  // the history board's rows
inline constexpr int kMaxAvatar = 99;

// The fields the player's upload sends (registration, defence, battle).
struct Upload {
    std::string userName, avatar, teamInfo, talent;
    int levelTeam = 0, power = 0;
};

std::shared_ptr<services::HttpRequest> GetUserData(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId);
std::shared_ptr<services::HttpRequest> InsertNewUser(services::HttpClient& http, const std::string& url,
                                                     const std::string& userId, const Upload& upload,
                                                     const std::string& country, const std::string& timeZone);
std::shared_ptr<services::HttpRequest> GetCompetitor(services::HttpClient& http, const std::string& url,
                                                     const std::string& userId, int refresh);
std::shared_ptr<services::HttpRequest> GetHistory(services::HttpClient& http, const std::string& url,
                                                  const std::string& userId);
std::shared_ptr<services::HttpRequest> GetTopRank(services::HttpClient& http, const std::string& url);
std::shared_ptr<services::HttpRequest> SeasonReward(services::HttpClient& http, const std::string& url,
                                                    const std::string& userId, int season, int starReward);
std::shared_ptr<services::HttpRequest> UpdatePlayer(services::HttpClient& http, const std::string& url,
                                                    const std::string& userId, const Upload& upload);
std::shared_ptr<services::HttpRequest> EnterBattle(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId, const Upload& upload,
                                                   const std::string& opponentId);
std::shared_ptr<services::HttpRequest> BuyShop(services::HttpClient& http, const std::string& url,
                                               const std::string& userId, int idShop);
std::shared_ptr<services::HttpRequest> ResetEnergy(services::HttpClient& http, const std::string& url,
                                                   const std::string& userId);
std::shared_ptr<services::HttpRequest> SendResult(services::HttpClient& http, const std::string& url,
                                                  const std::string& userId, const std::string& opponentId,
                                                  int victory);
std::shared_ptr<services::HttpRequest> Lookup(services::HttpClient& http, const std::string& url,
                                              const std::string& language);
// The lookup every ladder's registration asks (the arena's, the chaos gate's), in the game's current
// language; its reply reads with ReadLookup.
std::shared_ptr<services::HttpRequest> LookupPlace(services::HttpClient& http, const std::string& url);

enum class Outcome { Ok, Refused, Failed };
// What came back: Failed for no answer, Refused for an HTTP refusal or a wait that ran out, Ok when a 2xx
// body came.
struct Reply {
    Outcome transport = Outcome::Failed;
    std::string body;
};
Reply ReplyOf(const services::HttpRequest& request);

// "1" only.
Outcome ReadDone(const Reply& reply);
// "1" or another positive whole number.
Outcome ReadCount(const Reply& reply);

struct OwnReply {
    Outcome outcome = Outcome::Failed;
    bool registered = false;  // false for "-1"
    DataUserArena record;
};
OwnReply ReadOwn(const Reply& reply);

// A team as the boards draw it: hero id per slot (-1 empty) and quality.
struct BoardTeam {
    std::array<int, 3> ids{-1, -1, -1};
    std::array<int, 3> quality{0, 0, 0};
};
std::optional<BoardTeam> ReadBoardTeam(const std::string& teamInfo);
// A country code fit for a flag: two letters; empty otherwise.
std::string FlagCode(const std::string& country);
// The avatar number of a record's text, 0 when it is none in 0 to 99.
int AvatarOf(const std::string& text);

struct ListReply {
    Outcome outcome = Outcome::Failed;
    std::vector<DataUserArena> records;
    int dropped = 0;
    bool empty = false;  // a list that was read but leaves no one to show
};
// {"listCompetitor":[...]}: an empty list (or one of no sound record) is Refused.
ListReply ReadCompetitors(const Reply& reply);
// {"topRank":[...]}.
ListReply ReadTopRank(const Reply& reply);

struct InfoHistoryArena {
    int idBattle = 0;
    std::string idComperit, name;
    int pointChange = 0, star = 0, levelTeam = 0, power = 0;
    std::string teamInfo, country, avatar;
    int victory = 0, isAttack = 0;
};
struct HistoryReply {
    Outcome outcome = Outcome::Failed;
    std::vector<InfoHistoryArena> entries;  // in reply order, the last kHistoryRows at most
};
// The history XML: read with no document type or entities; every <battle> must hold all twelve
// children, else the reply is Refused. "" is Ok with no entries.
HistoryReply ReadHistory(const Reply& reply);

struct LookupReply {
    Outcome outcome = Outcome::Failed;
    std::string country;   // lower case, as registered
    std::string timeZone;  // the zone's id
};
LookupReply ReadLookup(const Reply& reply);

// The Accept-Language tag of one of the game's languages ("German" is de-DE); en-US for any other.
std::string LanguageTag(const std::string& language);

}  // namespace ArenaProtocol
