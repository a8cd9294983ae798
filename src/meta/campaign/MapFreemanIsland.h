#pragma once
// MapFreemanIsland: the island button of the campaign map. It has no banner; it opens once stage 18 of
// the normal campaign is unlocked, and a tap only says that the island comes in a later version.
#include "meta/campaign/MapController.h"

class MapFreemanIsland : public MapController {
public:
    void SetUp() override;
    void OpenMap() override;
    void Unlock() override;
    void Lock() override;

protected:
    void UnlockDone() override;
};
