#pragma once
// The stage window of the first map for a player past the tutorial whose stages all have five stars and
// uncollected cup chests in every difficulty, on the record lists of the tables: the screens opened over a
// five-star stage (the cup cards, the raid result) start from it.
#include <functional>

#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/SelectMapController.h"
#include "meta/campaign/WindowStageController.h"
#include "support/TestWorld.h"

// Opens the window on `stage` (0 to 11) at the difficulty; `prepare` changes the profile before the window
// opens. None when the map or the window does not come up on that stage.
inline WindowStageController* OpenFiveStarWindow(TestWorld& world, int stage, int difficulty,
                                                 const std::function<void(GameManager&)>& prepare = {}) {
    if (!PlayerRecords::FillFromTables() || !world.LoadScene("SelectMap")) return nullptr;
    PlayerRecords::Complete();
    GameManager& gm = GameManager::Get();
    gm.Tutorial = 10;
    gm.key_stageEasy = 24;
    gm.key_stageHard = 12;
    gm.key_stageHell = 4;
    gm.key_UnlockMap = 2;
    gm.key_mapExtension = 1;
    gm.indexPickStage = stage;
    gm.key_EasyHardHelll = difficulty;
    gm.ravudeBattle = {0, -1, -1, -1};
    for (auto* stars : {&gm.key_starEasy, &gm.key_starHard, &gm.key_starHell}) stars->assign(84, 5);
    for (auto* flags : {&gm.bonusEasy, &gm.bonusHard, &gm.bonusHell}) flags->assign(84, 0);
    gm.MaterialCondition.assign(4, 0);
    if (prepare) prepare(gm);
    auto* map = world.engine().FindObjectOfType<SelectMapController>();
    if (!map) return nullptr;
    world.Seconds(0.1f);
    map->OnclickMap(0);
    world.Seconds(1.2f);  // the slide-in and the twelve buttons
    auto* window = map->window.Get() ? map->window.Get()->GetComponent<WindowStageController>() : nullptr;
    return window && gm.stage == stage ? window : nullptr;
}
