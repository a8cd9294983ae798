/*
 * Puts the battle's static state back to its starting values; statics outlive a scene change, so
 * flags and lists from one battle would otherwise still be there in the next.
 */
#include "battle/flow/ResetStaticInGamePlay.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

void ResetStaticInGamePlay::ResetStatic() {
    engine::Time::SetTimeScale(1);
    GameManager::isMS = 1;
    GameManager::coinStage = 0;
    GameManager::isStop = 0;
    GameManager::NextWave = false;
    GameManager::isLose = false;
    GameManager::AllEnemies.clear();
    GameManager::AllRavude.clear();
    GameManager::AllDropMaterial.clear();
    DataController::ItemDropShow.clear();
}

ENGINE_COMPONENT(ResetStaticInGamePlay);
