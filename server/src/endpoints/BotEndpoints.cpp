#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Admin.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Text.h"
#include "endpoints/Endpoints.h"
#include "endpoints/Fields.h"

namespace backend {

namespace {

constexpr std::size_t kNameMax = 64;
constexpr std::size_t kFormationMax = 32 * 1024;

// A generated player's id: "Bot_" and a name, so it never takes a player's account.
std::optional<std::string> ReadBotId(const Request& request) {
    const std::string id = request.Param("userID").value_or("");
    if (id.rfind("Bot_", 0) != 0 || id.size() == 4 || CharacterCount(id) > kNameMax + 4) return std::nullopt;
    return id;
}

bool IsCountry(const std::string& code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

bool IsName(const std::string& name) {
    return !name.empty() && CharacterCount(name) <= kNameMax;
}

// A JSON object within the size a team record takes.
bool IsRecord(const std::optional<std::string>& text) {
    if (!text || text->size() > kFormationMax) return false;
    return nlohmann::json::parse(*text, nullptr, false).is_object();
}

// The arena's and the endless mode's tables are theirs; a checked bot goes nowhere until they are here.
Response NoTable(const char* mode) {
    return Response::Text(501, fmt::format("this back end keeps no {} players yet", mode));
}

// PVPMode.php InsertBot: an arena opponent (userID, userName, star, levelTeam, power, teamInfo, talent,
// country, avatar), operators only.
Response InsertArenaBot(EndpointContext& context, const Request& request) {
    if (auto refusal = RequireAdmin(context, request)) return *refusal;
    const bool numbers =
        ReadInteger(request.Param("star"), 0, 100000) && ReadInteger(request.Param("levelTeam"), 1, 1000) &&
        ReadInteger(request.Param("power"), 0, INT32_MAX) && ReadInteger(request.Param("avatar"), 0, 1000);
    if (!ReadBotId(request) || !IsName(request.Param("userName").value_or("")) || !numbers ||
        !IsRecord(request.Param("teamInfo")) || !IsRecord(request.Param("talent")) ||
        !IsCountry(request.Param("country").value_or("")))
        return Response::Text(400,
                              "a bot needs userID Bot_NAME, userName, star, levelTeam, power, teamInfo,"
                              " talent, a two-letter country and avatar");
    return NoTable("arena");
}

// Endless.php AddBot: a leaderboard entry (userID, userName, roundClear, timeClear, formation, country),
// operators only.
Response AddEndlessBot(EndpointContext& context, const Request& request) {
    if (auto refusal = RequireAdmin(context, request)) return *refusal;
    const bool numbers = ReadInteger(request.Param("roundClear"), 0, 10000) &&
                         ReadInteger(request.Param("timeClear"), 0, 1000000);
    if (!ReadBotId(request) || !IsName(request.Param("userName").value_or("")) || !numbers ||
        !IsRecord(request.Param("formation")) || !IsCountry(request.Param("country").value_or("")))
        return Response::Text(400,
                              "a bot needs userID Bot_N, userName, roundClear, timeClear, formation and"
                              " a two-letter country");
    return NoTable("endless-mode");
}

}  // namespace

void RegisterBotEndpoints(Router& router, EndpointContext& context) {
    router.Post(
        "/PVPMode.php", "InsertBot",
        [&context](const Request& request) { return InsertArenaBot(context, request); }, 64 * 1024);
    router.Post(
        "/Endless.php", "AddBot",
        [&context](const Request& request) { return AddEndlessBot(context, request); }, 64 * 1024);
}

}  // namespace backend
