#pragma once
// The chaos gate's records as a registration writes them (Endless.php CreateUserDataEndless), shared with
// the operators' seeded leaderboard players (AddBot) so both kinds of player are one row form.
#include <cstdint>
#include <optional>
#include <string>

#include "Request.h"

namespace backend {

struct EndpointContext;
class Transaction;

namespace endless {

// Who registers. A player's team has each hero once, with its level, and the player's lobby always sends a
// time zone (empty before the lookup answered); a seeded player's team may repeat a hero and leave the
// levels unknown (-1), and it comes without a time zone.
enum class Registrant { Player, Seeded };

// A registration's fields: the name, the team, the country (stored in lower case) and time zone, and the
// best run it starts with (a player's starts with none).
struct Entry {
    std::string userName, formation, country, timeZone;
    std::int64_t roundClear = 0, timeClear = 0;
};
// The name, formation, country and timeZone of the request, checked; none when one is not of the game's
// form.
std::optional<Entry> ReadEntry(const Request& request, Registrant who);

// Whether a run of that many rounds can last that many seconds: the battle starts its first round 2.5 s in
// and every later one 1 s after the last was cleared, so a run reaches at most its seconds + 1 rounds.
bool IsPossibleRun(std::int64_t roundClear, std::int64_t timeClear);
// The longest run, in seconds: a day.
inline constexpr std::int64_t kLongestRun = 86400;

bool IsRegistered(Transaction& transaction, const std::string& userId);

// Writes the new record: one key, refreshed today, no reward waiting, no run open, and the entry's best run
// (run now, when it has one).
void InsertRecord(EndpointContext& context, Transaction& transaction, const std::string& userId,
                  const Entry& entry);

}  // namespace endless
}  // namespace backend
