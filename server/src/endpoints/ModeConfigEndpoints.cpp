// GET /PVPMode.php?GetServer and GET /WorldBossController.php?SeverConfig (the query key is spelled so):
// the configuration the main menu asks for before it opens the arena or the world boss.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "endpoints/Endpoints.h"
#include "endpoints/WorldBoss.h"

namespace backend {
namespace {

// The result carries its own quotes, so the formats below leave their {} bare for each text field.
// Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text whole.
std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

struct ModeConfig {
    std::string androidVersion, iosVersion, timeOpen, timeClose, reason, bossData;
    int64_t isOpen = 0, season = 0, minutesRun = 0, minutesLeft = 0;
};

// The mode's row with the season as minutes run and left at this moment; none when the row is missing.
std::optional<ModeConfig> ReadConfig(EndpointContext& context, std::string_view mode) {
    // Transaction and statement end with this function, uncommitted since nothing is written;
    // WorldBossHealth, which the world boss handler calls afterwards, begins a transaction of its
    // own.
    Transaction transaction = context.database.Begin();
    Statement query = transaction.Prepare(
        "SELECT android_version, ios_version, is_open, time_open, time_close, reason, season, season_start,"
        " season_end, boss_data FROM mode_config WHERE mode = ?");
    query.BindText(1, mode);
    if (!query.Step()) return std::nullopt;
    ModeConfig c;
    c.androidVersion = query.ColumnText(0);
    c.iosVersion = query.ColumnText(1);
    c.isOpen = query.ColumnInt(2);
    c.timeOpen = query.ColumnText(3);
    c.timeClose = query.ColumnText(4);
    c.reason = query.ColumnText(5);
    c.season = query.ColumnInt(6);
    // Unix seconds: season_start and season_end must be stored in the same unit for the
    // differences below to hold.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t start = query.ColumnInt(7), end = query.ColumnInt(8);
    // Whole minutes, rounded down: 150 seconds into the season gives 2 run, and 59 seconds before
    // its end gives 0 left. The max keeps the counts from going negative before the start and
    // after the end.
    c.minutesRun = std::max<int64_t>(0, (now - start) / 60);
    c.minutesLeft = std::max<int64_t>(0, (end - now) / 60);
    c.bossData = query.ColumnText(9);
    return c;
}

}  // namespace

void RegisterModeConfigEndpoints(Router& router, EndpointContext& context) {
    router.Get("/PVPMode.php", [&context](const Request& request) {
        if (!request.Param("GetServer")) return Response::Text(200, "0");
        auto c = ReadConfig(context, "arena");
        if (!c) return Response::Text(200, "0");
        // Doubled braces are fmt's escape for literal ones. seasonTimeEnd and seasonTimeStart
        // carry the minutes left and run, not points in time.
        return Response::Json(
            200, fmt::format(
                     "{{\"id\":1,\"AndroidVersion\":{},\"IOSVersion\":{},\"isOpen\":{},\"timeClose\":{},"
                     "\"timeOpen\":{},\"reason\":{},\"seasonTimeEnd\":{},\"seasonTimeStart\":{},"
                     "\"currentSeason\":{}}}",
                     JsonText(c->androidVersion), JsonText(c->iosVersion), c->isOpen, JsonText(c->timeClose),
                     JsonText(c->timeOpen), JsonText(c->reason), c->minutesLeft, c->minutesRun, c->season));
    });
    router.Get("/WorldBossController.php", [&context](const Request& request) {
        if (!request.Param("SeverConfig")) return Response::Text(200, "0");
        auto c = ReadConfig(context, "world_boss");
        if (!c) return Response::Text(200, "0");
        // The outer dataBoss is a text holding JSON, not a nested object: WorldBossHealth returns
        // {"dataBoss":[...]} and JsonText escapes it, so the client has to parse it a second time.
        // The call can also write, since it makes the season's boss rows from bossData when they
        // are missing.
        return Response::Json(
            200,
            fmt::format("{{\"dataBoss\":{},\"timeEndSeason\":{},\"timeStartSeason\":{},\"isOpen\":{},"
                        "\"AndroidVersion\":{},\"IOSVersion\":{}}}",
                        JsonText(WorldBossHealth(context.database, c->season, c->bossData)), c->minutesLeft,
                        c->minutesRun, c->isOpen, JsonText(c->androidVersion), JsonText(c->iosVersion)));
    });
}

}  // namespace backend
