/*
 * Settles a tower fight for the floor in the profile, through the bonus panel when one is set and
 * straight through the tower rules when not.
 */
#include "meta/modes/SystemClearArshaTower.h"

#include "engine/Reflection.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/modes/SetBonusArshaTower.h"

void SystemClearArshaTower::Fields(engine::FieldVisitor& f) {
    SideModeResult::Fields(f);
    f("_setBonus", _setBonus);
}

void SystemClearArshaTower::Credit(const ModeOutcome& outcome) {
    // Read before any credit, because WinFloor moves key_floorsTower on to the next floor.
    crrFloor = GameManager::Get().key_floorsTower;
    SetBonusArshaTower* bonus = _setBonus.Get();
    if (outcome.win) {
        if (bonus) {
            bonus->SetBonusInGame(crrFloor);
        } else {
            SetDataItemsInGame roller;
            tower::WinFloor(GameManager::Get(), roller, crrFloor);
        }
    } else if (bonus) {
        bonus->SetBonusLose(crrFloor - 1);
    }
}

ENGINE_COMPONENT(SystemClearArshaTower);
