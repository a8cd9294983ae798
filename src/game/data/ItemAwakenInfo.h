#pragma once
// ItemAwakenInfo: what feeding one kind of item into another item's awakening yields and costs.
#include <memory>

#include "engine/Reflection.h"

class ItemAwakenInfo {
public:
    int ItemID = 0;        // the table's id column (no lookup uses it)
    int levelID = 0;       // tier of the fed item
    int color = 0;         // colour of the fed item
    int levelEnhance = 0;  // upgrade level of the fed item
    int expAwaken = 0;     // awakening experience it gives
    int goldAwaken = 0;    // gold that feeding it costs

    static std::shared_ptr<ItemAwakenInfo> Create(int ItemID, int levelID, int color, int levelEnhance,
                                                  int expAwaken, int goldAwaken) {
        auto r = std::make_shared<ItemAwakenInfo>();
        r->ItemID = ItemID;
        r->levelID = levelID;
        r->color = color;
        r->levelEnhance = levelEnhance;
        r->expAwaken = expAwaken;
        r->goldAwaken = goldAwaken;
        return r;
    }

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("levelID", levelID);
        f("color", color);
        f("levelEnhance", levelEnhance);
        f("expAwaken", expAwaken);
        f("goldAwaken", goldAwaken);
    }
};
