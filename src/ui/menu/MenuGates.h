#pragma once
// MenuGates: the main menu's side-mode gates as plain rules: what a press on a mode's button leads to
// (a level toast, the sign-in request, the configuration request or the lobby), and what a configuration
// reply of the back end leads to.
#include <optional>
#include <string>
#include <string_view>

class GameManager;

namespace ravude::ui {

enum class MenuMode { ChaoGate = 1, DeadCity = 2, Arena = 3, GoldDungeon = 4, ArshaTower = 5, WorldBoss = 6 };

struct ModeGate {
    MenuMode mode;
    int levelNeeded;
    const char* levelToast;
    bool needsSignIn;
    const char* configPath;  // the back end's configuration request, none for the offline modes
    const char* lobbyTemplate;
};

// The gate of a mode (every MenuMode has one).
const ModeGate& GateOf(MenuMode mode);
// The mode of a lobby number of GameManager::indexMain, none for 0 and unknown numbers.
std::optional<MenuMode> ModeOfIndex(int indexMain);

enum class GateStep { LevelToast, SignIn, RequestConfig, OpenLobby };
GateStep DecideGate(const ModeGate& gate, const GameManager& profile);

// A real account: signed in with the social network (2) or the games service (3), under an id that is not
// a guest's.
bool IsSignedIn(const GameManager& profile);

// What a configuration reply opens.
struct ConfigOutcome {
    enum Kind { CannotReach, NewVersion, Closed, Open } kind;
    std::string requiredVersion;  // NewVersion: the version the back end expects
};
// A reply that failed in transport, timed out, reads "0", is no JSON object or lacks the two fields the gate
// reads all count as an unreachable server. With openWhenClosed (the developer's local test flag,
// game/profile/LocalTest.h) a mode the back end reports closed opens all the same.
ConfigOutcome DecideConfigReply(bool transportOk, std::string_view reply, std::string_view appVersion,
                                bool openWhenClosed = false);

// The toast key of a mode closed on the back end.
const char* ClosedToast(MenuMode mode);

}  // namespace ravude::ui
