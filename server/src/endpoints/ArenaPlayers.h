#pragma once
// The arena's player rows as a registration writes them (PVPMode.php InsertNewUser), shared with the
// operators' seeded opponents (InsertBot) so both kinds of player are one row form.
#include <cstdint>
#include <optional>
#include <string>

#include "Request.h"

namespace backend {

struct EndpointContext;
class Transaction;

namespace arena {

// The fields a player's upload sets (InsertNewUser, UpdatePlayer, EnterBattle), checked: a name, an
// avatar's number, team level and power in range, a team of heroes 0 to 17 in three slots and talents of
// their lengths and levels. heroes counts the team's filled slots.
struct Upload {
    std::string userName, avatar, teamInfo, talent;
    std::int64_t levelTeam = 0, power = 0;
    int heroes = 0;
};
std::optional<Upload> ReadUpload(const Request& request, std::string& why);

// A registration: the upload with the player's country (two letters, stored in lower case) and time zone.
struct Registration {
    Upload upload;
    std::string country, timeZone;
};
std::optional<Registration> ReadRegistration(const Request& request, std::string& why);

bool IsRegistered(Transaction& transaction, const std::string& userId);

// Writes the new player's row: the day's keys, no battles, in the running season, at the stars given (a
// registration starts at 0).
void InsertPlayer(EndpointContext& context, Transaction& transaction, const std::string& userId,
                  const Registration& registration, std::int64_t star);

}  // namespace arena
}  // namespace backend
