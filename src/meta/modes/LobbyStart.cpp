/*
 * Decides whether a start or a difficulty choice goes through and writes the result into the
 * profile handed in. Start draws on the key, team, event and mode lookups here, and
 * ChooseDifficulty on the level gates. Notices, team filling and scene loading are left to the
 * caller, which acts on the returned step or flag.
 */
#include "meta/modes/LobbyStart.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"

namespace side_lobby {

namespace {

struct MissionKey {
    const char* key;
    int id;
};

// The tower and the boss event get an empty list, so their start raises nothing.
std::vector<MissionKey> MissionEvents(Lobby lobby) {
    switch (lobby) {
        case Lobby::GoldDungeon:
            return {{"MissionEvent", 9}, {"MissionSystem", 1011}};
        case Lobby::DeadCity:
            return {{"MissionEvent", 7}, {"MissionSystem", 1010}};
        default:
            return {};
    }
}

}  // namespace

int ModeNumber(Lobby lobby) {
    switch (lobby) {
        case Lobby::Tower:
            return 6;
        case Lobby::GoldDungeon:
            return 5;
        case Lobby::BossEvent:
            return 8;
        case Lobby::DeadCity:
            return 3;
    }
    return 0;
}

// Gives a pointer into the profile so that Start can test and spend through the same lookup. Null
// means the lobby is free, not that its keys have run out.
int* KeyOf(GameManager& profile, Lobby lobby) {
    switch (lobby) {
        case Lobby::GoldDungeon:
            return &profile.key_goldDungeon;
        case Lobby::BossEvent:
            return &profile.key_KillBossEvent;
        case Lobby::DeadCity:
            return &profile.key_dailyDungeon;
        case Lobby::Tower:
            break;
    }
    return nullptr;
}

int TeamCount(const GameManager& profile) {
    // An empty place is -1, so hero 0 counts as a team member: {0, -1, -1, -1} gives 1.
    return static_cast<int>(std::count_if(profile.ravudeBattle.begin(), profile.ravudeBattle.end(),
                                          [](int id) { return id != -1; }));
}

StartStep Start(GameManager& profile, Lobby lobby) {
    int* key = KeyOf(profile, lobby);
    if (key && *key < 1) return StartStep::NoKey;
    if (TeamCount(profile) == 0) return StartStep::FillTeam;
    if (key) *key -= 1;
    for (const MissionKey& event : MissionEvents(lobby)) EventManager::TriggerEvent(event.key, event.id, 1);
    profile.indexLoading = ModeNumber(lobby);
    return StartStep::Go;
}

int LevelNeeded(Lobby lobby, int difficulty) {
    if (difficulty != 1 && difficulty != 2) return 0;
    switch (lobby) {
        case Lobby::GoldDungeon:
            return difficulty == 1 ? 24 : 41;
        case Lobby::DeadCity:
            return difficulty == 1 ? 25 : 38;
        default:
            return 0;
    }
}

bool ChooseDifficulty(GameManager& profile, Lobby lobby, int difficulty) {
    // The range must be tested first: LevelNeeded answers 0 for an unknown difficulty, which would
    // pass the level gate.
    if (difficulty < 0 || difficulty >= kDifficulties) return false;
    // The gate is inclusive: team level 24 opens Hard in the gold dungeon, 23 does not.
    if (profile.levelTeam < LevelNeeded(lobby, difficulty)) return false;
    profile.key_EasyHardHelllOtherMode = difficulty;
    return true;
}

}  // namespace side_lobby
