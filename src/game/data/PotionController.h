#pragma once
// PotionController: the record of a support potion (the element of DataController::Get().ListPotion).
#include "engine/Reflection.h"

class PotionController {
public:
    int ItemID = 0;
    int type = 0;
    int number = 0;
    int posList = 0;

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("type", type);
        f("number", number);
        f("posList", posList);
    }
};
