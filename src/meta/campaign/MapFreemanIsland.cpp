/*
 * Reuses the base reveal without a banner: Unlock runs the inherited delay and tween, which end in
 * the UnlockDone here, where only id 1 frees the scroll and enables taps.
 */
#include "meta/campaign/MapFreemanIsland.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

void MapFreemanIsland::SetUp() {}

void MapFreemanIsland::OpenMap() {
    ShowNameMap();
    CatchTaps(true);
}

void MapFreemanIsland::Unlock() {
    HideNameMap();
    MapController::Unlock();
}

void MapFreemanIsland::Lock() {
    SetAnimMap("idle");
}

void MapFreemanIsland::UnlockDone() {
    if (id != 1) return;
    if (_selectMap) _selectMap->OpenScroll();
    SetAnimMap("idle2");
    ShowNameMap();
    CatchTaps(true);
}

ENGINE_COMPONENT(MapFreemanIsland);
