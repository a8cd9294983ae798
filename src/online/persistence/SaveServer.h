#pragma once
// SaveServer: the requests of the save server (the back end's SaveDataUser.php) for the cloud copy of the
// profile, and how their replies are read. Every request carries the session's token (BackendSession);
// a reply is judged by its HTTP status first, then by its body, never by words inside a text.
//   fetch     GET ?GetUserData&userID=U   200 the user record (JSON) | 404 no record
//   register  POST RegisterNewUser + form 200 "1" (revision 1)      | 409 a record exists
//   upload    POST SetUserData + form + revision (the copy it was made from)
//                                         200 "1" (the new revision) | 409 the cloud holds a newer copy
// The profile form is the action field, then userID, userName, email (empty), platform, version,
// standardData (CloudRecord::CreateUserInfo), the bag, heroes, system and daily missions, shop offers, event
// missions, met monsters (in that order: the event missions before the monsters), eventSpecial
// (CloudRecord::CreateDataEvent) and the skins, each list as its stored {"Items":[...]} text.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/HttpRequest.h"

namespace services {
class HttpClient;
}

namespace SaveServer {

constexpr const char* kEndpoint = "/SaveDataUser.php";
// The platform the form names: this build runs on Linux.
constexpr const char* kPlatform = "Linux";

// The record lists the cloud copy carries: the form's field and the profile's list, in the form's order
// (the event snapshot goes between the met monsters and the skins).
struct ListField {
    const char* field;
    const char* list;
};
inline constexpr ListField kListFields[] = {
    {"itemBags", "ItemBags"},
    {"heroInfo", "ListHeroInfo"},
    {"missionSystem", "ListMissionSystem"},
    {"missionDaily", "ListMissionDaily"},
    {"itemRefresh", "ListItemRefresh"},
    {"listMissionEvent", "ListMissionEvent"},
    {"newMonster", "ListNewMonster"},
    {"listSkinRavude", "ListSkinRavude"},
};

// The form of the live profile for an action ("RegisterNewUser", "SetUserData") under a user id.
services::HttpFields ProfileForm(const std::string& action, const std::string& userId);

// The headers of every GET of the save server: the session's token and no cached reply.
services::HttpHeaders GetHeaders();

std::shared_ptr<services::HttpRequest> Fetch(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId);
std::shared_ptr<services::HttpRequest> Register(services::HttpClient& http, const std::string& backendUrl,
                                                const std::string& userId);
std::shared_ptr<services::HttpRequest> Upload(services::HttpClient& http, const std::string& backendUrl,
                                              const std::string& userId, std::int64_t revision);

// The user record: its 17 texts by key (the list fields hold their JSON texts, possibly empty) and the
// revision of the copy.
struct UserRecord {
    std::map<std::string, std::string> fields;
    std::int64_t revision = 0;
    const std::string& operator[](const std::string& key) const;
};

enum class FetchOutcome { Record, NoRecord, Failed };
struct Fetched {
    FetchOutcome outcome = FetchOutcome::Failed;
    UserRecord record;
    std::string error;  // for Failed: the transport's text or the back end's reason
};
Fetched ReadFetch(const services::HttpRequest& reply);

enum class StoreOutcome { Stored, Refused, Failed };
struct Stored {
    StoreOutcome outcome = StoreOutcome::Failed;
    std::int64_t revision = 0;  // Stored: the copy's new revision; Refused: the cloud's
    std::string error;
};
// The reply of a registration or an upload: Refused when the cloud holds another copy (a record exists,
// or a newer upload came first).
Stored ReadStore(const services::HttpRequest& reply);

}  // namespace SaveServer
