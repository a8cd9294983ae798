/*
 * Holds one table row per side mode and turns a press, and later the back end's reply, into a
 * single outcome for the caller to act on. DecideGate runs first; only its RequestConfig step
 * leads to a reply for DecideConfigReply. Nothing here shows a toast or sends a request.
 */
#include "ui/menu/MenuGates.h"

#include <array>

#include <nlohmann/json.hpp>

#include "game/profile/GameManager.h"

namespace ravude::ui {
namespace {

// The two level-7 gates share one toast and the two level-5 gates another, whichever mode was pressed.
constexpr std::array<ModeGate, 6> kGates = {{
    {MenuMode::ChaoGate, 7, "Notification/required_Levelteam_DeadCity", true, nullptr, "SelectMap/ChaoGate"},
    {MenuMode::DeadCity, 5, "Notification/required_Levelteam_Chaosgate", false, nullptr,
     "SelectMap/DeadCity"},
    {MenuMode::Arena, 5, "Notification/required_Levelteam_Chaosgate", true, "PVPMode.php?GetServer",
     "SelectMap/Arena"},
    {MenuMode::GoldDungeon, 7, "Notification/required_Levelteam_DeadCity", false, nullptr,
     "SelectMap/GoldDungeon"},
    {MenuMode::ArshaTower, 12, "Notification/required_Levelteam_ArshaTower", false, nullptr,
     "SelectMap/ArshaTower"},
    {MenuMode::WorldBoss, 15, "Notification/required_Levelteam_WorldBoss", true,
     "WorldBossController.php?SeverConfig", "SelectMap/WorldBoss"},
}};

}  // namespace

const ModeGate& GateOf(MenuMode mode) {
    // The table is indexed by the enum's number less one, so its rows must stay in enum order:
    // WorldBoss, 6, reads row 5.
    return kGates[static_cast<int>(mode) - 1];
}

std::optional<MenuMode> ModeOfIndex(int indexMain) {
    if (indexMain < 1 || indexMain > static_cast<int>(kGates.size())) return std::nullopt;
    return static_cast<MenuMode>(indexMain);
}

bool IsSignedIn(const GameManager& profile) {
    return (profile.isLogin == 2 || profile.isLogin == 3) && !profile.userId.empty() &&
           profile.userId.find("guest") == std::string::npos;
}

// The first unmet condition decides, so a guest below the level sees the level toast, not the
// sign-in. ChaoGate needs a sign-in but has no request, and goes on to the lobby.
GateStep DecideGate(const ModeGate& gate, const GameManager& profile) {
    if (profile.levelTeam < gate.levelNeeded) return GateStep::LevelToast;
    if (gate.needsSignIn && !IsSignedIn(profile)) return GateStep::SignIn;
    return gate.configPath ? GateStep::RequestConfig : GateStep::OpenLobby;
}

ConfigOutcome DecideConfigReply(bool transportOk, std::string_view reply, std::string_view appVersion,
                                bool openWhenClosed) {
    if (!transportOk || reply == "0") return {ConfigOutcome::CannotReach, {}};
    // With exceptions turned off, bad JSON yields a discarded value, which is no object and fails
    // the next test.
    auto record = nlohmann::json::parse(reply, nullptr, false);
    if (!record.is_object()) return {ConfigOutcome::CannotReach, {}};
    auto version = record.find("AndroidVersion");
    auto open = record.find("isOpen");
    if (version == record.end() || !version->is_string() || open == record.end() ||
        !open->is_number_integer())
        return {ConfigOutcome::CannotReach, {}};
    const std::string required = version->get<std::string>();
    // Any difference in the text counts, and it is tested before isOpen: a closed mode with
    // another version reports NewVersion, even with openWhenClosed.
    if (required != appVersion) return {ConfigOutcome::NewVersion, required};
    return {open->get<int>() == 1 || openWhenClosed ? ConfigOutcome::Open : ConfigOutcome::Closed, {}};
}

const char* ClosedToast(MenuMode mode) {
    return mode == MenuMode::WorldBoss ? "Notification/WorldBossClose" : "Notification/arenaClose";
}

}  // namespace ravude::ui
