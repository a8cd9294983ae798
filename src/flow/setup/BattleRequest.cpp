#include "flow/setup/BattleRequest.h"

#include "game/profile/GameManager.h"

BattleRequest BattleRequest::Capture(const GameManager& profile) {
    BattleRequest r;
    r.mode = profile.indexLoading;
    r.stage = profile.stage;
    r.difficulty = profile.key_EasyHardHelll;
    r.team = profile.ravudeBattle;
    return r;
}
