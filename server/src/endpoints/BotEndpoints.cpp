// The operators' seeding of the ranked ladders: generated opponents for the arena and generated
// leaderboard players for the chaos gate, stored in the form the players' own registrations write.
#include <string>

#include "Admin.h"
#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Text.h"
#include "endpoints/ArenaPlayers.h"
#include "endpoints/BotIds.h"
#include "endpoints/EndlessRecords.h"
#include "endpoints/Endpoints.h"
#include "endpoints/Fields.h"

namespace backend {

namespace {

constexpr std::size_t kNameMax = 64;

// A generated player's id: "Bot_" and a name.
std::optional<std::string> ReadBotId(const Request& request) {
    const std::string id = request.Param("userID").value_or("");
    if (!InBotNameSpace(id) || id.size() == kBotIdPrefix.size() ||
        CharacterCount(id) > kNameMax + kBotIdPrefix.size())
        return std::nullopt;
    return id;
}

bool IsCountry(const std::string& code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

// A generated player stands under an account of its own kind, which no sign-in answers to (a sign-in
// never takes an account of another kind, and makes none in the bots' name space). An id a player's
// account holds (one made before that name space was kept for the bots) is never a bot's; a bot
// seeded again is replaced, so a seeder run again puts new values under the same ids.
enum class Seat { Taken, Bot };
Seat TakeSeat(EndpointContext& context, Transaction& transaction, const std::string& id) {
    Statement known = transaction.Prepare("SELECT kind FROM accounts WHERE user_id = ?");
    known.BindText(1, id);
    if (known.Step()) return known.ColumnText(0) == "bot" ? Seat::Bot : Seat::Taken;
    transaction
        .Prepare("INSERT INTO accounts (user_id, kind, secret_hash, created_at) VALUES (?, 'bot', '', ?)")
        .BindText(1, id)
        .BindInt(2, context.now())
        .Run();
    return Seat::Bot;
}

Response Stored() {
    return Response::Text(200, "1");
}

Response PlayersId() {
    return Response::Text(409, "a player's account holds this id");
}

// PVPMode.php InsertBot: an arena opponent (userID, userName, star, levelTeam, power, teamInfo, talent,
// country, avatar), operators only, stored as a registration stores a player, at its stars.
Response InsertArenaBot(EndpointContext& context, const Request& request) {
    if (auto refusal = RequireAdmin(context, request)) return *refusal;
    std::string why;
    const auto id = ReadBotId(request);
    const auto star = ReadInteger(request.Param("star"), 0, 100000);
    std::optional<arena::Registration> bot = arena::ReadRegistration(request, why);
    if (!id || !star || !bot || !IsCountry(request.Param("country").value_or("")))
        return Response::Text(400,
                              "a bot needs userID Bot_NAME, userName, star, levelTeam, power, teamInfo,"
                              " talent, a two-letter country and avatar" +
                                  (why.empty() ? std::string() : ": " + why));
    Transaction transaction = context.database.Begin();
    if (TakeSeat(context, transaction, *id) == Seat::Taken) return PlayersId();
    transaction.Prepare("DELETE FROM arena_players WHERE user_id = ?").BindText(1, *id).Run();
    arena::InsertPlayer(context, transaction, *id, *bot, *star);
    transaction.Commit();
    return Stored();
}

// Endless.php AddBot: a leaderboard entry (userID, userName, roundClear, timeClear, formation, country),
// operators only, stored as a registration stores a player, with its run.
Response AddEndlessBot(EndpointContext& context, const Request& request) {
    if (auto refusal = RequireAdmin(context, request)) return *refusal;
    const auto id = ReadBotId(request);
    const auto rounds = ReadInteger(request.Param("roundClear"), 0, endless::kLongestRun + 1);
    const auto time = ReadInteger(request.Param("timeClear"), 0, endless::kLongestRun);
    std::optional<endless::Entry> bot = endless::ReadEntry(request, endless::Registrant::Seeded);
    if (!id || !rounds || !time || !bot || !IsCountry(bot->country))
        return Response::Text(400,
                              "a bot needs userID Bot_N, userName, roundClear, timeClear, formation and"
                              " a two-letter country");
    if (!endless::IsPossibleRun(*rounds, *time))
        return Response::Text(400, "no run reaches that many rounds in that time");
    bot->roundClear = *rounds;
    bot->timeClear = *time;
    Transaction transaction = context.database.Begin();
    if (TakeSeat(context, transaction, *id) == Seat::Taken) return PlayersId();
    transaction.Prepare("DELETE FROM endless_records WHERE user_id = ?").BindText(1, *id).Run();
    endless::InsertRecord(context, transaction, *id, *bot);
    transaction.Commit();
    return Stored();
}

}  // namespace

void RegisterBotEndpoints(Router& router, EndpointContext& context) {
    router.Post(
        "/PVPMode.php", "InsertBot",
        [&context](const Request& request) { return InsertArenaBot(context, request); }, 96 * 1024);
    router.Post(
        "/Endless.php", "AddBot",
        [&context](const Request& request) { return AddEndlessBot(context, request); }, 64 * 1024);
}

}  // namespace backend
